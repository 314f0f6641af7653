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

    void Describe(Fields& fields);

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;
};

/// The entry of that name; null, with the lookup's error in the log, when content lacks it.
const EventsConfiguration::PopupConfiguration* FindPopupOrLog(const EventsConfiguration& configuration,
                                                              EventsConfiguration::PopupNames name);

}  // namespace plexo::events
