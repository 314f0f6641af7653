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

}  // namespace plexo::social
