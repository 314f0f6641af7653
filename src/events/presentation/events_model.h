#pragma once

#include "plexo.h"

namespace plexo::events {

class IEventsModel {
public:
    virtual bool IsNewEventNotSeen() const = 0;

protected:
    ~IEventsModel() = default;
};

}  // namespace plexo::events
