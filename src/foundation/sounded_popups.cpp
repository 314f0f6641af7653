/*
 * Reads a popup table, its sound and its layer, all required, with the sound's field name chosen
 * by the caller, and finds popups by name.
 */
#include "foundation/sounded_popups.h"

namespace plexo::foundation {

void SoundedPopupsConfiguration::Describe(engine::Fields& fields, const char* soundField) {
    fields.Required("popups", popups);
    fields.Required(soundField, sound);
    fields.Required("sortingLayer", sortingLayer);
}

const PopupConfiguration& SoundedPopupsConfiguration::GetPopupConfiguration(PopupNames name) const {
    return popups.Get<BaseException>(name, kDontExitOnPopupDictionary);
}

}  // namespace plexo::foundation
