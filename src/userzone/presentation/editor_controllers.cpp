// What each touch in the editor does to the models.
#include "userzone/presentation/editor_controller.h"
#include "userzone/presentation/user_zone_bindings.h"

namespace plexo::userzone {
namespace {

// Opens the editor on the tab that was last in front, then narrows the skins to the avatar in view
// and scrolls the avatars to it. The filter is lifted if that avatar has no skins.
struct ShowUserZoneEditorController final : EditorController {
    void Execute() {
        _userDetail->ShowAvatarEditor(_tabs->CurrentAvatarEditorTab());
        _avatars->UpdateSkinFilter(_avatars->AvatarSelectedId());
        _avatars->NotifyJumpToAvatar();
    }
};

// The tabs.

struct ShowAvatarTabController final : EditorController {
    void Execute() {
        // Fires the look in view again, with its price or name, before the tab comes ahead.
        _avatars->SetItemToBuy();
        _tabs->SetCurrentAvatarEditorTab(UserZoneScope::Avatars);
        // Opening the tab counts as having seen every new avatar. The model lets this through once
        // per refill.
        _avatars->SendAckIfAllAvatarsSeen();
    }
};

// Unlike the other two tabs, this one acknowledges nothing here. The arrows of the portrait also
// lead to it, and the new skins are settled only when the player presses the tab itself, which
// fires SetDefaultFilterIfNotSeenSkinsAction as well.
struct ShowSkinsTabController final : EditorController {
    void Execute() {
        _avatars->SetItemToBuy();
        _tabs->SetCurrentAvatarEditorTab(UserZoneScope::Skins);
    }
};

// The look in view is not announced again, as frames have a model and a selection of their own.
struct ShowFramesTabController final : EditorController {
    void Execute() {
        _tabs->SetCurrentAvatarEditorTab(UserZoneScope::Frames);
        _frames->SendAckIfAllFramesSeen();
    }
};

// Selecting.

struct UpdateSelectedAvatarController final : EditorController {
    void Execute(Int index) {
        _avatars->SetSelectedAvatar(index);
        // The info text belongs to the avatar that was in view before, so it is closed on a new
        // choice.
        _userDetail->HideAvatarInfoVisibility();
    }
};

// Selects just as a click in the grid does, but leaves the info text as it is.
struct SetSelectedAvatarController final : EditorController {
    void Execute(Int index) { _avatars->SetSelectedAvatar(index); }
};

struct UpdateSelectedSkinController final : EditorController {
    // The click names the skin by its avatar and its place there. The info closes even when the
    // model ignores a click without a skin.
    void Execute(const UserZoneItemClickedPoco& click) {
        _avatars->SetSkinSelectedId(click);
        _userDetail->HideAvatarInfoVisibility();
    }
};

struct UpdateSelectedFrameController final : EditorController {
    void Execute(Int index) { _frames->SetSelectedFrame(index); }
};

/// An arrow of the portrait. The tab follows what it leads to.
template <void (UserZoneAvatarsAndSkinsModel::*Step)()>
class StepThroughSkinsController final : public EditorController {
public:
    // The step comes first, because the tab is picked by where it led. Going back from the first
    // skin ends on the plain avatar, so ShownSkin is null and the avatars tab comes ahead; any
    // other skin brings the skins tab.
    void Execute() {
        ((*_avatars).*Step)();
        _userDetail->HideAvatarInfoVisibility();
        _avatars->ShownSkin() ? _showSkinsTab->Fire() : _showAvatarTab->Fire();
    }

private:
    // These return to the tab controllers above, which announce the look once more and switch the
    // tab.
    Inject<ShowAvatarTabAction> _showAvatarTab;
    Inject<ShowSkinsTabAction> _showSkinsTab;
};
using ShowNextSkinController = StepThroughSkinsController<&UserZoneAvatarsAndSkinsModel::SetNextSkin>;
using ShowPreviousSkinController = StepThroughSkinsController<&UserZoneAvatarsAndSkinsModel::SetPreviousSkin>;

// The filter of the skins.

struct UpdateSkinFilterController final : EditorController {
    // Changes what the skins tab lists and leaves the selection alone.
    void Execute(Int avatarIndex) { _avatars->UpdateSkinFilter(avatarIndex); }
};

struct FilterSkinDropdownChangedController final : EditorController {
    // The model answers with the new list and a skin to select; the skins tab shows the list and
    // then sends that skin back as SelectSkinAction.
    void Execute(Int avatarIndex) { _avatars->FilterSkinDropdownChanged(avatarIndex); }
};

struct SetDefaultFilterIfNotSeenSkinsController final : EditorController {
    void Execute() { _avatars->SetDefaultFilterIfNotSeenSkins(); }
};

// The portrait.

struct ToggleAvatarInfoVisibilityController final : EditorController {
    void Execute() { _userDetail->ToggleAvatarInfoVisibility(); }
};

struct CloseAvatarInfoFromAvatarController final : EditorController {
    void Execute() { _userDetail->HideAvatarInfoVisibility(); }
};

struct ShowPortraitEditElementsController final : EditorController {
    void Execute() { _userDetail->SetPortraitElementsVisible(true); }
};

struct HidePortraitEditElementsController final : EditorController {
    void Execute() {
        _userDetail->SetPortraitElementsVisible(false);
        // Runs when the frames tab comes ahead. A price is due only while the frame in view is not
        // owned; HideFramePriceAction takes it away when another tab comes ahead.
        if (!_frames->UserHasBoughtSelectedFrame()) _userDetail->ShowFramePrice();
    }
};

struct HideFramePriceController final : EditorController {
    void Execute() { _frames->HideFramePrice(); }
};

struct GetFrameDetailByNameIdController final : EditorController {
    void Execute(const std::string& nameId) { _frames->GetFrameByNameId(nameId); }
};

}  // namespace

// Ties each action to the controller that runs for it. Execute takes what the signal carries:
// SelectSkinAction, for example, brings a UserZoneItemClickedPoco to UpdateSelectedSkinController.
void BindEditor(Container& project) {
    project.BindHandler<ShowUserZoneEditorAction, ShowUserZoneEditorController>();
    project.BindHandler<ShowAvatarTabAction, ShowAvatarTabController>();
    project.BindHandler<ShowSkinsTabAction, ShowSkinsTabController>();
    project.BindHandler<ShowFramesTabAction, ShowFramesTabController>();
    project.BindHandler<SelectAvatarAction, UpdateSelectedAvatarController>();
    project.BindHandler<SetSelectedAvatarAction, SetSelectedAvatarController>();
    project.BindHandler<SelectSkinAction, UpdateSelectedSkinController>();
    project.BindHandler<SelectFrameAction, UpdateSelectedFrameController>();
    project.BindHandler<ShowNextSkinAction, ShowNextSkinController>();
    project.BindHandler<ShowPreviousSkinAction, ShowPreviousSkinController>();
    project.BindHandler<UpdateSkinFilterAction, UpdateSkinFilterController>();
    project.BindHandler<FilterSkinDropdownChangedAction, FilterSkinDropdownChangedController>();
    project.BindHandler<SetDefaultFilterIfNotSeenSkinsAction, SetDefaultFilterIfNotSeenSkinsController>();
    project.BindHandler<ToggleAvatarInfoVisibilityAction, ToggleAvatarInfoVisibilityController>();
    project.BindHandler<CloseAvatarInfoVisibilityAction, CloseAvatarInfoFromAvatarController>();
    project.BindHandler<ShowPortraitEditElementsAction, ShowPortraitEditElementsController>();
    project.BindHandler<HidePortraitEditElementsAction, HidePortraitEditElementsController>();
    project.BindHandler<HideFramePriceAction, HideFramePriceController>();
    project.BindHandler<GetFrameDetailByNameIdAction, GetFrameDetailByNameIdController>();
}

}  // namespace plexo::userzone
