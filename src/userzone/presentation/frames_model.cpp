/*
 * Keeps the player's frames as one list, together with the position of the frame in view and the
 * id of the chosen one. The chosen id has to be set before InitializeFramesDetails runs, because
 * that is where it is marked and looked up. Views learn of changes through signals, and both
 * ShowChosenFrame and UnlockSelectedFrame put a frame in view by way of SetSelectedFrame.
 */
#include "userzone/presentation/frames_model.h"

#include "userzone/presentation/item_lists.h"

namespace plexo::userzone {

void UserZoneFramesModel::InitializeFramesDetails(const std::vector<FrameDomainLayerPoco>& frames) {
    _frames.clear();
    for (const FrameDomainLayerPoco& frame : frames) {
        _frames.push_back(std::make_shared<UserZoneItemPoco>(UserZoneItemPoco{
            .name = frame.frame,
            .nameId = frame.frame,
            .isSelected = frame.frame == _selectedFrameId,
            .isUnlocked = frame.unlocked,
            .price = frame.price,
            .notSeenElement = frame.notSeenElement,
        }));
    }
    // This reorders the list, so IndexOf must come after it; a position taken earlier could point
    // at another frame.
    _hasNotSeenFrames = ArrangeNotSeenFirst(_frames);
    _shownIndex = IndexOf(_selectedFrameId);
    if (_shownIndex == kNoItem) Log::Error("No frame selected found");
    _framesListed->Fire(_frames, _hasNotSeenFrames ? 0 : std::max(_shownIndex, 0));
}

Int UserZoneFramesModel::IndexOf(const std::string& nameId) const {
    return FindItem(_frames, [&](const UserZoneItemPoco& frame) { return frame.nameId == nameId; });
}

const UserZoneItemPoco* UserZoneFramesModel::ShownFrame() const {
    return ItemAt(_frames, _shownIndex);
}

void UserZoneFramesModel::SetSelectedFrame(Int index) {
    UserZoneItemPoco& frame = *_frames.at(index);
    _shownIndex = index;
    frame.notSeenElement = false;
    // A locked frame comes into view with its price but leaves _selectedFrameId alone, so
    // ShowChosenFrame can still go back to the last owned one.
    if (frame.isUnlocked) {
        _hidePrice->Fire();
        _selectedFrameId = frame.nameId;
    } else {
        _showPrice->Fire();
        _price->Fire(frame.price);
    }
    _frameSelected->Fire(index);
    _frameSprite->Fire(frame.nameId);
}

void UserZoneFramesModel::ShowChosenFrame() {
    _shownIndex = IndexOf(_selectedFrameId);
    _shownIndex == kNoItem ? HideFramePrice() : SetSelectedFrame(_shownIndex);
}

void UserZoneFramesModel::UnlockSelectedFrame() {
    // Set first, so that SetSelectedFrame takes the unlocked branch, hides the price and makes
    // this the chosen frame.
    _frames.at(_shownIndex)->isUnlocked = true;
    _frameUnlocked->Fire(_shownIndex);
    SetSelectedFrame(_shownIndex);
}

void UserZoneFramesModel::GetFrameByNameId(const std::string& nameId) {
    if (const UserZoneItemPoco* const frame = ItemAt(_frames, IndexOf(nameId))) _frameFound->Fire(*frame);
}

void UserZoneFramesModel::SendAckIfAllFramesSeen() {
    if (std::exchange(_hasNotSeenFrames, false)) _allFramesSeen->Fire();
}

}  // namespace plexo::userzone
