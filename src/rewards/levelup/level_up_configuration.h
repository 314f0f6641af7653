#pragma once

#include "foundation/configuration.h"

namespace plexo::rewards {

/// Content: "LevelUpConfiguration", bound by the level-up installer.
struct LevelUpConfiguration {
    PopupTable<PopupConfiguration> popups;
    /// Played as the popup appears.
    SoundClip sound;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("popups", popups);
        fields.Required("sound", sound);
        fields.Required("sortingLayer", sortingLayer);
    }

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const {
        return popups.Get<BaseException>(name, kDontExitOnPopupDictionary);
    }
};

}  // namespace plexo::rewards
