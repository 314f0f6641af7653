/*
 * Reads a sound's length from its entry's data, then moves the name and bytes out of the entry.
 */
#include "engine/audio/sound.h"

#include "engine/content/fields.h"

namespace plexo::engine {
namespace {

struct SoundData {
    void Describe(Fields& fields) {
        fields.Required("seconds", seconds);
        // AudioSource takes its position modulo this length, which has no result for zero.
        if (seconds <= 0) fields.Fail("a sound needs a length above zero");
    }

    float seconds = 0;
};

}  // namespace

Sound::Sound(AssetEntry entry) {
    SoundData data;
    ReadEntry(entry, data);
    _name = std::move(entry.name);
    _wave = std::move(entry.bytes);
    _seconds = data.seconds;
}

}  // namespace plexo::engine
