/*
 * Shows the row of extra balls, the current offer and the wild ball's marker, all driven by the
 * round's signals. CanalExtraInstantiator creates the mediator when the scene starts and hands it
 * the node for offers. The mediator subscribes once and then only reacts, keeping at most one
 * offer and one marker at a time. Slots are found by their own position, and a single timer may
 * close the row later.
 */
#include "games/videobingo/table/animation_view.h"
#include "games/videobingo/table/extra_ball_view.h"
#include "games/videobingo/table/extra_view.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/routines/coroutine_manager.h"
#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::games::videobingo {

/// The chute of the extra balls, their offer and their sounds. Its parameter is the node that offers appear under.
class CanalExtraMediator final : public DynamicMono<Handle<Node>, AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("extraBalls", _slots); }

private:
    static constexpr Int kExtraBallTutorialPage = 1;

    void OnInitialize() override {
        _loop = _sounds->Create(_audio->extraBallLoop, SoundType::Fx, false);

        _visibilityUpdated->Add(this, &CanalExtraMediator::UpdateCanalExtraVisibility);
        _bought->Add(this, &CanalExtraMediator::ShowExtraBall);
        _ballsUpdated->Add(this, &CanalExtraMediator::UpdateExtraBalls);
        _reset->Add(this, &CanalExtraMediator::ResetCanalExtra);
        _collidersUpdated->Add(this, &CanalExtraMediator::UpdateExtraBallsColliderState);
        _stopLoop->Add(this, [this] { _loop->Stop(true); });

        _offered->Add(this, &CanalExtraMediator::ShowOffer);
        _destroyExtraBall->Add(this, [this] { Discard(_offer); });
        _destroyExtraBigBall->Add(this, [this] { Discard(_offer); });
        // A big ball that stays in view takes the place of the offer. Shown() and the reveal of a
        // bought ball therefore remove it, while Hidden(), sent just before an offer is made,
        // leaves it alone.
        _bigBallUpdated->Add(this, [this](const BigBallViewValue& bigBall) {
            if (bigBall.itEndsVisible) Discard(_offer);
        });

        _showKwikBall->Add(this, &CanalExtraMediator::ShowKwikBallOnCanalExtra);
        _kwikBallStopped->Add(this, [this] { Discard(_kwikBallMarker); });
    }

    void OnDispose() override {
        // The loop does not exist if the mediator is disposed of before it was initialized.
        if (_loop) _loop->Dispose();
    }

    // An empty value closes the row, silences the loop and clears the slots. Visible with
    // playSound opens it for an offer. Visible with timeout keeps the finished game's balls up and
    // closes the row later.
    void UpdateCanalExtraVisibility(const CanalExtraViewValue& value) {
        GetNode().SetActive(value.visible);
        // A close still pending from the last game would otherwise shut a row that has just been
        // opened again.
        _timeout.Stop();
        if (value.playSound) {
            _sounds->PlayOnce(_audio->showCanalExtra);
            _loop->Play(true);
        }
        if (value.visible) {
            // The row opens with its sound when an offer is made, which is what the tutorial's page is about. Kept
            // open around bought balls, or opened quietly for the wild ball, it leaves the tutorial where it is.
            if (value.playSound) _tutorialGoToPage->Fire(kExtraBallTutorialPage);
        } else {
            _loop->Stop(true);
            ResetCanalExtra();
        }
        // The timer turns the visibility round: a row shown now is hidden after the delay. That
        // later step touches neither the slots nor the loop, which are cleared by the next value
        // that is not visible.
        if (value.timeout) _timeout = _routines->StartCoroutine(this, SetActiveLater(!value.visible));
    }

    Routine SetActiveLater(bool active) {
        co_await Wait::Seconds(_general->showDrumDelay);
        GetNode().SetActive(active);
    }

    void ShowExtraBall(const ExtraBallViewValue& ball) {
        // A ball for an unknown slot stays silent, as Fill reports failure.
        if (Fill(ball)) _sounds->PlayOnce(_audio->buyExtraBall);
    }

    // Fills many slots at once without the purchase sound. Empty entries are skipped, so they
    // neither write -1 on a slot nor clear a ball already there.
    void UpdateExtraBalls(const std::vector<ExtraBallViewValue>& balls) {
        for (const ExtraBallViewValue& ball : balls) {
            if (ball.number != ExtraBallViewValue::kEmpty) Fill(ball);
        }
    }

    bool Fill(const ExtraBallViewValue& ball) {
        const Handle<ExtraBallView> slot = FindSlot(ball.position);
        if (!slot) return false;
        slot->SetBall(ball.number);
        slot->ShowBall(true);
        // A taken slot must not be tapped to buy again.
        slot->SetColliderEnabled(false);
        if (ball.isPhantom) slot->SetPhantomBall();
        return true;
    }

    void ResetCanalExtra() {
        for (const Handle<ExtraBallView>& slot : _slots) slot->Reset();
    }

    void UpdateExtraBallsColliderState(Bool state) {
        // Enabling reaches just the slots without a ball: with 3 of 10 filled, 7 can be tapped.
        // Disabling reaches them all.
        for (const Handle<ExtraBallView>& slot : _slots) slot->SetColliderEnabled(state && !slot->HasBallSprite());
    }

    void ShowOffer(const BuyExtraBallViewValue& offer) {
        // The old offer goes first, as overwriting the handle would leave its node on screen with
        // nothing to remove it.
        Discard(_offer);
        // A sale comes before the uncover look: an offer with a discount of 60 that could also
        // complete a top prize uses salesExtraBall.
        const AssetBundleSceneInfo& look = offer.extraBallDiscount > 0 ? _powerUps->salesExtraBall
                                           : offer.isUncover           ? _prefabs->uncover
                                                                       : _prefabs->extraBall;
        _offer = _offers.Create(offer, look, Params());
    }

    // The marker hangs from the slot's own node, so it follows the slot. With an unknown position
    // the old marker is still removed and none replaces it.
    void ShowKwikBallOnCanalExtra(Int position) {
        Discard(_kwikBallMarker);
        const Handle<ExtraBallView> slot = FindSlot(position);
        if (slot) _kwikBallMarker = _markers.Create(_prefabs->kwikBallCanalExtra, slot->GetNode());
    }

    // Compares each slot's own position, so the order of the slots in the content does not matter.
    // An unknown position is logged and gives an empty handle, which callers must test.
    Handle<ExtraBallView> FindSlot(Int position) const {
        for (const Handle<ExtraBallView>& slot : _slots) {
            if (slot->Position() == position) return slot;
        }
        Log::Error("The extra-ball chute has no slot {}", position);
        return {};
    }

    FromSceneAssetBundles<ExtraView> _offers;
    FromSceneAssetBundles<AnimationView> _markers;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<UpdatedExtraBallsCanalVisibilityNotification> _visibilityUpdated;
    Inject<BoughtExtraBallNotification> _bought;
    Inject<UpdatedExtraBallsNotification> _ballsUpdated;
    Inject<ResetCanalExtraNotification> _reset;
    Inject<UpdateCanalExtraColliderStateNotification> _collidersUpdated;
    Inject<StopExtraBallAudioClipLoopNotification> _stopLoop;
    Inject<UpdatedExtraBallPrizeNotification> _offered;
    Inject<DestroyExtraBallNotification> _destroyExtraBall;
    Inject<DestroyExtraBigBallNotification> _destroyExtraBigBall;
    Inject<UpdatedBigBallStateNotification> _bigBallUpdated;
    Inject<ShowKwikBallCanalExtraNotification> _showKwikBall;
    Inject<StopKwikBallInteractionNotification> _kwikBallStopped;
    Inject<lobby::TutorialGoToPageAction> _tutorialGoToPage;

    // Set by the content, in no required order.
    std::vector<Handle<ExtraBallView>> _slots;
    // Empty while nothing is offered. The round's signals may discard it more than once, which
    // Discard allows.
    Handle<ExtraView> _offer;
    Handle<AnimationView> _kwikBallMarker;
    SoundPtr _loop;
    // The pending close of the row, stopped by every change of visibility.
    RoutineHandle _timeout;
};
PLEXO_COMPONENT(CanalExtraMediator);

class CanalExtraInstantiator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("offerPlace", _offerPlace); }

private:
    // The row is created under this component's node, while its offers go under offerPlace, which
    // the content chooses separately.
    void Start() override { _factory.Create(_offerPlace, _prefabs->canalExtra, GetNode()); }

    FromSceneAssetBundles<CanalExtraMediator> _factory;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Handle<Node> _offerPlace;
};
PLEXO_COMPONENT(CanalExtraInstantiator);

}  // namespace plexo::games::videobingo
