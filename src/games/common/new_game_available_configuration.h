#pragma once

#include "foundation/configuration.h"

namespace plexo::games {

/// Content: "NewGameAvailableConfiguration", bound by the rooms' presentation installer.
struct NewGameAvailableConfiguration {
    PopupTable<PopupConfiguration> popups;
    SoundClip popupSound;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("popups", popups);
        fields.Required("popupSound", popupSound);
        fields.Required("sortingLayer", sortingLayer);
    }

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const {
        return popups.Get<BaseException>(name, kDontExitOnPopupDictionary);
    }
};

}  // namespace plexo::games
