#pragma once

#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"

namespace plexo::events {

/// Content: "EventsConfiguration", bound by the events installer.
struct EventsConfiguration {
    enum class PopupNames { EventInfoPopup, SkyluneMarker, Events, SkyluneAnimation, SkylunePopup, EventEndPopup };
    using PopupConfiguration = LayeredPopupEntry<PopupNames>;

    Int refreshPrizeValuesInterval = 30;
    /// Seconds between two flourishes of the marker's tier.
    Int eventMakerDelayColorAnimation = 3;
    /// Seconds for which its blinking numbers are on, and then off.
    Float eventMakerDelayBlinkAnimation = 0.23f;
    Float eventInfoRequestInterval = 20;
    Int logoutInactivityInterval = 60;
    /// The marker of a room whose place names none of its own.
    AbDynamicSceneInfo skyluneMarkerAssetBundleInfo;
    PopupTable<PopupConfiguration> popups;
    SortingLayer sortingLayer = SortingLayer::Popup;
    /// A row of the events window.
    AbDynamicSceneInfo eventItemConfig;
    /// The in-room reveal's, as it leaves and as it starts.
    SoundClip skyluneExit;
    SoundClip skyluneWinEng;

    void Describe(Fields& fields) {
        fields.Optional("refreshPrizeValuesInterval", refreshPrizeValuesInterval);
        fields.Optional("eventMakerDelayColorAnimation", eventMakerDelayColorAnimation);
        fields.Optional("eventMakerDelayBlinkAnimation", eventMakerDelayBlinkAnimation);
        fields.Optional("eventInfoRequestInterval", eventInfoRequestInterval);
        fields.Optional("logoutInactivityInterval", logoutInactivityInterval);
        fields.Required("skyluneMarkerAssetBundleInfo", skyluneMarkerAssetBundleInfo);
        fields.Required("popups", popups);
        fields.Required("sortingLayer", sortingLayer);
        fields.Required("eventItemConfig", eventItemConfig);
        fields.Required("skyluneExit", skyluneExit);
        fields.Required("skyluneWinEng", skyluneWinEng);
    }

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const {
        return popups.Get<UserZoneException>(name, kDontExistOnPopupDictionary);
    }
};

/// The entry of that name; null, with the lookup's error in the log, when content lacks it.
inline const EventsConfiguration::PopupConfiguration* FindPopupOrLog(const EventsConfiguration& configuration,
                                                                     EventsConfiguration::PopupNames name) {
    try {
        return &configuration.GetPopupConfiguration(name);
    } catch (const UserZoneException& error) {
        Log::Error("The events' popup cannot be shown: {}", error.what());
        return nullptr;
    }
}

}  // namespace plexo::events
