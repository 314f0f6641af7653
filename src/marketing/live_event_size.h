#pragma once

#include <optional>
#include <string>

namespace plexo::marketing {

/// Bound by the timed events, for the reports of entering and leaving a room.
class ILiveEventSize {
public:
    /// Nothing when the room has no live event, or the bet has no size in it.
    virtual std::optional<std::string> GetSkyluneSize() const = 0;

protected:
    ~ILiveEventSize() = default;
};

}  // namespace plexo::marketing
