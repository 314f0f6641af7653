/*
 * Reads the content of the free-play popup and looks up its popups and sounds.
 */
#include "rewards/powerups/free_play.h"

namespace plexo::rewards {

void PowerUpFreePlayPopUpConfiguration::Describe(Fields& fields) {
    fields.Required("popups", popups);
    fields.Required("sounds", sounds);
    fields.Required("sortingLayer", sortingLayer);
}

const PopupConfiguration& PowerUpFreePlayPopUpConfiguration::GetPopupConfiguration(PopupNames name) const {
    return popups.Get<UserZoneException>(name, kDontExitOnPopupDictionary);
}

Asset<Sound> PowerUpFreePlayPopUpConfiguration::GetAudio(int index) const {
    // Places count from 0: with three clips, 0 to 2 are valid and 3 gives null. Negatives must be
    // refused before the cast to an unsigned type.
    if (index < 0 || index >= std::ssize(sounds)) return nullptr;
    return sounds[static_cast<std::size_t>(index)].Find();
}

}  // namespace plexo::rewards
