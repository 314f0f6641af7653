/*
 * Takes one item of a selection's board through its states. Play stores the value, clears what the
 * state before it showed, and branches on the item's state. A prize and an exit first run the
 * selected animation and go on from its event, while a ghost and a prize already won are shown at
 * once. The callback handed to Play is passed along that chain and called at its end; the idle and
 * already won branches drop it.
 */
#include "games/videobingo/bonus/selection/selection_item_view.h"

namespace plexo::games::videobingo {

PLEXO_COMPONENT(SelectionItemBonusView);

void SelectionItemConfig::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Required("position", position);
    fields.Required("idle", idle);
    fields.Required("select", select);
    fields.Required("exit", exit);
    fields.Required("win", win);
    fields.Optional("exitDuration", exitDuration);
    fields.Optional("ghostDuration", ghostDuration);
}

void SelectionItemBonusView::Describe(Fields& fields) {
    fields.Required("idleAnimation", _idleAnimation);
    fields.Required("selectedAnimation", _selectedAnimation);
    fields.Required("winAnimation", _winAnimation);
    fields.Required("winState", _winState);
    fields.Required("ghostState", _ghostState);
    fields.Required("exitState", _exitState);
    fields.Required("ghostExit", _ghostExit);
    fields.Required("ghostPrize", _ghostPrize);
    fields.Required("ghostText", _ghostText);
    fields.Required("winText", _winText);
    fields.Optional("textOptional", _textOptional);
    fields.Optional("button", _button);
}

void SelectionItemBonusView::Awake() {
    GetNode().SetPosition(Configuration().position);
    // Stopped at its own event, so that one ExecuteIdle gives one stir.
    _idleAnimation->OnAnimationEvent.Add(this, [this] { _idleAnimation->Stop(); });
    if (_button) _button->ButtonPressed.Add(this, [this] { OnPressed.Fire(); });
}

void SelectionItemBonusView::Play(const ItemViewValue& value, Callback callback) {
    // Stored before anything else, because SetInputActive asks IsIdle, which reads it. With the
    // old value still in place, an item turning idle would be refused its button.
    _value = value;
    Reset();
    switch (value.itemState) {
        case ItemState::Idle: SetInputActive(true); return _idleAnimation->GetNode().SetActive(true);
        case ItemState::Exit: return PlayExit(std::move(callback));
        case ItemState::Ghost: return PlayGhost(std::move(callback));
        case ItemState::AlreadyWon: return PlayAlreadyWon();
        case ItemState::Win:
            _playingWinAnimation = true;
            WriteAmount(*_winText);
            for (const Handle<Text>& text : _textOptional) WriteAmount(*text);
            // Its celebration spills over its neighbours.
            GetNode().SetAsLastSibling();
            return PlayWinAnimation(std::move(callback));
    }
}

void SelectionItemBonusView::CancelAnimation() {
    // Only the reveal of a prize raises the flag. Taking it down here makes a second call in a row
    // do nothing.
    if (!std::exchange(_playingWinAnimation, false)) return;
    // The chain of the reveal must never go on, nor call back.
    for (const auto& animation : {_selectedAnimation, _winAnimation}) animation->OnAnimationEvent.RemoveAll(this);
    for (const auto& animation : {_idleAnimation, _selectedAnimation, _winAnimation}) {
        animation->GetNode().SetActive(false);
    }
    // Cut during the selected animation, the prize has not been shown yet. Cut during the
    // celebration, it already is, and this changes nothing.
    _winState->SetActive(true);
    _updateCurrentWon->Fire();
}

void SelectionItemBonusView::SetInputActive(bool active) {
    // The button shows only if the caller wants it, the item may take touches and it is still
    // hidden. Turning input on for a whole board thus leaves the opened items without a button.
    if (_button) _button->GetNode().SetActive(active && _takesTouch && IsIdle());
}

void SelectionItemBonusView::KeepTouchOff() {
    _takesTouch = false;
    SetInputActive(false);
}

void SelectionItemBonusView::ExecuteIdle() {
    _sounds->PlayOnce(Configuration().idle);
    _idleAnimation->Play();
}

void SelectionItemBonusView::PlayWinAnimation(Callback callback) {
    PlaySelected([this, callback] {
        _winState->SetActive(true);
        Celebrate(callback);
    });
}

void SelectionItemBonusView::PlayExit(Callback callback) {
    PlaySelected([this, callback] {
        ShowExit();
        // The wait starts when the selected animation has ended: with the default of 3 seconds,
        // the callback comes that long after the exit is shown.
        StartRoutine(CallAfter(Configuration().exitDuration, callback));
    });
}

void SelectionItemBonusView::PlayGhost(Callback callback) {
    WriteAmount(*_ghostText);
    // A value of 0 stands for an exit: 0 shows the exit node, and 250 shows the prize node.
    _ghostPrize->SetActive(_value.value != 0);
    _ghostExit->SetActive(_value.value == 0);
    _ghostState->SetActive(true);
    StartRoutine(CallAfter(Configuration().ghostDuration, std::move(callback)));
}

void SelectionItemBonusView::PlayAlreadyWon() {
    WriteAmount(*_winText);
    _winState->SetActive(true);
}

void SelectionItemBonusView::Celebrate(Callback then) {
    // The callback waits for the animation's event, but the won amount is refreshed as the
    // celebration starts.
    Run(_winAnimation, std::move(then));
    _sounds->PlayOnce(WinSound());
    _updateCurrentWon->Fire();
}

void SelectionItemBonusView::PlaySelected(Callback then) {
    _sounds->PlayOnce(Configuration().select);
    Run(_selectedAnimation, std::move(then));
}

void SelectionItemBonusView::ShowExit() {
    _sounds->PlayOnce(Configuration().exit);
    _exitState->SetActive(true);
}

void SelectionItemBonusView::Run(const Handle<AnimatorOnEndedView>& animation, Callback then) {
    // Subscribed before the node is shown, as showing it starts the animation. The handler removes
    // itself before it calls on, so a later run does not call this callback again. An empty
    // callback would throw here.
    animation->OnAnimationEvent.Add(this, [this, animation, then] {
        animation->OnAnimationEvent.RemoveAll(this);
        animation->GetNode().SetActive(false);
        then();
    });
    animation->GetNode().SetActive(true);
}

void SelectionItemBonusView::Reset() {
    SetInputActive(false);
    _idleAnimation->Stop();
    _idleAnimation->GetNode().SetActive(false);
    for (const Handle<Node>& state : {_winState, _ghostState, _exitState}) state->SetActive(false);
}

void SelectionItemBonusView::WriteAmount(Text& text) const {
    _zur->SetFormattedText(text, _value.value, _zur->Types().videoBingo.bonus.selection.item);
}

}  // namespace plexo::games::videobingo
