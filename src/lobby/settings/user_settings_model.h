#pragma once

#include "foundation/language.h"

namespace plexo::lobby {

class IUserSettingsModel {
public:
    /// English until start-up has read the settings.
    virtual foundation::LanguageType Language() const = 0;

protected:
    ~IUserSettingsModel() = default;
};

}  // namespace plexo::lobby
