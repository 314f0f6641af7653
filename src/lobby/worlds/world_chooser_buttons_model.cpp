/*
 * Each setter stores its flag before it fires the signal, so a listener that reads the getter sees
 * the new value; setting the same value again fires again.
 */
#include "lobby/worlds/world_chooser_buttons_model.h"

namespace plexo::lobby {

void WorldChooserButtonsModel::SetSlots(bool enabled) {
    _slots = enabled;
    _slotsChanged->Fire(enabled);
}

void WorldChooserButtonsModel::SetVideoBingo(bool enabled) {
    _videoBingo = enabled;
    _videoBingoChanged->Fire(enabled);
}

void WorldChooserButtonsModel::SetSettings(bool enabled) {
    _settings = enabled;
    _settingsChanged->Fire(enabled);
}

}  // namespace plexo::lobby
