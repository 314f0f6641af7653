#pragma once

#include "engine/content/assets.h"

namespace plexo::engine {

/// A sound clip.
class Sound {
public:
    static constexpr std::string_view kKind = "sound";

    explicit Sound(AssetEntry entry);

    const std::string& Name() const { return _name; }
    /// Seconds.
    float Length() const { return _seconds; }
    /// The bytes of a WAV file.
    const std::string& Wave() const { return _wave; }

private:
    std::string _name;
    std::string _wave;
    float _seconds = 0;
};

}  // namespace plexo::engine
