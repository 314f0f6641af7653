/*
 * Once first asked for, the hint alternates between waiting and nudging. A request to show it, or
 * an idle clock that runs out, leads to SetVisible, which starts a tween that swings the list and
 * brings it back. A touch, a request to hide it or the end of the tween leads to Reset, which
 * stops the swing and refills the clock. The settings menu and whatever covers the chooser hold
 * back both the clock and the swing through IsBlocked.
 */
#include "account/facebook/facebook_signals.h"
#include "app/popups/popup_signals.h"
#include "engine/animation/tweens.h"
#include "engine/ui/scroll_view.h"
#include "foundation/global_constants.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/input/input_manager.h"

namespace plexo::lobby {
namespace {

/// Nudges the game list sideways to show that it scrolls: when asked to, and from then on whenever the player idles.
class GameChooserTutorialView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("scroller", _scroller);
        fields.Required("hint", _hint);
    }

private:
    static constexpr float kIdleSeconds = GlobalConstants::GameChooser::kTutorialTimerInactivity;
    /// In world units.
    static constexpr float kReach = 1;

    void Awake() override {
        _visibilityChanged->Add(this, &GameChooserTutorialView::SetVisible);
        _settingsToggled->Add(this, [this](Bool open) {
            Cancel();
            _blockedBySettings = open;
        });
        // Covers are counted, so two that open need two closings before the hint may run again.
        // With the floor at 0, a stray closing and then an opening give 0 and 1; without it they
        // would give -1 and 0, and the hint would run under the cover.
        _covered->Add(this, [this](Bool covered) {
            Cancel();
            // The menu also reports closing when it was not open.
            _covers = std::max(0, _covers + (covered ? 1 : -1));
        });
        _input->OnTouchDown.Add(this, [this] {
            // Touches before the first request are passed over, as Reset would spend the one
            // Facebook reminder on them.
            if (_initialized) Reset();
        });
    }

    void Update() override {
        if (!_initialized || _nudge || IsBlocked()) return;
        _idleTimeLeft -= _clock->DeltaTime();
        if (_idleTimeLeft < 0) SetVisible(true);
    }

    bool IsBlocked() const { return _blockedBySettings || _covers > 0; }

    void SetVisible(Bool visible) {
        _initialized = true;
        if (!visible) return Reset();
        // This also refills the idle clock, so when there is no content to move, the next try
        // comes after a whole idle period and not on the next frame.
        Cancel();
        if (!IsBlocked() && _scroller->Content()) Nudge(*_scroller->Content());
    }

    void Nudge(Node& content) {
        const float x = content.WorldPosition().x;
        _hint->SetActive(true);
        // The swing takes 3 seconds: 1 of waiting with the hint already shown, 0.5 to x + 1, 1 to
        // x - 1 and 0.5 back to x.
        _nudge = _tweens->Sequence(this)
                     .AppendInterval(1)
                     .Append(_tweens->MoveWorldX(this, content, x + kReach, 0.5f))
                     .Append(_tweens->MoveWorldX(this, content, x - kReach, 1))
                     .Append(_tweens->MoveWorldX(this, content, x, 0.5f))
                     .OnComplete([this] { Reset(); });
    }

    void Reset() {
        // The exchange yields the old value, so the reminder goes out on the first Reset and on no
        // later one.
        if (!std::exchange(_facebookReminded, true)) _remindFacebook->Fire();
        Cancel();
    }

    void Cancel() {
        _nudge.Kill();
        _hint->SetActive(false);
        _idleTimeLeft = kIdleSeconds;
    }

    Inject<Clock> _clock;
    Inject<Tweens> _tweens;
    Inject<InputManager> _input;
    Inject<UpdateGameChooserTutorialVisibility> _visibilityChanged;
    Inject<SettingsPopupMenuNotification> _settingsToggled;
    Inject<OnPauseGameChooserTutorialNotification> _covered;
    Inject<account::FacebookRefreshRemindConnectAction> _remindFacebook;

    Handle<ScrollView> _scroller;
    /// Shown while the list moves.
    Handle<Node> _hint;
    Tween _nudge;
    double _idleTimeLeft = kIdleSeconds;
    int _covers = 0;
    bool _blockedBySettings = false;
    bool _initialized = false;
    bool _facebookReminded = false;
};
PLEXO_COMPONENT(GameChooserTutorialView);

}  // namespace
}  // namespace plexo::lobby
