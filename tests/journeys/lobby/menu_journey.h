/*
 * Drives the menu by taps or by firing an action directly, then lets a test check the outcome by
 * the clips that play and the numbers kept in the preferences.
 */
#pragma once

#include <algorithm>

#include "engine/audio/audio_source.h"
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

    // Only the action is named by the caller; the payload types are deduced, and the two steps let
    // the game react before the test goes on.
    template <class Action, class... Payload>
    void Fire(Payload... payload) {
        Get<Action>().Fire(payload...);
        Step(2);
    }

    bool Hears(std::string_view clip) {
        // Playing is tested first, so a silent source is never asked for its clip.
        return std::ranges::any_of(
            Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(),
            [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    }

    IPreferences& Storage() { return GetGame().GetEngine().Get<IPreferences>(); }
    /// -1 when nothing is stored.
    std::int64_t Stored(std::string_view key) { return Storage().GetInt(key, -1); }
};

}  // namespace plexo::test
