/*
 * Maps the events' content onto the configuration's fields and finds a popup's entry by name. The
 * lookup comes in two forms: GetPopupConfiguration throws for an absent name, and FindPopupOrLog
 * turns that into a null.
 */
#include "events/presentation/events_configuration.h"

namespace plexo::events {

// The five intervals and delays are optional and have a default in the header. sortingLayer starts
// with a value too, yet content is required to give it.
void EventsConfiguration::Describe(Fields& fields) {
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

const EventsConfiguration::PopupConfiguration& EventsConfiguration::GetPopupConfiguration(PopupNames name) const {
    return popups.Get<UserZoneException>(name, kDontExistOnPopupDictionary);
}

// The pointer leads into the configuration itself, so it must not outlive it. Only a
// UserZoneException becomes null; an exception of another type passes on to the caller.
const EventsConfiguration::PopupConfiguration* FindPopupOrLog(const EventsConfiguration& configuration,
                                                              EventsConfiguration::PopupNames name) {
    try {
        return &configuration.GetPopupConfiguration(name);
    } catch (const UserZoneException& error) {
        Log::Error("The events' popup cannot be shown: {}", error.what());
        return nullptr;
    }
}

}  // namespace plexo::events
