/*
 * Maps the user zone's configuration structs to the fields of their content and looks up popups in
 * the table read from it. Picture sets and text ids have defaults in the header and are optional;
 * sounds, grid rows, popups and window settings are required. A popup can be looked up in two
 * ways: one throws when the entry is missing, the other wraps it, reports the error and returns
 * null.
 */
#include "userzone/user_zone_configuration.h"

namespace plexo::userzone {
namespace {

/// A set is written as two fields, "<name>Prefix" and "<name>AssetBundle".
void DescribeSet(Fields& fields, std::string_view name, PictureSet& set) {
    // For the name "bigAvatar" the fields are "bigAvatarPrefix" and "bigAvatarAssetBundle". The
    // name passed in is therefore part of the content format.
    fields.Optional(std::string(name) + "Prefix", set.prefix);
    fields.Optional(std::string(name) + "AssetBundle", set.module);
}

}  // namespace

// These strings are the names content uses, so a spelling such as "characterBuyed" can only change
// together with the content.
void UserZoneAudiosConfiguration::Describe(Fields& fields) {
    fields.Required("characterBuyed", characterBuyed);
    fields.Required("openTabs", openTabs);
    fields.Required("itemSelection", itemSelection);
    fields.Required("userTitleAnimation", userTitleAnimation);
    fields.Required("popUpOk", popUpOk);
}

void UserZoneWindowConfiguration::Describe(Fields& fields) {
    fields.Required("prefabName", prefabName);
    fields.Required("sortingLayer", sortingLayer);
}

void UserZoneConfiguration::Describe(Fields& fields) {
    DescribeSet(fields, "bigAvatar", bigAvatar);
    DescribeSet(fields, "mediumAvatar", mediumAvatar);
    DescribeSet(fields, "miniAvatar", miniAvatar);
    DescribeSet(fields, "bigSkin", bigSkin);
    DescribeSet(fields, "mediumSkin", mediumSkin);
    DescribeSet(fields, "miniSkin", miniSkin);
    DescribeSet(fields, "bigFrames", bigFrames);
    DescribeSet(fields, "miniaturesFrames", miniaturesFrames);
    DescribeSet(fields, "levelFrames", levelFrames);
    DescribeSet(fields, "userFrames", userFrames);
    // The rows of the three grids have no default to fall back on, unlike the sets above.
    fields.Required("userZoneAvatarItemConfig", userZoneAvatarItemConfig);
    fields.Required("userZoneSkinItemConfig", userZoneSkinItemConfig);
    fields.Required("userZoneFrameItemConfig", userZoneFrameItemConfig);
    fields.Optional("unlockAvatarPopUpTextId", unlockAvatarPopUpTextId);
    fields.Optional("unlockSkinPopUpTextId", unlockSkinPopUpTextId);
    fields.Optional("unlockFramePopUpTextId", unlockFramePopUpTextId);
    fields.Optional("openErrorTextId", openErrorTextId);
    fields.Required("audiosConfiguration", audiosConfiguration);
    fields.Required("popups", popups);
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("windowConfiguration", windowConfiguration);
}

// Shares field names such as "miniSkin" with the user zone's configuration but fills its own sets,
// so the bar's look can differ from the window's.
void AvatarOnGamificationBarConfiguration::Describe(Fields& fields) {
    DescribeSet(fields, "avatar", avatar);
    DescribeSet(fields, "miniSkin", miniSkin);
    DescribeSet(fields, "levelFrames", levelFrames);
    DescribeSet(fields, "userFrames", userFrames);
}

const UserZoneConfiguration::PopupConfiguration* FindPopupOrReport(const UserZoneConfiguration& configuration,
                                                                   UserZoneConfiguration::PopupNames name,
                                                                   DoAnErrorReportSignal& report) {
    try {
        // The pointer leads into the configuration's own table, so it must not be kept longer than
        // the configuration.
        return &configuration.GetPopupConfiguration(name);
    } catch (const UserZoneException& error) {
        // Null means that the error has already been reported, so the caller only has to stop.
        // Exceptions of other types pass through.
        report.Fire({ReportErrorExceptionTypes::kUserZoneError, error.what()});
        return nullptr;
    }
}

const UserZoneConfiguration::PopupConfiguration& UserZoneConfiguration::GetPopupConfiguration(PopupNames name) const {
    // The template argument chooses the exception thrown for a missing entry, and
    // FindPopupOrReport catches exactly that type. Change both together.
    return popups.Get<UserZoneException>(name, kDontExitOnPopupDictionary);
}

}  // namespace plexo::userzone
