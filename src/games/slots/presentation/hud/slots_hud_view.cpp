/*
 * Decides which action a press on the play controls stands for and runs it at once through the
 * task manager. The buttons hand over the game state they last heard of, and the choice rests on
 * that value alone. The play button and the reels share one handler, so they act alike; the free
 * games button has a narrower one that can only hurry a recount.
 */
#include "games/slots/presentation/hud/play_buttons.h"

namespace plexo::games::slots {
namespace {

/// Turns a press into the action that it means in the state of the game.
class SlotsHudView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("play", _play);
        fields.Required("frame", _frame);
        fields.Required("freeGames", _freeGames);
    }

private:
    void Awake() override {
        _play->OnPressed.Add(this, &SlotsHudView::OnSpinButtonPressed);
        _frame->OnPressed.Add(this, &SlotsHudView::OnSpinButtonPressed);
        _freeGames->OnPressed.Add(this, &SlotsHudView::OnFreeGameButtonPressed);
    }

    void OnSpinButtonPressed(GameStates state) const {
        switch (state) {
            case GameStates::Idle:
                Execute(_spin);
                return _tasks->ExecuteTaskInmediately(SignalContainer(_hidePays), true);
            case GameStates::Spinning: return Execute(_fastSpin);
            // Closing the full-screen prize is not enough: the press falls through and hurries the
            // recount too.
            case GameStates::FullScreenAnimation: Execute(_closeFullScreen); [[fallthrough]];
            case GameStates::Recount: return Execute(_fastRecount);
            // Other states drop the press. Fastplay is one of them, so a further press after the
            // fast stop does nothing.
            default: return;
        }
    }

    // Never buys a spin: outside the two recount states the press is ignored.
    void OnFreeGameButtonPressed(GameStates state) const {
        if (state == GameStates::Recount || state == GameStates::BonusLastRecount) Execute(_fastRecount);
    }

    template <class Action>
    void Execute(const Inject<Action>& action) const {
        _tasks->ExecuteTaskInmediately(SignalContainer(action));
    }

    Inject<ITaskManager> _tasks;
    Inject<SlotsSpinAction> _spin;
    Inject<SlotsFastSpinAction> _fastSpin;
    Inject<SlotsFastRecountAction> _fastRecount;
    Inject<DisableAllGamePaysLineTextAction> _hidePays;
    Inject<FinishedFullScreenPrizeAnimationAction> _closeFullScreen;

    Handle<SlotsPlayButtonView> _play;
    Handle<SlotsFrameSpinButtonView> _frame;
    Handle<SlotsFreeGamesButtonView> _freeGames;
};

}  // namespace

PLEXO_COMPONENT(SlotsHudView);

}  // namespace plexo::games::slots
