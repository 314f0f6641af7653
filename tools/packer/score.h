#pragma once

#include "tools/packer/value.h"
#include "tools/packer/voices.h"

namespace plexo::packer {

/// A sound or a piece of music as content describes it.
class Score {
public:
    explicit Score(const Value& description);

    double Seconds() const { return static_cast<double>(_samples) / kSampleRate; }
    /// A 16-bit mono WAV file.
    std::string Render() const;

private:
    struct Track {
        Voice voice;
        std::vector<Note> notes;
    };

    /// Returns when its last step ends.
    double AddTrack(const Value& description, double level);
    void AddEcho(std::vector<float>& samples) const;

    std::vector<Track> _tracks;
    double _beat;
    double _peak;
    double _echo;
    double _echoDelay;
    std::size_t _samples = 0;
};

}  // namespace plexo::packer
