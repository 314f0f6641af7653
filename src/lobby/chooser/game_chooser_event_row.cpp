// The event row: a big picture of the event's first game, which opens sideways to show the others.
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "events/presentation/event_row_signals.h"
#include "events/presentation/event_signals.h"
#include "foundation/exceptions.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::lobby {
namespace {

// One game's picture in the event row. It keeps its own copy of the game, from which a click
// builds the popup's data, so the copy has to follow changes made after SetEvent.
class OutstandingEventButtonView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("image", _image);
        fields.Required("needsUpdate", _needsUpdate);
    }

    void SetEvent(const GameChooserItemPoco& game, const std::string& imageName) {
        // Loaded and checked before anything is changed: if the picture is missing, the throw
        // leaves the button on its previous game.
        Asset<Sprite> picture = _packages->GetAssetFromCommonAssetBundle<Sprite>(
            AssetBundleTypes::WithQuallityVariant, ModuleType::CommonApplication, imageName);
        if (!picture) throw PresentationLayerException(imageName + " not found");
        _image->SetSprite(std::move(picture));

        _game = game;
        _needsUpdate->SetActive(game.gameState == GameState::NEED_UPDATE);
        _button->SetInteractable(game.gameState != GameState::NEED_UPDATE);
    }

private:
    void Awake() override {
        _button->OnClick.Add(this, [this] { _showEventInfo->Fire(EventButtonOf(_game)); });
        _unlocked->Add(this, [this](const std::string& roomName) {
            // Each of these buttons hears of each unlocked game, so the name decides whether it is
            // this one. Without the update the popup would still be told that the game is locked.
            if (roomName == _game.roomName) _game.isLocked = false;
        });
    }

    Inject<IAssetBundleManager> _packages;
    Inject<events::ShowEventInfoPopupAction> _showEventInfo;
    Inject<UnLockGameNotification> _unlocked;
    Handle<Button> _button;
    Handle<Image> _image;
    Handle<Node> _needsUpdate;
    GameChooserItemPoco _game;
};
PLEXO_COMPONENT(OutstandingEventButtonView);

// A list row that shows an event's games in a fixed set of slots. Buttons trigger the drop-down's
// animation, while the opened state is kept outside the row and asked for on each enable, so that
// a row shown again looks as it should.
class GameChooserEventRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override {
        DynamicScrollRowCell::Describe(fields);
        fields.Required("games", _games);
        fields.Required("open", _openButton);
        fields.Required("close", _closeButton);
        fields.Required("dropDown", _dropDownAnimator);
    }

private:
    void Awake() override {
        _openButton->OnClick.Add(this, [this] { _dropDownAnimator->SetTrigger("Open"); });
        _closeButton->OnClick.Add(this, [this] { _dropDownAnimator->SetTrigger("Close"); });
        _state->Add(this, [this](Bool isOpened) { _isSkyluneOpened = isOpened; });
    }

    void OnEnable() override {
        // The answer arrives through the handler added in Awake. It has to come during this call,
        // because the next line already reads the flag.
        _getState->Fire();
        _dropDownAnimator->SetTrigger(_isSkyluneOpened ? "FinallyOpen" : "Idle");
        // Advancing by no time lets the animator act on the trigger now, instead of showing its
        // former state for a frame.
        _dropDownAnimator->Advance(0);
    }

    void OnDataSetted() override {
        const auto& games = std::any_cast<const GameChooserOutstandingEventsPoco&>(GetData()->poco).games;
        // With two games and four slots, slots 0 and 1 are filled and 2 and 3 are hidden. Games
        // beyond the last slot are not shown.
        for (std::size_t slot = 0; slot < _games.size(); ++slot) {
            _games[slot]->GetNode().SetActive(slot < games.size());
            if (slot >= games.size()) continue;
            const GameServerData& data = games[slot].serverData;
            _games[slot]->SetEvent(games[slot].item,
                                   slot == 0 ? data.gameChooserBigImageName : data.gameChooserImageName);
        }
        // A single game leaves nothing to open.
        _openButton->GetNode().SetActive(games.size() > 1);
    }

    Inject<events::GetSkyluneOpenedStateAction> _getState;
    Inject<events::UpdateSkyluneStateOnGameChooserEventRowCellNotification> _state;
    /// The big one first.
    std::vector<Handle<OutstandingEventButtonView>> _games;
    Handle<Button> _openButton;
    Handle<Button> _closeButton;
    Handle<Animator> _dropDownAnimator;
    bool _isSkyluneOpened = false;
};
PLEXO_COMPONENT(GameChooserEventRowCell);

/// Makes the row as wide as its animated background, with input blocked for as long as that moves.
class EventScrollCellResizeAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("background", _background);
        fields.Required("row", _row);
    }

    // Input stays blocked until Finish, which has to follow each start, either through
    // StopCellResize or when the row is deactivated.
    void StartCellResize() {
        _changeSize = true;
        _disableUi->Fire(false);
    }

    // Listeners get the new width before they hear that the row is open or closed. The flag stays
    // up, so LateUpdate keeps following the background until Settle is done.
    void StopCellResize(bool isOpened) {
        _coroutines->StartCoroutine(this, Settle());
        FollowBackground();
        _updateWidth->Fire(Width());
        isOpened ? _opened->Fire() : _closed->Fire();
    }

private:
    float Width() const { return _background->Size().x; }
    void FollowBackground() const { _row->SetMin(Axis::Horizontal, Width()); }

    // Late in the frame, so that the row takes the width the animation has just given the
    // background.
    void LateUpdate() override {
        if (_changeSize) FollowBackground();
    }

    // A row that is recycled on the way never leaves its state.
    void OnDeactivated() override { Finish(); }

    Routine Settle() {
        // Waits until two looks in a row give the same width. For widths of 300, 320 and 320 it
        // compares -1 with 300, 300 with 320, then 320 with 320, and stops. The -1 matches no real
        // width, so at least one frame end is awaited.
        for (float noted = -1; std::exchange(noted, Width()) != Width();) co_await Wait::EndOfFrame();
        Finish();
    }

    void Finish() {
        // Settle and deactivation can both get here for one resize. Clearing the flag as it is
        // read enables the input once per resize, and does nothing for a row at rest.
        if (std::exchange(_changeSize, false)) _enableUi->Fire();
    }

    Inject<ICoroutineManager> _coroutines;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<events::UpdateSkyluneOpenedWidthAction> _updateWidth;
    Inject<events::UpdateSkyluneOpenedStateAction> _opened;
    Inject<events::UpdateSkyluneClosedStateAction> _closed;
    Handle<Node> _background;
    Handle<LayoutElement> _row;
    bool _changeSize = false;
};
PLEXO_COMPONENT(EventScrollCellResizeAnimation);

// Ties the resize to an animator state: entering starts it, leaving stops it, and the parameter
// says which way the row went. The resize component must be on the node that GetNode returns.
template <bool kOpens>
class EventDropDownBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { Resize()->StartCellResize(); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Resize()->StopCellResize(kOpens); }

    Handle<EventScrollCellResizeAnimation> Resize() const {
        return GetNode().template GetComponent<EventScrollCellResizeAnimation>();
    }
};

using EventDropDownOpenStateMachineBehaviour = EventDropDownBehaviour<true>;
using EventDropDownCloseStateMachineBehaviour = EventDropDownBehaviour<false>;
PLEXO_COMPONENT(EventDropDownOpenStateMachineBehaviour);
PLEXO_COMPONENT(EventDropDownCloseStateMachineBehaviour);

}  // namespace
}  // namespace plexo::lobby
