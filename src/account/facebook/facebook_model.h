#pragma once

#include "plexo.h"

namespace plexo::account {

class IFacebookModel {
public:
    virtual bool IsLogged() const = 0;

protected:
    ~IFacebookModel() = default;
};

}  // namespace plexo::account
