/*
 * Turns the description of a sound into a WAV file. The constructor parses the notes of each track
 * into times in seconds and pitches in semitones, and settles the total length. Render then plays
 * the notes into one buffer of that length, adds echoes, scales the result to the wanted volume
 * and writes the bytes.
 */
#include "tools/packer/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/text/strings.h"

namespace plexo::packer {
namespace {

constexpr double kLongestSeconds = 300;
constexpr int kEchoes = 3;

// A key that is missing or null gives the fallback, which has to be above 0 as well.
double Positive(const Value& map, std::string_view key, double otherwise) {
    const double number = map.NumberOr(key, otherwise);
    if (number <= 0) map.Fail(fmt::format("'{}' must be above 0", key));
    return number;
}

Voice ReadVoice(const Value& track) {
    const Value& name = track.At("voice");
    const auto found = std::ranges::find(Voices(), name.AsText(), &Voice::name);
    if (found == Voices().end()) name.Fail(fmt::format("there is no voice '{}'", name.AsText()));
    // A copy, so that the settings of a track leave the entry in Voices() untouched.
    Voice voice = *found;
    voice.attack = track.NumberOr("attack", voice.attack);
    voice.release = Positive(track, "release", voice.release);
    voice.vibrato = track.NumberOr("vibrato", voice.vibrato);
    // A decay of its own also sets the sustain to 0; without one, both stay as the voice has them.
    if (track.Find("decay")) {
        voice.decay = Positive(track, "decay", voice.decay);
        voice.sustain = 0;
    }
    return voice;
}

/// Takes ":2" or "*4" off the end of a note; 1 without it.
double TakeSuffix(std::string& token, char mark, const Value& notes) {
    // The number has to reach the end of the token: "C4:2" gives 2 and leaves "C4", while "C4:"
    // and "C4:2x" fail.
    const std::size_t at = token.rfind(mark);
    if (at == token.npos) return 1;
    double number = 0;
    const char* const end = token.data() + token.size();
    if (std::from_chars(&token[at + 1], end, number).ptr != end || !(number > 0 && number < 10'000)) {
        notes.Fail(fmt::format("'{}' is not a note", token));
    }
    token.erase(at);
    return number;
}

double ReadPitch(std::string_view text, const Voice& voice, const Value& notes) {
    if (text == "x") return voice.pitch;
    // A letter's place in this string is its distance from C in semitones, so G is 7. A space
    // would match one of the gaps and is ruled out first.
    const std::size_t letter =
        text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    // Three characters need a '#' or 'b' in the middle. With anything else this is 0, and the
    // length check below rejects the text.
    const int accidental = text.size() != 3 ? 0 : (text[1] == '#') - (text[1] == 'b');
    if (letter == text.npos || text.size() != (accidental ? 3u : 2u) || text.back() < '0' || text.back() > '9') {
        notes.Fail(fmt::format("'{}' is not a pitch", text));
    }
    // C4 is 0 + 12 * 5 = 60, and F#3 is 5 + 1 + 12 * 4 = 54.
    return static_cast<int>(letter) + accidental + 12 * (text.back() - '0' + 1);
}

void AppendLittleEndian(std::string& bytes, std::size_t number, int size) {
    // The lowest byte goes first. A negative sample keeps its two's complement form: -1 in two
    // bytes is FF FF.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> 8 * i));
}

std::string Wav(const std::vector<float>& samples, double gain) {
    constexpr std::size_t kSampleSize = 2;
    const std::size_t dataSize = samples.size() * kSampleSize;
    std::string bytes = "RIFF";
    // Counts what follows this field: the other 36 bytes of the header and the samples.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2);  // plain samples
    AppendLittleEndian(bytes, 1, 2);  // one channel
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleSize, 4);
    AppendLittleEndian(bytes, kSampleSize, 2);
    AppendLittleEndian(bytes, kSampleSize * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) AppendLittleEndian(bytes, std::lround(sample * gain * INT16_MAX), kSampleSize);
    return bytes;
}

}  // namespace

Score::Score(const Value& description)
    : _beat(60 / Positive(description, "tempo", 120)),
      _peak(std::clamp(description.NumberOr("volume", 0.8), 0.0, 1.0)),
      _echo(std::clamp(description.NumberOr("echo", 0), 0.0, 0.9)),
      _echoDelay(Positive(description, "echoBeats", 0.75) * _beat) {
    // Without "tracks" the description is itself the only track. The keys of the whole sound are
    // taken out first, as AddTrack would reject most of them and apply "volume" a second time.
    Value onlyTrack = description;
    for (const char* key : {"tempo", "volume", "echo", "echoBeats", "loop"}) onlyTrack.Erase(key);

    double seconds = 0;
    if (const Value* tracks = description.Find("tracks")) {
        onlyTrack.AllowOnly({"tracks"});
        for (const Value& track : tracks->Items())
            seconds = std::max(seconds, AddTrack(track, track.NumberOr("volume", 1)));
    } else {
        seconds = AddTrack(onlyTrack, 1);
    }

    // A sound that ends needs room for its releases and echoes. A loop keeps the length of its
    // notes, and AddEcho wraps around its end.
    if (!description.Flag("loop")) {
        const double echoes = _echo > 0 ? kEchoes * _echoDelay : 0;
        for (const Track& track : _tracks) {
            for (const Note& note : track.notes) {
                seconds = std::max(seconds, note.start + note.length + track.voice.release + echoes);
            }
        }
    }
    if (seconds > kLongestSeconds) description.Fail("the sound is too long");
    _samples = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    if (_samples == 0) description.Fail("the sound has no notes");
}

double Score::AddTrack(const Value& description, double level) {
    description.AllowOnly(
        {"voice", "notes", "step", "times", "volume", "transpose", "start", "vibrato", "attack", "decay", "release"});
    // Adding another track may move this one, so the reference holds only within this call.
    Track& track = _tracks.emplace_back(Track{ReadVoice(description)});
    const Value& notes = description.At("notes");
    const double step = Positive(description, "step", 1) * _beat;
    const double transpose = description.NumberOr("transpose", 0);
    const auto pitch = [&](std::string_view text) { return ReadPitch(text, track.voice, notes) + transpose; };

    double time = std::max(description.NumberOr("start", 0), 0.0) * _beat;
    // A fraction rounds up: with 1.5, rounds 0 and 1 are both played.
    for (int round = 0; round < Positive(description, "times", 1); ++round) {
        std::istringstream tokens(notes.ToText(" "));
        for (std::string token; tokens >> token;) {
            if (token == "|") continue;
            // The repeat comes last in a token, so it is taken off first: "C4+E4:2*3" is a chord
            // of two steps, played three times.
            const double times = TakeSuffix(token, '*', notes);
            const double length = TakeSuffix(token, ':', notes) * step;
            // A "." is a rest: its chord is empty, so only the time moves on.
            const std::vector<std::string> chord = token == "." ? std::vector<std::string>() : Split(token, '+');
            for (int i = 0; i < times; ++i, time += length) {
                for (const std::string& tone : chord) {
                    // "C4>G4" stores 60 and 67 as its two ends, and a plain "C4" stores 60 twice.
                    // The level is shared by the root of the chord's size, so each of four tones
                    // gets half.
                    const std::vector<std::string> ends = Split(tone, '>');
                    track.notes.push_back(
                        {time, length, pitch(ends.front()), pitch(ends.back()), level / std::sqrt(chord.size())});
                }
            }
        }
    }
    return time;
}

void Score::AddEcho(std::vector<float>& samples) const {
    // Echoes are taken from this copy, so that they are not echoed again themselves. With an echo
    // of 0.5 their levels are 0.5, 0.25 and 0.125.
    const std::vector<float> dry = samples;
    for (int echo = 1; echo <= kEchoes; ++echo) {
        const auto delay = static_cast<std::size_t>(echo * _echoDelay * kSampleRate);
        const auto level = static_cast<float>(std::pow(_echo, echo));
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % samples.size()] += level * dry[i];
    }
}

std::string Score::Render() const {
    std::vector<float> samples(_samples);
    for (const Track& track : _tracks) {
        for (const Note& note : track.notes) Play(track.voice, note, samples);
    }
    if (_echo > 0) AddEcho(samples);
    // A loudest sample of 2 and a peak of 0.8 give a gain of 0.4; silence gets 0 instead of a
    // division by zero. The constructor refuses a length of 0, so there is a sample to find.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    return Wav(samples, loudest > 0 ? _peak / loudest : 0);
}

}  // namespace plexo::packer
