#pragma once

#include <optional>

#include "foundation/language.h"

namespace plexo::lobby {

/// The player's settings, or some of them: one without a value is not stored yet, or is to be left as it is.
struct UserSettings {
    std::optional<bool> fxEnabled;
    std::optional<bool> musicEnabled;
    std::optional<bool> notificationsEnabled;
    std::optional<bool> privacyEnabled;
    std::optional<foundation::LanguageType> language;

    /// These settings, with the gaps filled from `others`.
    UserSettings Over(const UserSettings& others) const {
        const auto either = [](const auto& own, const auto& other) { return own ? own : other; };
        return {either(fxEnabled, others.fxEnabled), either(musicEnabled, others.musicEnabled),
                either(notificationsEnabled, others.notificationsEnabled),
                either(privacyEnabled, others.privacyEnabled), either(language, others.language)};
    }
};

}  // namespace plexo::lobby
