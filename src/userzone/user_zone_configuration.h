// Where the user zone's pictures, templates and sounds are, for the user zone and for the features that show a look.
#pragma once

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "foundation/error_report.h"
#include "userzone/avatar_pictures.h"

namespace plexo::userzone {

struct UserZoneAudiosConfiguration {
    Asset<Sound> characterBuyed;
    Asset<Sound> openTabs;
    Asset<Sound> itemSelection;
    Asset<Sound> userTitleAnimation;
    /// The unlock popup's yes.
    Asset<Sound> popUpOk;

    void Describe(Fields& fields);
};

struct UserZoneWindowConfiguration {
    TemplateName prefabName;
    Int sortingLayer = 0;

    void Describe(Fields& fields);
};

/// Content: "AvatarConfiguration", bound by the user zone's installer.
struct UserZoneConfiguration {
    enum class PopupNames { NickError, PopupNickSuggestions, PopupNickConfirmation, ExitWithoutBuy, BuyAvatar };
    using PopupConfiguration = LayeredPopupEntry<PopupNames>;

    // The sprite of an item is its set's prefix and its name id, in the set's module.
    PictureSet bigAvatar{"", ModuleType::UserZone};
    PictureSet mediumAvatar{"Medium", ModuleType::GamificationBar};
    PictureSet miniAvatar{"Mini", ModuleType::GamificationBar};
    PictureSet bigSkin{"", ModuleType::UserZone};
    PictureSet mediumSkin{"Medium", ModuleType::GamificationBar};
    PictureSet miniSkin{"Mini", ModuleType::GamificationBar};
    PictureSet bigFrames{"Big", ModuleType::UserZone};
    PictureSet miniaturesFrames{"Miniatures", ModuleType::GamificationBar};
    PictureSet levelFrames{"LevelFrames", ModuleType::GamificationBar};
    PictureSet userFrames{"UserFrames", ModuleType::GamificationBar};
    // The rows of the editor's three grids.
    AbDynamicSceneInfo userZoneAvatarItemConfig;
    AbDynamicSceneInfo userZoneSkinItemConfig;
    AbDynamicSceneInfo userZoneFrameItemConfig;
    // The unlock popup's header for each kind.
    TextId unlockAvatarPopUpTextId = "POPUP_UNLOCK_AVATAR_HEADER";
    TextId unlockSkinPopUpTextId = "POPUP_UNLOCK_SKIN_HEADER";
    TextId unlockFramePopUpTextId = "POPUP_UNLOCK_FRAME_HEADER";
    /// What the player is told when the profile cannot be had, and the window closes.
    TextId openErrorTextId = "USER_ZONE_OPEN_ERROR";
    UserZoneAudiosConfiguration audiosConfiguration;
    PopupTable<PopupConfiguration> popups;
    /// Of the nick's popups.
    Int sortingLayer = 0;
    UserZoneWindowConfiguration windowConfiguration;

    void Describe(Fields& fields);

    /// Throws UserZoneException for a popup that content does not list.
    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;
    const UserZoneWindowConfiguration& GetWindowConfiguration() const { return windowConfiguration; }
};

/// Content: "AvatarGameBarConfiguration", bound by the user zone's installer. The look on the bars.
struct AvatarOnGamificationBarConfiguration {
    PictureSet avatar{"Mini", ModuleType::GamificationBar};
    PictureSet miniSkin{"Mini", ModuleType::GamificationBar};
    PictureSet levelFrames{"LevelFrames", ModuleType::GamificationBar};
    PictureSet userFrames{"UserFrames", ModuleType::GamificationBar};

    void Describe(Fields& fields);

    /// Of a player who wears the skin, or the avatar when the skin is empty.
    const PictureSet& LookOf(const std::string& skin) const { return skin.empty() ? avatar : miniSkin; }
};

/// A popup of the user zone's table; null, reported as the user zone's error, when content lacks it.
const UserZoneConfiguration::PopupConfiguration* FindPopupOrReport(const UserZoneConfiguration& configuration,
                                                                   UserZoneConfiguration::PopupNames name,
                                                                   DoAnErrorReportSignal& report);

}  // namespace plexo::userzone
