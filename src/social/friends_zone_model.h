#pragma once

#include "plexo.h"

namespace plexo::social {

class IFriendsZoneModel {
public:
    virtual bool IsShowed() const = 0;
    virtual void ToggleVisibility() = 0;

protected:
    ~IFriendsZoneModel() = default;
};

class ILeaderboardModel {
public:
    /// That of the last list shown; empty before the first.
    virtual const std::string& LeaderboardSorter() const = 0;

protected:
    ~ILeaderboardModel() = default;
};

}  // namespace plexo::social
