#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::events {

struct EventsConfiguration {
    // Templates of the module Events.
    static constexpr char kEvents[] = "EventsWindow";
    static constexpr char kEventInfoPopup[] = "EventInfoPopup";
    static constexpr char kSkylunePopup[] = "SkylunePopup";
    static constexpr char kSkyluneAnimation[] = "SkyluneAnimation";
    /// Among the system popups.
    static constexpr char kEventEndPopup[] = "EventEndPopup";

    /// A row of the events window.
    AbDynamicSceneInfo eventItemConfig;
    /// Seconds between two flourishes of the marker's tier.
    Int eventMakerDelayColorAnimation = 3;
    /// Seconds for which its blinking numbers are on, and then off.
    Float eventMakerDelayBlinkAnimation = 0.23f;

    void Describe(Fields& fields) {
        fields.Required("eventItemConfig", eventItemConfig);
        fields.Optional("eventMakerDelayColorAnimation", eventMakerDelayColorAnimation);
        fields.Optional("eventMakerDelayBlinkAnimation", eventMakerDelayBlinkAnimation);
    }
};

}  // namespace plexo::events
