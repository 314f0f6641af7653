// The free plays that a power-up grants in a slot room.
#pragma once

#include "foundation/configuration.h"
#include "plexo.h"

namespace plexo::rewards {

/// With the plays left. Closing its popup starts a spin, so the bet stays locked while that is pending.
struct EnqueueFreePlayPopupAction : Signal<Int> {};

/// Content: "PowerUpFreePlaysPopUp", bound by the power-ups installer.
struct PowerUpFreePlayPopUpConfiguration {
    PopupTable<PopupConfiguration> popups;
    /// One a level of power-up, from the first.
    std::vector<SoundClip> sounds;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields);

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;

    /// Null when there is no clip at that place, or when no open package has it (with the reason in the log).
    Asset<Sound> GetAudio(int index) const;
};

void BindFreePlayPopup(Container& room);

}  // namespace plexo::rewards
