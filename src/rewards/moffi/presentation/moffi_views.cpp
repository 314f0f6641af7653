// The places where the mascot may appear, the mascot, and what a catch shows.
#include "account/ads/ad_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/core/loop.h"
#include "engine/scene/installer.h"
#include "engine/scene/methods.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "rewards/moffi/presentation/moffi_bonus.h"
#include "rewards/moffi/presentation/moffi_bonus_configuration.h"

namespace plexo::rewards {
namespace {

/// A view that lasts until its animation calls OnAnimationEnded.
template <class... Parameters>
class PassingView : public DynamicMono<Parameters..., AbDynamicSceneInfo> {
public:
    void Expose(Methods& methods) override { methods.Add("OnAnimationEnded", this, &PassingView::OnAnimationEnded); }

protected:
    // An override takes over the destruction as well: without its own Destroy the view would stay
    // after its animation.
    virtual void OnAnimationEnded() { this->GetNode().Destroy(); }

    Inject<MoffiBonusConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
};

class MoffiBonusTouchView final : public PassingView<Vec2> {
    void OnInitialize() override {
        // The position is that of the mascot's button, read by Catch while the mascot is still
        // there.
        _spot->SetWorldPosition(Params());
        _sounds->PlayOnce(_configuration->touchMoffi);
    }

    void Describe(Fields& fields) override { fields.Required("spot", _spot); }

    Handle<Node> _spot;
};
PLEXO_COMPONENT(MoffiBonusTouchView);

class MoffiPrizeView final : public PassingView<Long> {
    void Describe(Fields& fields) override { fields.Required("prize", _prizeText); }

    void OnInitialize() override {
        _zur->SetFormattedText(*_prizeText, Params(), _zur->Types().common.moffiBonus.prize);
        _sounds->PlayOnce(_configuration->prizeMoffi);
    }

    void OnAnimationEnded() override {
        // RedeemMoffiBonusController marks its oldest catch not yet landed, and counts the prize
        // in only once the redeem is answered too. An animation that ends first therefore leaves
        // the credits bar as it is.
        _collect->Fire(Params());
        GetNode().Destroy();
    }

    Inject<ZurParser> _zur;
    Inject<CollectMoffiPrizeAction> _collect;
    Handle<Text> _prizeText;
};
PLEXO_COMPONENT(MoffiPrizeView);

/// The mascot.
class MoffiBonusView final : public PassingView<> {
public:
    // The way out that ends the bonus: Finish clears the pending flag, stops the expiry wait and
    // acknowledges to the server. After it, closing a popup no longer brings the mascot back.
    void DestroyMeWithAck() {
        _model->Finish();
        GetNode().Destroy();
    }

private:
    void Describe(Fields& fields) override { fields.Required("catcher", _catcher); }

    void Awake() override {
        // Fired when a popup opens. It skips Finish on purpose of the pending flag, which lets the
        // mascot be shown again when the popup closes, if the offer has not expired.
        _destroy->Add(this, [this] { GetNode().Destroy(); });
        _catcher->OnClick.Add(this, &MoffiBonusView::Catch);
    }

    void OnInitialize() override {
        _sounds->PlayOnce(_configuration->loopShowMoffi, SoundType::UnPausable);
        _sendEvent->Fire(marketing::EventsNames::MoffiStart);
    }

    /// Input is blocked until the prize shows; the mascot goes at the end of the frame.
    void Catch() {
        // The mascot stays until the end of the frame, so another click can still arrive. It would
        // send a second redeem for the same bonus.
        if (_caught) return;
        _caught = true;
        // Comes before the redeem, whose controller fires ShowMoffiPrizeNotification, and the
        // mediator enables input on that. In the other order the block would come last and stay.
        _disableUi->Fire(true);
        _redeem->Fire();
        _touches.Create(_catcher->GetNode().WorldPosition(), _configuration->GetAssetBundleInfo(MoffiBonusType::Touch));
        _routines->StartCoroutineUnstoppable(this, GoAtTheEndOfTheFrame());
        _sendEvent->Fire(marketing::EventsNames::MoffiClick);
    }

    Routine GoAtTheEndOfTheFrame() {
        co_await Wait::EndOfFrame();
        DestroyMeWithAck();
    }

    // Reached when the animation runs out with no catch: the bonus ends and is acknowledged, with
    // no redeem sent.
    void OnAnimationEnded() override { DestroyMeWithAck(); }

    Inject<MoffiBonusModel> _model;
    Inject<DestroyMoffiBonusNotification> _destroy;
    Inject<RedeemMoffiBonusAction> _redeem;
    Inject<DisableUiAction> _disableUi;
    Inject<ICoroutineManager> _routines;
    Inject<marketing::SendDataEventAction> _sendEvent;
    FromCommonAssetBundles<MoffiBonusTouchView> _touches;
    Handle<Button> _catcher;
    bool _caught = false;
};
PLEXO_COMPONENT(MoffiBonusView);

class MoffiBonusPointView;

/// Times the mascot's appearance, and sees that there is never more than one.
class MoffiBonusMediator final : public Object, public IInitializable {
public:
    void AddViewToList(Int id, Handle<MoffiBonusPointView> place) {
        // An id already present changes nothing, here or in the model's list, so a place may
        // register twice. Both lists must hold the same ids: the model picks one at random, and it
        // comes back as data.id to be looked up here.
        _places.emplace(id, std::move(place));
        _model->AddViewToList(id);
    }

    void RemoveViewFromList(Int id) {
        _places.erase(id);
        _model->RemoveViewToList(id);
    }

private:
    void Initialize() override {
        _create->Add(this, &MoffiBonusMediator::Warn);
        _showPrize->Add(this, [this] {
            _enableUi->Fire();
            // The data is there by now: a prize follows a catch, a catch needs a mascot, and a
            // mascot appears only after Warn has stored the data.
            _prizes.Create(_data.value().prize, _configuration->GetAssetBundleInfo(MoffiBonusType::Collect));
        });
        // A popup that opens between the warning and the appearance cancels the appearance. The
        // mascot already on screen listens for itself.
        _destroy->Add(this, [this] { _wait.Stop(); });
        _loop->OnPause.Add(this, [this](bool paused) {
            // Acts on resuming only. With 30 seconds left and the application away for 60, the
            // mascot is removed at once instead of remaining catchable until its animation ends.
            if (paused || !_data || !_data->IsExpired(*_clock) || !_mascot) return;
            Log::Info("Expired Moffi! Cancelling.");
            _mascot->DestroyMeWithAck();
        });
    }

    void Warn(const MoffiBonusData& data) {
        _data = data;
        // Returning here leaves the bonus pending, so the next popup to close can try again until
        // it expires.
        if (!_downloads->AreDependenciesDownloaded(ModuleType::MoffiBonus) || !_places.contains(data.id) || _mascot)
            return;
        // A new warning replaces the wait under way, so two warnings in a row lead to one
        // appearance.
        _wait.Stop();
        _wait = _routines->StartCoroutine(this, AppearAfterTheWarning(data.id));
        _sounds->PlayOnce(_configuration->warningMoffi, SoundType::UnPausable);
    }

    Routine AppearAfterTheWarning(Int id);

    Inject<MoffiBonusModel> _model;
    Inject<MoffiBonusConfiguration> _configuration;
    Inject<Clock> _clock;
    Inject<Loop> _loop;
    Inject<ICoroutineManager> _routines;
    Inject<IAbDownloadManager> _downloads;
    Inject<ISoundManagerForViews> _sounds;
    Inject<CreateMoffiBonusNotification> _create;
    Inject<ShowMoffiPrizeNotification> _showPrize;
    Inject<EnableUiAction> _enableUi;
    Inject<DestroyMoffiBonusNotification> _destroy;
    FromCommonAssetBundles<MoffiPrizeView> _prizes;
    std::map<Int, Handle<MoffiBonusPointView>> _places;
    std::optional<MoffiBonusData> _data;
    RoutineHandle _wait;
    // Nothing here resets it: the checks for a mascot rely on the handle turning empty once its
    // node is destroyed.
    Handle<MoffiBonusView> _mascot;
};

class MoffiBonusPointView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("type", _moffiBonusType); }

    Handle<MoffiBonusView> CreateMoffiBonus() {
        return _mascots.Create(_configuration->GetAssetBundleInfo(_moffiBonusType), GetNode());
    }

protected:
    void Awake() override { Register(); }
    // Without this the model could pick a place that is gone, and Warn would then show nothing.
    void OnDestroy() override { Unregister(); }

    void Register() { _mediator->AddViewToList(GetNode().InstanceId(), *this); }
    void Unregister() { _mediator->RemoveViewFromList(GetNode().InstanceId()); }

private:
    Inject<MoffiBonusMediator> _mediator;
    Inject<MoffiBonusConfiguration> _configuration;
    FromCommonAssetBundles<MoffiBonusView> _mascots;
    MoffiBonusType _moffiBonusType = MoffiBonusType::Appear;
};
PLEXO_COMPONENT(MoffiBonusPointView);

/// Gives way to a rewarded ad's offer, which takes the same spot.
class MoffiBonusDiscoBallPointView final : public MoffiBonusPointView {
    // Replaces the base's Awake, so it has to register itself. The inherited OnDestroy may
    // unregister a place that an ad has already removed, which erases nothing.
    void Awake() override {
        Register();
        // Stops new appearances here, including one whose warning has already sounded, but leaves
        // a mascot already shown.
        _adAvailable->Add(this, [this] { Unregister(); });
        _adClosed->Add(this, [this] { Register(); });
    }

    Inject<account::AdIsAvailableNotification> _adAvailable;
    Inject<account::AdClosedNotification> _adClosed;
};
PLEXO_COMPONENT(MoffiBonusDiscoBallPointView);

// Defined down here because it calls into MoffiBonusPointView, which is only declared where the
// mediator is.
Routine MoffiBonusMediator::AppearAfterTheWarning(Int id) {
    co_await Wait::RealSeconds(static_cast<double>(_configuration->timeBetweenWarningAndSowMoffi));
    // Everything is checked again, since the place may have gone or the offer run out during the
    // wait. With 2 seconds left and a delay of 3, the warning sounds and no mascot appears.
    if (_places.contains(id) && !_data->IsExpired(*_clock) && !_mascot) _mascot = _places.at(id)->CreateMoffiBonus();
}

class MoffiAddPopupView final : public DynamicPopup {
    // The flag is stored here and not when the popup is queued: until this has run,
    // EnqueueMoffiAddController may queue it again at a later start.
    void OnDeInstanciated() override { _seen->Fire(); }

    Inject<SetMoffiAddSeenAction> _seen;
};
PLEXO_COMPONENT(MoffiAddPopupView);

class MoffiBonusInstaller final : public Installer {
    void Describe(Fields& fields) override {
        fields.Required("configuration", _configuration);
        fields.Required("moffiAdd", _moffiAdd);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.BindValue(_moffiAdd);
        container.Bind<MoffiBonusMediator>();
        BindMoffiBonusControllers(container);
    }

    MoffiBonusConfiguration _configuration;
    MoffiAddConfiguration _moffiAdd;
};
PLEXO_COMPONENT(MoffiBonusInstaller);

}  // namespace
}  // namespace plexo::rewards
