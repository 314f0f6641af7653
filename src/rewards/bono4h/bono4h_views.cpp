// The four-hour bonus in the lobby, and the window in which it is collected.
#include "account/ads/ad_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/show_remaining_time.h"
#include "foundation/zur_parser.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/scenes/task_manager.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "rewards/bono4h/bono4h_flows.h"
#include "rewards/powerups/power_up_item_view.h"
#include "rewards/powerups/power_up_signals.h"

namespace plexo::rewards {
namespace {

// The ball in the lobby, with a sound that lives as long as the ball is shown. The show and hide
// signals drive it, and a touch only sets a trigger on its animator.
class Bono4HDiscoBallView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("ball", _ball); }

private:
    void Awake() override {
        // The ball starts hidden and stays so until a show signal comes, whatever state the scene
        // was saved in.
        Hide();
        _show->Add(this, &Bono4HDiscoBallView::Show);
        _hide->Add(this, &Bono4HDiscoBallView::Hide);
        _touched->Add(this, [this] { _ball->SetTrigger("PressdiscoBall"); });
    }

    void OnDestroy() override { ReleaseSound(); }

    void Show() {
        // Two show signals can come with no hide between them. Without this the second would
        // overwrite the handle of a sound that was never disposed of.
        ReleaseSound();
        _playing = _sounds->Create(_configuration->GetDiscoBallAudio(), SoundType::Fx, false);
        _playing->Play();
        _ball->GetNode().SetActive(true);
        _ball->SetEnabled(true);
        _closeAd->Fire();
    }

    /// A countdown runs again: the ball stands still and its sound is let go.
    void Hide() {
        _ball->GetNode().SetActive(false);
        _ball->SetEnabled(false);
        ReleaseSound();
    }

    // Does nothing when no sound is held, as on the first Hide from Awake. Clearing the handle
    // keeps a Hide followed by OnDestroy from disposing of the same sound twice.
    void ReleaseSound() {
        if (!_playing) return;
        _playing->Dispose();
        _playing = nullptr;
    }

    Inject<ShowBono4HButtonNotification> _show;
    Inject<HideBono4HButtonNotification> _hide;
    Inject<PlayBono4hTouchAnimationNotification> _touched;
    Inject<account::CloseAdAction> _closeAd;
    Inject<ISoundManagerForViews> _sounds;
    Inject<PowerUpsConfiguration> _configuration;
    Handle<Animator> _ball;
    SoundPtr _playing;
};
PLEXO_COMPONENT(Bono4HDiscoBallView);

// Counts down to the next bonus in a text and a bar. At the end it does not announce the bonus
// itself but asks the server again, so the answer decides what is shown next.
class Bono4HTimer final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("bar", _bar);
    }

private:
    void Awake() override {
        // The first number is a moment on the clock and the second a length of time, so they
        // cannot be swapped. Each notification sets up the same countdown anew.
        _updated->Add(this, [this](Double endTime, Float totalWait) {
            _countdown.Configure(_text, endTime, 0, ShowRemainingTime::Mode::HoursMinutesAndSeconds, _bar, totalWait);
        });
        // Added once here and not with each update, so that repeated updates do not pile up
        // handlers and send several checks at one ending.
        _countdown.OnEndedHandler.Add(this, [this] {
            _text->SetText("");
            _check->Fire();
        });
    }

    // The countdown was given this component's text and bar, so it must not run on after them.
    void OnDestroy() override { _countdown.Stop(); }

    Inject<UpdateBono4HTimerNotification> _updated;
    Inject<CheckIfAvaiableBono4HAction> _check;
    ShowRemainingTimeWithBar _countdown;
    Handle<Text> _text;
    Handle<Image> _bar;
};
PLEXO_COMPONENT(Bono4HTimer);

// The window around the shaker. A loading node stands in until the shaker is asked for, and the
// shaker is then created on the stage. Close and help are off from the press on collect; a failed
// play turns them on again, while after a win nothing in this class does.
class Bono4HCollectorView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("close", _close);
        fields.Required("help", _help);
        fields.Required("loading", _chargingAnimation);
        fields.Required("stage", _stage);
        fields.Required("shaker", _shakerTemplate);
    }

private:
    void OnConstructed() override {
        _help->OnClick.Add(this, [this] { _openHelp->Fire(); });
        _collectPressed->Add(this, [this] { SetButtonsInteractable(false); });
        _playFailed->Add(this, [this] { SetButtonsInteractable(true); });
        _showShaker->Add(this, &Bono4HCollectorView::ShowShaker);
    }

    void SetButtonsInteractable(bool interactable) {
        _close->SetInteractable(interactable);
        _help->SetInteractable(interactable);
    }

    void ShowShaker() {
        // A repeated signal must not put a second shaker on the stage.
        if (_shaker) return;
        _chargingAnimation->SetActive(false);
        // On the window's own layer.
        _shaker = _creator->Create(
            SystemPopupCreatorData(_shakerTemplate, {}, ModuleType::Bonus4h, Request().sortingLayer), _stage);
    }

    // The tutorial's next step and the request for an ad wait until the window is taken down, so
    // neither is asked for while the player is still collecting.
    void OnDeInstanciated() override {
        _nextTutorialStep->Fire();
        _requestAd->Fire();
    }

    Inject<IDynamicGameObjectCreator> _creator;
    Inject<Bono4HCollectPressedSignal> _collectPressed;
    Inject<PlayBono4HFailedNotification> _playFailed;
    Inject<ShowBono4hShakerNotification> _showShaker;
    Inject<OpenPowerupsHelpAction> _openHelp;
    Inject<lobby::TutorialGoToNextStepAction> _nextTutorialStep;
    Inject<account::RequestAdAction> _requestAd;
    Handle<Button> _close;
    Handle<Button> _help;
    Handle<Node> _chargingAnimation;
    Handle<Node> _stage;
    TemplateName _shakerTemplate;
    // Empty until ShowShaker first runs, which uses it to tell whether the shaker has been made.
    Handle<DynamicGameObject> _shaker;
};
PLEXO_COMPONENT(Bono4HCollectorView);

/// The head of a prize: where its power-up works.
class Bono4HPopupTitleView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("scopeTitle", _scopeTitle);
        fields.Required("scopeDescription", _scopeDescription);
        fields.Required("alertIcon", _alertIcon);
        fields.Required("titlesGraphic", _titlesGraphic);
    }

    /// A graphic after the first is a scope of fewer games, which the alert points out.
    void UpdateTitle(Int titleGraphicIndex, const std::string& title, const std::string& description) {
        // At most one graphic is on, the one whose place equals the index: of three graphics,
        // index 1 gives off, on, off. The comparison is by value between unsigned and signed, so
        // -1 matches no place.
        for (std::size_t i = 0; i < _titlesGraphic.size(); ++i)
            _titlesGraphic[i]->SetActive(std::cmp_equal(i, titleGraphicIndex));
        _alertIcon->SetActive(titleGraphicIndex > 0);
        _scopeTitle->SetText(title);
        _scopeDescription->SetText(description);
    }

    // The index -1 turns off every graphic, and the alert with them, since it is not above 0.
    void Clear() { UpdateTitle(-1, "", ""); }

private:
    Handle<Text> _scopeTitle;
    Handle<Text> _scopeDescription;
    Handle<Node> _alertIcon;
    std::vector<Handle<Node>> _titlesGraphic;
};
PLEXO_COMPONENT(Bono4HPopupTitleView);

/// The prize, to be saved or used, and only one of the two.
class Bono4HPopupView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("title", _title);
        fields.Required("item", _item);
        fields.Required("credits", _credits);
        fields.Required("save", _save);
        fields.Required("useButton", _use);
    }

    // Nothing in this class calls OnPrizeShown directly. It is reached by this name, so the string
    // must stay in step with whatever calls it; without that call the buttons stay disabled.
    void Expose(Methods& methods) override { methods.Add("OnPrizeShown", this, &Bono4HPopupView::OnPrizeShown); }

    /// As the shaker shows. The buttons take no tap while the prize flies in, which would slip from under the finger,
    /// and look as they will once it is in place.
    void Initialize() {
        _save->OnClick.Add(this, &Bono4HPopupView::Save);
        _use->OnClick.Add(this, &Bono4HPopupView::Use);
        SetButtonsEnabled(false);
    }

    // Each part is either written or cleared, so no placeholder is left when the configuration
    // does not know the power-up. The power-up itself is kept in either case, so such a prize can
    // still be saved or used.
    void Fill(const Bono4HPopupPresentationPoco& prize) {
        if (const auto& popup = prize.powerUpPopupConfiguration) {
            const PowerUpPopupHeaderTextConfiguration& header = popup->powerUpPopupHeaderTextConfiguration;
            _title->UpdateTitle(popup->headerGameObjectIndex, _texts->GetText(header.titleMultilanguageTag),
                                _texts->GetText(header.descriptionMultilanguageTag));
        } else {
            _title->Clear();
        }
        if (prize.powerUpItemPresentationPoco) {
            _item->Show(*prize.powerUpItemPresentationPoco);
        } else {
            _item->Clear();
        }
        _zur->SetFormattedText(*_credits, prize.credits, _zur->Types().common.powerUps.credits);
        _powerUp = prize.powerUp;
    }

private:
    // Added to the clock's time, so it is in the clock's unit: a save at 100 closes the window at
    // 100.25.
    static constexpr double kSaveDelay = 0.25;

    /// The prize has come to rest in front.
    void OnPrizeShown() { SetButtonsEnabled(_powerUp.has_value()); }

    // Without a stored power-up a tap does nothing. Otherwise both buttons go off before any
    // signal is sent, so that one prize cannot be both saved and used.
    void Save() {
        if (!_powerUp) return;
        DisableButtons();
        // The closing is queued and not fired, so the signals below go out while the window is
        // still there.
        _tasks->EnqueueTask(SignalContainer(_closeWindow), _clock->Time() + kSaveDelay);
        _savePowerUp->Fire(*_powerUp);
        _applyBalance->Fire();
        _sendEvent->Fire(marketing::EventsNames::PowerUpSave);
    }

    // The other choice: the power-up is activated at once instead of being stored, and an
    // acknowledgement for the inventory messages goes out with it. The same check and the same
    // locking of the buttons come first as in Save.
    void Use() {
        if (!_powerUp) return;
        DisableButtons();
        _applyBalance->Fire();
        _activate->Fire({*_powerUp});
        _acknowledge->Fire(FastToString(push::MessageBrokerType::Inventory));
        _sendEvent->Fire(marketing::EventsNames::PowerUpUse);
    }

    void SetButtonsEnabled(bool enabled) {
        _save->SetEnabled(enabled);
        _use->SetEnabled(enabled);
    }

    // A different switch from SetButtonsEnabled, which only holds the buttons back until the prize
    // has landed. Nothing in this class makes them interactable again, so the first choice is
    // final even if OnPrizeShown were to run after it.
    void DisableButtons() {
        _save->SetInteractable(false);
        _use->SetInteractable(false);
    }

    Inject<ZurParser> _zur;
    Inject<Clock> _clock;
    Inject<ITaskManager> _tasks;
    Inject<CloseWindowAction> _closeWindow;
    Inject<SavePowerUpAction> _savePowerUp;
    Inject<ActivatePowerUpAction> _activate;
    Inject<CheckBalanceUpdateAfterBono4HAction> _applyBalance;
    Inject<push::SendAckAction> _acknowledge;
    Inject<marketing::SendDataEventAction> _sendEvent;
    Inject<ITextManager> _texts;
    Handle<Bono4HPopupTitleView> _title;
    Handle<PowerUpItemView> _item;
    Handle<Text> _credits;
    Handle<Button> _save;
    Handle<Button> _use;
    // Empty until Fill stores the prize. OnPrizeShown, Save and Use all test it, so none of them
    // can act on a prize that has not come.
    std::optional<PowerUpItemData> _powerUp;
};
PLEXO_COMPONENT(Bono4HPopupView);

// Carries one play from the tap to its outcome. Collect sends the play; a win opens the shaker and
// fills the prize popup, and a failure brings the collect buttons back for another try.
class Bono4HShakerView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("collect", _collectButtons);
        fields.Required("animator", _animator);
        fields.Required("prize", _prizePopup);
        fields.Required("refusedSound", _refusedSound);
    }

private:
    void OnInstanciated() override {
        // Each of these buttons starts the same play, which is why they are hidden and shown
        // together.
        for (const Handle<Button>& button : _collectButtons) button->OnClick.Add(this, &Bono4HShakerView::Collect);
        // The popup's buttons get their handlers and are disabled here, before a win can fill it.
        _prizePopup->Initialize();
        _won->Add(this, [this](const Bono4HPopupPresentationPoco& prize) {
            _sounds->PlayOnce(_configuration->GetVelmaroAudio());
            _animator->SetTrigger("OpenShaker");
            _prizePopup->Fill(prize);
        });
        _failed->Add(this, [this] {
            _sounds->PlayOnce(_refusedSound);
            ShowCollectButtons(true);
        });
    }

    // The play is fired last. A failure that came back at once would show the collect buttons and
    // free the window's own; were the play fired first, the two steps above would then undo that
    // and leave the player with nothing to press.
    void Collect() {
        _collectPressed->Fire();
        ShowCollectButtons(false);
        _play->Fire();
    }

    void ShowCollectButtons(bool shown) {
        for (const Handle<Button>& button : _collectButtons) button->GetNode().SetActive(shown);
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<PowerUpsConfiguration> _configuration;
    Inject<Bono4HCollectPressedSignal> _collectPressed;
    Inject<PlayBono4HAction> _play;
    Inject<PlayBono4HAnimationNotification> _won;
    Inject<PlayBono4HFailedNotification> _failed;
    std::vector<Handle<Button>> _collectButtons;
    Handle<Animator> _animator;
    Handle<Bono4HPopupView> _prizePopup;
    Asset<Sound> _refusedSound;
};
PLEXO_COMPONENT(Bono4HShakerView);

// The introduction to the bonus. Closing it first reports it as seen, and only then does the popup
// go.
class IntroBono4HCollectorView final : public DynamicPopup {
    void OnClosePopup() override {
        _seen->Fire();
        ClosePopup();
    }

    Inject<CloseBono4HIntroPopupAction> _seen;
};
PLEXO_COMPONENT(IntroBono4HCollectorView);

}  // namespace
}  // namespace plexo::rewards
