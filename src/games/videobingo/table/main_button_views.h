// The buttons that take turns at the right of the bottom bar. MainButtonMediator shows them and hands them touches.
#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/groups.h"
#include "games/common/room_signals.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "managers/input/ui_receiver.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::games::videobingo {

class TableButtonView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("face", _face); }

    void SetVisible(bool visible) const { GetNode().SetActive(visible); }
    /// A disabled button is dimmed.
    virtual void Enable(bool enabled);

protected:
    bool _isClickable = false;

private:
    Handle<CanvasGroup> _face;
};

/// A tap plays one game. A hold that reaches its animation's "Play" event arms auto play, which the release starts.
class PlayButtonView final : public TableButtonView {
public:
    Event<> OnAnimationEnded;

    void Describe(Fields& fields) override;
    void Expose(Methods& methods) override;
    void Enable(bool enabled) override;

    bool IsAutoAnimating() const { return _isAutoAnimating; }
    /// At the press, and every frame while it lasts.
    void Touched();
    void Released();
    void ReleasedAnywhere();

private:
    void AnimationEventHandle(const std::string& name);
    void SetAutoAnimating(bool animating);
    void EndPress();

    Inject<UpdateAutoPlayButtonStateAction> _updateAutoPlay;
    Inject<PlayButtonClickedAction> _play;
    Inject<SetBetButtonStateAction> _setBetButtonState;
    Handle<Animator> _animator;
    bool _isAutoAnimating = false;
    bool _hasStartedAutoPlay = false;
};

class SkipButtonView final : public TableButtonView {
public:
    void Touched() const { _skip->Fire(); }

private:
    Inject<PlayButtonClickedAction> _skip;
};

class StopAutoButtonView final : public TableButtonView {
public:
    void Touched() const { _updateAutoPlay->Fire(false); }

private:
    Inject<UpdateAutoPlayButtonStateAction> _updateAutoPlay;
};

/// Buys the next extra ball, again and again while it is held, or confirms the wild ball's number.
class ExtraButtonView final : public TableButtonView {
public:
    void Describe(Fields& fields) override;

    void Touching();
    void SetKwikBallState(bool isKwikBall);

private:
    void OnInjected() override;
    Routine Rest();

    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<BuyExtraButtonClickedAction> _buy;
    Inject<ForceBuyKwikBallAction> _forceBuyKwikBall;
    Inject<ForceBuyKwikBallNotification> _kwikBallConfirmed;
    Handle<Animator> _animator;
    Handle<Node> _buyLabel;
    Handle<Node> _kwikBallLabel;
    RoutineHandle _rest;
    bool _kwikBallState = false;
};

/// Stands beside the others, and takes its own touches.
class EndOfBetButtonView final : public TableButtonView {
public:
    void Describe(Fields& fields) override;

private:
    void OnInjected() override;

    Inject<EndExtraGameAction> _endExtraGame;
    Handle<UiReceiver> _receiver;
};

}  // namespace plexo::games::videobingo
