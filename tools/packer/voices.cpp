/*
 * Renders notes as sound, adding sine waves and band-passed noise into a buffer that the caller
 * owns. Voices builds its table on the first call; Play takes one voice and one note and works
 * sample by sample. For each sample it finds the momentary pitch, sums the partials and the noise
 * at that pitch, and scales the sum by Envelope. Phase, filter and partial levels start afresh in
 * each call, so notes share nothing but the buffer.
 */
#include "tools/packer/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace plexo::packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// 14400 Hz, a little under half the sample rate. A partial above that half would fold back as a
// false lower tone.
constexpr double kHighestFrequency = kSampleRate * 0.45;
constexpr double kVibratoRate = 5.5;
constexpr double kDropSeconds = 0.03;

/// Every `step`th harmonic up to `last`, each weaker by the power `rollOff` of its number.
std::vector<Voice::Partial> Harmonics(int last, int step, double rollOff, double damping = 0) {
    // With `last` 7, `step` 2 and `rollOff` 2 the levels are 1, 1/9, 1/25 and 1/49. The first
    // harmonic has no damping, as n - 1 is 0.
    std::vector<Voice::Partial> partials;
    for (int n = 1; n <= last; n += step) partials.push_back({1.0 * n, std::pow(n, -rollOff), damping * (n - 1)});
    return partials;
}

double Envelope(const Voice& voice, double time, double length) {
    // The floor of 0.001 lets a voice have an attack of 0 without dividing by zero.
    const double rise = std::min(time / std::max(voice.attack, 0.001), 1.0);
    // After one `decay`, e^-2 or about 14% of the way down to `sustain` is left: 0.74 for a
    // sustain of 0.7.
    const double fall = std::exp(-2 * std::max(time - voice.attack, 0.0) / std::max(voice.decay, 0.001));
    // Stays 1 until `length`, then falls to 0 over the release. Squared below, it is at a quarter
    // halfway through.
    const double ending = std::clamp(1 - (time - length) / std::max(voice.release, 0.001), 0.0, 1.0);
    return rise * std::lerp(voice.sustain, 1.0, fall) * ending * ending;
}

/// White noise through a wide band-pass filter.
class Noise {
public:
    explicit Noise(std::size_t seed) : _random(seed + 1) {}

    double Next(double frequency) {
        const double white = 2.0 * _random() / std::minstd_rand::max() - 1;
        const double share = 1 - std::exp(-kTurn * frequency / kSampleRate);
        // `_low` follows the slow part of the noise, and `_band` smooths what remains, which
        // leaves the middle. Dividing by the root of `share` keeps low, narrow bands from sounding
        // fainter.
        _low += share * (white - _low);
        _band += share * (white - _low - _band);
        return 2 * _band / std::sqrt(share);
    }

private:
    std::minstd_rand _random;
    double _low = 0;
    double _band = 0;
};

}  // namespace

std::span<const Voice> Voices() {
    static const std::vector<Voice> kVoices{
        {.name = "sine", .partials = {{1, 1}}},
        {.name = "triangle", .partials = Harmonics(7, 2, 2)},
        {.name = "square", .partials = Harmonics(9, 2, 1.2)},
        {.name = "saw", .partials = Harmonics(9, 1, 1.2)},
        {.name = "bell",
         .partials = {{1, 1}, {2, 0.45, 2}, {3.01, 0.25, 4}, {4.17, 0.16, 7}, {5.43, 0.1, 11}},
         .attack = 0.002,
         .decay = 0.9,
         .sustain = 0,
         .release = 0.6},
        {.name = "marimba",
         .partials = {{1, 1.2}, {4, 0.35, 18}, {9.9, 0.08, 45}},
         .attack = 0.002,
         .decay = 0.4,
         .sustain = 0,
         .release = 0.25},
        {.name = "pluck", .partials = Harmonics(8, 1, 1.2, 6), .attack = 0.002, .decay = 0.4, .sustain = 0},
        {.name = "piano", .partials = Harmonics(7, 1, 1.5, 1.2), .decay = 1.4, .sustain = 0, .release = 0.18},
        {.name = "organ", .partials = {{0.5, 0.35}, {1, 0.7}, {2, 0.4}, {3, 0.2}, {4, 0.12}}, .sustain = 0.85},
        {.name = "brass", .partials = Harmonics(8, 1, 1.1, 0.25), .attack = 0.03, .release = 0.1, .vibrato = 0.08},
        {.name = "pad",
         .partials = {{0.997, 0.45}, {1.003, 0.45}, {1.995, 0.2}, {2.005, 0.2}, {3.002, 0.08}},
         .attack = 0.25,
         .sustain = 0.9,
         .release = 0.45},
        {.name = "bass", .partials = Harmonics(5, 1, 1.4, 2), .decay = 0.5, .sustain = 0.5},
        {.name = "noise", .sustain = 1, .release = 0.12, .noise = 1},
        {.name = "kick", .partials = {{1, 1.6}}, .attack = 0, .decay = 0.2, .sustain = 0, .drop = 22, .pitch = 33},
        {.name = "snare",
         .partials = {{1, 0.6, 12}},
         .attack = 0,
         .decay = 0.12,
         .sustain = 0,
         .noise = 0.9,
         .noiseRatio = 14,
         .drop = 5,
         .pitch = 54},
        {.name = "hat", .attack = 0, .decay = 0.05, .sustain = 0, .noise = 0.9, .pitch = 117},
    };
    return kVoices;
}

// The note's length must be above 0 and the buffer must not be empty, since both are divided by.
void Play(const Voice& voice, const Note& note, std::span<float> samples) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * kSampleRate));
    // The release sounds after the note's length: 0.5 s with a release of 0.25 s makes 24000
    // samples.
    const auto count = static_cast<std::size_t>((note.length + voice.release) * kSampleRate);
    // A copy, because damping wears the levels down while the note plays.
    std::vector<Voice::Partial> partials = voice.partials;
    Noise noise(first);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = std::lerp(note.from, note.to, std::min(time / note.length, 1.0)) +
                             voice.drop * std::exp(-time / kDropSeconds) +
                             voice.vibrato * std::sin(kTurn * kVibratoRate * time);
        const double frequency = 440 * std::exp2((pitch - 69) / 12);
        // Adding up the phase keeps the wave unbroken while the pitch slides; time multiplied by a
        // changing frequency would jump.
        phase += kTurn * frequency / kSampleRate;

        double sample = voice.noise > 0 ? voice.noise * noise.Next(frequency * voice.noiseRatio) : 0;
        for (Voice::Partial& partial : partials) {
            if (frequency * partial.ratio < kHighestFrequency)
                sample += partial.level * std::sin(phase * partial.ratio);
            partial.level *= 1 - partial.damping / kSampleRate;
        }
        samples[(first + i) % samples.size()] +=
            static_cast<float>(sample * note.level * Envelope(voice, time, note.length));
    }
}

}  // namespace plexo::packer
