#pragma once

#include "platform/storage/preferences.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

/// For journeys through the settings menu, the tutorials and the rating popups.
class MenuJourney : public Journey {
protected:
    static constexpr char kMenuButton[] = "SettingsButton";

    void OpenMenu() {
        TapWhenReady(kMenuButton);
        UntilReady("SettingsBackground");
    }

    template <class Action, class... Payload>
    void Fire(Payload... payload) {
        Get<Action>().Fire(payload...);
        Step(2);
    }

    IPreferences& Storage() { return GetGame().GetEngine().Get<IPreferences>(); }
    /// -1 when nothing is stored.
    std::int64_t Stored(std::string_view key) { return Storage().GetInt(key, -1); }
};

}  // namespace plexo::test
