// A record of popups that play a sound as they appear. Apart from the configuration's other pieces, so that a file
// that reads some other record does not build this one's table.
#pragma once

#include "foundation/configuration.h"

namespace plexo::foundation {

/// A feature's popup table with the sound that its popup plays as it appears and the layer it is drawn on. Each
/// feature names the sound's field as it always has.
struct SoundedPopupsConfiguration {
    PopupTable<PopupConfiguration> popups;
    SoundClip sound;
    engine::SortingLayer sortingLayer = engine::SortingLayer::Popup;

    void Describe(engine::Fields& fields, const char* soundField);

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;
};

}  // namespace plexo::foundation
