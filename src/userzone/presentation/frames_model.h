#pragma once

#include "userzone/looks_models.h"
#include "userzone/presentation/editor_signals.h"
#include "userzone/user_detail_signals.h"

namespace plexo::userzone {

/// The frames, the one in view, and the chosen one, which follows it only onto what the player owns.
class UserZoneFramesModel final : public Object, public IUserZoneFramesModel {
public:
    void SetSelectedFrameId(std::string nameId) override { _selectedFrameId = std::move(nameId); }
    void InitializeFramesDetails(const std::vector<FrameDomainLayerPoco>& frames) override;

    /// The name id of the chosen frame.
    const std::string& SelectedFrameId() const { return _selectedFrameId; }
    /// Null when there is none.
    const UserZoneItemPoco* ShownFrame() const;
    bool UserHasBoughtSelectedFrame() const { return !ShownFrame() || ShownFrame()->isUnlocked; }

    void SetSelectedFrame(Int index);
    void ShowChosenFrame();
    void HideFramePrice() { _hidePrice->Fire(); }
    void UnlockSelectedFrame();
    void GetFrameByNameId(const std::string& nameId);

    bool ExistsNotSeenFrames() const { return _hasNotSeenFrames; }
    /// Acts once after a refill that brought something new.
    void SendAckIfAllFramesSeen();

private:
    Int IndexOf(const std::string& nameId) const;

    Inject<CreateFramesScrollViewNotification> _framesListed;
    Inject<UpdateSelectedFrameButtonNotification> _frameSelected;
    Inject<UpdateFrameSpriteNotification> _frameSprite;
    Inject<UpdateFramePriceNotification> _price;
    Inject<ShowFramePriceNotification> _showPrice;
    Inject<HideFramePriceNotification> _hidePrice;
    Inject<NewFrameUnlockedNotification> _frameUnlocked;
    Inject<GetFrameDetailByNameIdNotification> _frameFound;
    Inject<SendNewFramesAckNotification> _allFramesSeen;

    UserZoneItems _frames;
    std::string _selectedFrameId;
    Int _shownIndex = kNoItem;
    bool _hasNotSeenFrames = false;
};

}  // namespace plexo::userzone
