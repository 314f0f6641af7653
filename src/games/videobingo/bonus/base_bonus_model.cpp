/*
 * Drives a bonus as a state machine. NextState chooses the successor of the current state, and
 * SetState stores it and does the work of entering it. Picks and server answers do not change the
 * state themselves; they leave flags and winnings that the next transition reads.
 */
#include "games/videobingo/bonus/base_bonus_model.h"
#include "games/videobingo/bonus/bonus_manager.h"

namespace plexo::games::videobingo {

void BaseBonusModel::NextState() {
    using enum StateType;
    switch (_state) {
        case Load: return AfterLoad();
        case Intro: return SetState(WaitingUser);
        case WaitingUser: return SetState(ServerRequest);
        // The pick just answered is used up here, so only one made during the animation counts
        // afterwards. Response must have run by now, since it sets the end flag.
        case ServerRequest: _hasHadInput = false; return SetState(_isEndBonus ? Exit : PlayingAnimation);
        case PlayingAnimation: return AfterPlayingAnimation();
        case Exit:
        case Ghost: return AfterExit();
        case Summary: return SetState(NextBonus);
        case NextBonus: return;
    }
}

void BaseBonusModel::AfterPlayingAnimation() {
    // A pick made during the animation goes straight to the server; otherwise the player is asked
    // again.
    SetState(std::exchange(_hasHadInput, false) ? StateType::ServerRequest : StateType::WaitingUser);
}

void BaseBonusModel::SetState(StateType state) {
    using enum StateType;
    // Stored before the work of entering, so a handler that moves on at once starts from the new
    // state.
    const StateType previous = std::exchange(_state, state);
    Log::Debug("Bonus state from: {} to: {}", EnumName(previous), EnumName(state));
    switch (state) {
        case Load: return;
        case Intro: return _startIntro->Fire(FirstBonusCard(*_cardsModel));
        case WaitingUser: SetInputState(true); return _setTimeoutState->Fire(true, !_hasSentTimeout);
        case ServerRequest:
            SetInputState(false);
            _setTimeoutState->Fire(false, !_hasSentTimeout);
            // Coming from the animation means the player picked early, so what is still playing is
            // cut short.
            if (previous == PlayingAnimation) _cancelAnimations->Fire();
            return;
        case PlayingAnimation: return PlayingAnimationHandle();
        case Exit: return ExitHandle();
        case Ghost: return GhostHandle();
        case Summary:
            return _startSummary->Fire({_round->Won(), _bonusWon, TotalWon(), _cardsModel->BonusMultiplier()});
        case NextBonus: return _dispose->Fire();
    }
}

void BaseBonusModel::SetItemSelected(Int index) {
    _itemPressed = index;
    _hasHadInput = true;
    ItemSelected(index);
}

Int BaseBonusModel::GetItemSelectedTimeout() {
    _hasSentTimeout = true;
    SetItemSelected(ItemSelectedTimeout());
    return _itemPressed;
}

void BaseBonusModel::Response(const BaseBonusResponseVo& answer) {
    _bonusWon = CheckedAdd(_bonusWon, Reveal(answer));
    _isEndBonus = answer.isEndBonus;
}

Long BaseBonusModel::TotalWon() const {
    // Only the bonus part is multiplied: 100 from the round and 50 from the bonus at 3 give 250.
    return CheckedAdd(_round->Won(), CheckedMultiply(_bonusWon, _cardsModel->BonusMultiplier()));
}

void BaseBonusModel::SetBonusWonAndUpdateView(Long won) {
    _bonusWon = won;
    UpdateViewBonusWonValue();
}

}  // namespace plexo::games::videobingo
