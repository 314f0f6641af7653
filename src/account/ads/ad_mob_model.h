#pragma once

#include "plexo.h"

namespace plexo::account {

class IAdMobModel {
public:
    /// The lowest level to which rewarded ads are offered.
    virtual Int RequiredLevel() const = 0;

protected:
    ~IAdMobModel() = default;
};

}  // namespace plexo::account
