// The buttons that play. They only report presses; the state and mode models say which is shown and which reacts.
#pragma once

#include "engine/core/clock.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"
#include "managers/input/ui_receiver.h"
#include "managers/scenes/task_manager.h"

namespace plexo::engine {
class Animator;
class Button;
class Text;
}  // namespace plexo::engine

namespace plexo::games::slots {

/// A button whose press means what the state of the game makes of it.
class SlotsStateButtonView : public Component {
public:
    Event<GameStates> OnPressed;

protected:
    void OnInjected() override;

    GameStates _state = GameStates::Idle;

private:
    Inject<SlotsChangeButtonStateNotification> _stateChanged;
};

/// A tap plays; holding it starts autoplay.
class SlotsPlayButtonView final : public SlotsStateButtonView {
public:
    void Describe(Fields& fields) override;

private:
    void OnInjected() override;
    void OnTouching();
    void OnRelease();
    Routine EnterAutoPlay();

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<Clock> _clock;
    Inject<SlotsChangeGameModeNotification> _modeChanged;
    Inject<SlotsChangeSpinButtonEnabledStateNotification> _enabled;
    Inject<SlotsSpinButtonInteractableStateNotification> _interactable;
    Inject<UpdateAutoPlayButtonStateAction> _setAutoPlay;

    Handle<UiReceiver> _receiver;
    Handle<Node> _playToAutoAnimation;
    GameModes _gameMode = GameModes::Idle;
    /// Empty once the press has become a hold.
    std::optional<double> _pressedAt;
    RoutineHandle _enterAutoPlay;
};

/// Shows the free games left.
class SlotsFreeGamesButtonView final : public SlotsStateButtonView {
public:
    void Describe(Fields& fields) override;

private:
    void OnInjected() override;

    Inject<SlotsChangeBonusFreeGamesButtonEnabledStateNotification> _enabled;
    Inject<UpdatedFreeGamesNotification> _freeGamesChanged;

    Handle<UiReceiver> _receiver;
    Handle<Animator> _animator;
    Handle<Text> _count;
};

/// The reels themselves: a second play button, which also stops autoplay.
class SlotsFrameSpinButtonView final : public SlotsStateButtonView {
public:
    void Describe(Fields& fields) override;

private:
    void OnInjected() override;
    void OnClick();

    Inject<ITaskManager> _tasks;
    Inject<SlotsFrameSpinButtonEnabledStateNotification> _modeChanged;
    Inject<UpdateAutoPlayButtonStateAction> _setAutoPlay;
    Inject<SlotsFastRecountAction> _fastRecount;

    Handle<Button> _button;
    GameModes _gameMode = GameModes::Idle;
};

}  // namespace plexo::games::slots
