#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace plexo::packer {

inline constexpr int kSampleRate = 32000;

/// An instrument: a few sine waves and some filtered noise under one envelope. Times are in seconds.
struct Voice {
    struct Partial {
        double ratio;
        double level;
        /// How much faster than the whole note it dies away, per second.
        double damping = 0;
    };

    std::string_view name;
    std::vector<Partial> partials;
    double attack = 0.005;
    /// How long the level takes to fall most of the way to `sustain`.
    double decay = 0.3;
    double sustain = 0.7;
    double release = 0.06;
    /// The level of the noise, and the middle of its band as a multiple of the pitch.
    double noise = 0;
    double noiseRatio = 1;
    /// Semitones above its pitch that a note starts, as a struck skin does.
    double drop = 0;
    double vibrato = 0;
    /// The MIDI pitch of a hit.
    double pitch = 72;
};

struct Note {
    double start;
    double length;
    /// MIDI pitches; they differ for a slide.
    double from;
    double to;
    double level;
};

std::span<const Voice> Voices();

/// Adds a note to the samples. What does not fit wraps round to their start.
void Play(const Voice& voice, const Note& note, std::span<float> samples);

}  // namespace plexo::packer
