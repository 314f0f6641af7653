#pragma once

#include "games/videobingo/bonus/bonus_request.h"
#include "games/videobingo/bonus/bonus_signals.h"
#include "games/videobingo/round/domain/bingo_records.h"
#include "games/videobingo/round/presentation/round_models.h"

namespace plexo::games::videobingo {

/// The flow of every bonus that is played by picks. A game supplies what a pick and its answer do to its items.
class BaseBonusModel : public Object {
public:
    enum class StateType { Load, Intro, WaitingUser, ServerRequest, PlayingAnimation, Exit, Ghost, Summary, NextBonus };

    StateType State() const { return _state; }
    void NextState();

    /// Sets the items up. Throws when they cannot be restored.
    virtual void Initialize(const std::optional<GameInfoDomainLayerPoco>& restorationInfo, Long currentBet) = 0;
    void SetItemSelected(Int index);
    /// Picks for a player who has not. Throws when nothing is left.
    Int GetItemSelectedTimeout();
    /// Takes the answer to the last pick and adds its win. Throws for one that does not fit.
    void Response(const BaseBonusResponseVo& answer);

    /// Before the cards' multiplier.
    Long BonusWon() const { return _bonusWon; }
    /// With it, and with what the game had won before.
    Long TotalWon() const;
    void UpdateViewBonusWonValue() { _updateBonusWon->Fire(_bonusWon); }

protected:
    void SetState(StateType state);
    Int ItemPressed() const { return _itemPressed; }
    void SetBonusWonAndUpdateView(Long won);
    void SetInputState(bool active) { _inputSetActive->Fire(active); }

    virtual void AfterLoad() { SetState(StateType::Intro); }
    virtual void AfterPlayingAnimation();
    virtual void AfterExit() { SetState(HasGhosts() ? StateType::Ghost : StateType::Summary); }

    Inject<ICardsModel> _cardsModel;

private:
    virtual void ItemSelected(Int) {}
    virtual Int ItemSelectedTimeout() = 0;
    /// Applies an answer to the items, and returns what it has won.
    virtual Long Reveal(const BaseBonusResponseVo& answer) = 0;
    virtual bool HasGhosts() const { return false; }

    virtual void PlayingAnimationHandle() {}
    virtual void ExitHandle() = 0;
    virtual void GhostHandle() {}

    Inject<IVideoBingoGameModel> _round;
    Inject<StartBonusIntroNotification> _startIntro;
    Inject<InputSetActiveBonusNotification> _inputSetActive;
    Inject<SetTimeoutStateNotification> _setTimeoutState;
    Inject<CancelBonusAnimationsNotification> _cancelAnimations;
    Inject<UpdatedBonusWonNotification> _updateBonusWon;
    Inject<StartBonusSummaryNotification> _startSummary;
    Inject<DisposeBonusNotification> _dispose;
    StateType _state = StateType::Load;
    Int _itemPressed = 0;
    /// A pick has come since the last answer.
    bool _hasHadInput = false;
    bool _hasSentTimeout = false;
    bool _isEndBonus = false;
    Long _bonusWon = 0;
};

}  // namespace plexo::games::videobingo
