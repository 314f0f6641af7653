// The looks that the player may choose from. Whoever has fetched the user zone's data fills both, in the order below.
#pragma once

#include "userzone/user_zone_data.h"

namespace plexo::userzone {

class IUserZoneAvatarsAndSkinsModel {
public:
    virtual void SetCurrentSkinNameId(std::string nameId) = 0;
    virtual void SetCurrentAvatarName(std::string nameId) = 0;
    virtual void SetUserZoneAvatarButtonsDetails(const std::vector<AvatarPoco>& avatars) = 0;
    /// Selects what the player wears.
    virtual void SetSelectedAvatarAndSkin() = 0;

protected:
    ~IUserZoneAvatarsAndSkinsModel() = default;
};

class IUserZoneFramesModel {
public:
    virtual void SetSelectedFrameId(std::string nameId) = 0;
    virtual void InitializeFramesDetails(const std::vector<FrameDomainLayerPoco>& frames) = 0;

protected:
    ~IUserZoneFramesModel() = default;
};

}  // namespace plexo::userzone
