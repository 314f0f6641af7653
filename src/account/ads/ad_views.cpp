// The offers in the lobby and the shop, and the prize popups. Their templates come on demand.
#include "account/ads/ad_interactors.h"
#include "account/ads/ad_mob_configuration.h"
#include "account/ads/ad_signals.h"
#include "app/popups/dynamic_game_object.h"
#include "app/ui/base_buttons.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/zur_parser.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/sound/sound.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "shop/shop_signals.h"

namespace plexo::account {
namespace {

/// Offers an ad in the place of the four-hour bonus, while that is not ready.
class AdMobDirEvaMediator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("discoBall", _discoBall); }

private:
    // The chain runs through signals: the scene is entered, the bonus is asked about, a "not
    // ready" answer requests an ad, and the ad's announcement brings Offer. Each link checks for
    // itself whether it may go on, since the signals can also be fired by others.
    void Awake() override {
        _sceneEntered->Add(this, [this] {
            if (HasPackages()) _askBonus->Fire();
        });
        _bonusAnswer->Add(this, [this](Bool isReady) {
            if (!isReady && HasPackages()) _requestAd->Fire();
        });
        _adAvailable->Add(this, &AdMobDirEvaMediator::Offer);
        // The next ad is requested as soon as one is over, but not while the disco ball is active,
        // because Offer would turn it down anyway.
        _adClosed->Add(this, [this] {
            if (!_discoBall->IsActiveSelf()) _requestAd->Fire();
        });
        // The bonus takes its place back: an offer still standing there is closed at once, without
        // its going-out clip.
        _bonusReady->Add(this, &AdMobDirEvaMediator::DestroyAnimationObjectIfExists);
        _destroyAnimation->Add(this, &AdMobDirEvaMediator::DestroyAnimationObjectIfExists);
    }

    // The offer's template belongs to the module AdMob and cannot be created before the module's
    // packages are on the device.
    bool HasPackages() const { return _downloads->AreDependenciesDownloaded(ModuleType::AdMob); }

    void Offer(Long prize) {
        Log::Info("[AdMob] ad is available notification recieved");
        // Announcements can come more than once, and the place may have been taken since the
        // request. An offer that is still standing is kept and not doubled, so it goes on showing
        // the prize it was created with.
        if (!HasPackages() || _discoBall->IsActiveSelf() || _animationObject) return;
        Log::Info("[AdMob] instantiate gambar animation");
        // The prize travels as the object's data and is read back with GetPoco<Long>, so both ends
        // have to keep the type Long. The new object hangs under this component's node.
        _animationObject = _creator->Create(
            SystemPopupCreatorData(_configuration->adMobAnimationPrefab, prize, ModuleType::AdMob,
                                   static_cast<SortingLayer>(_configuration->adMobAnimationSortingLayer)),
            &GetNode());
    }

    void DestroyAnimationObjectIfExists() {
        // Nothing here clears the handle: Offer can create another object only once the handle of
        // the closed one tests false.
        if (_animationObject) _animationObject->Close();
    }

    Inject<IAbDownloadManager> _downloads;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<AdMobConfiguration> _configuration;
    Inject<RequestAdAction> _requestAd;
    Inject<AdIsAvailableNotification> _adAvailable;
    Inject<AdClosedNotification> _adClosed;
    Inject<DestroyAdAnimationImmediatelyNotification> _destroyAnimation;
    Inject<TransitionSceneFullyUnloadedNotification> _sceneEntered;
    Inject<rewards::GetBono4HIsActiveAction> _askBonus;
    Inject<rewards::Bono4HIsActiveNotification> _bonusAnswer;
    Inject<rewards::ShowBono4HButtonNotification> _bonusReady;
    // While this node is active the place is taken and no ad is offered.
    Handle<Node> _discoBall;
    Handle<DynamicGameObject> _animationObject;
};
PLEXO_COMPONENT(AdMobDirEvaMediator);

// Its life follows the animator: exposed methods play the sounds of the coming in, the loop and
// the going out, and the last one closes the object. A click on the button cuts this short.
class AdMobDirEvaAnimationView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("button", _button);
        fields.Required("prize", _prizeText);
    }

    // These strings are the names by which the methods are called from outside the code, so a
    // renamed string breaks its caller without a compile error. "EndAnimation" leads straight to
    // Close.
    void Expose(Methods& methods) override {
        methods.Add("StartAnimation", this, &AdMobDirEvaAnimationView::StartAnimation);
        methods.Add("LoopAnimation", this, &AdMobDirEvaAnimationView::LoopAnimation);
        methods.Add("OutAnimation", this, &AdMobDirEvaAnimationView::OutAnimation);
        methods.Add("EndAnimation", this, &AdMobDirEvaAnimationView::Close);
    }

private:
    void OnConstructed() override {
        _zur->SetFormattedText(*_prizeText, GetPoco<Long>(), TextType::Small);
        // The click does not go through Leave: the offer disappears at once instead of playing its
        // way out while the ad opens.
        _button->OnClick.Add(this, [this] {
            _openAd->Fire();
            Close();
        });
        _adClosed->Add(this, &AdMobDirEvaAnimationView::Leave);
        _bonusAnswer->Add(this, &AdMobDirEvaAnimationView::Leave);
    }

    // It only sets the animator's trigger. The object stays until the exposed method of the same
    // name, which is Close, is called.
    void Leave() { _animator->SetTrigger("EndAnimation"); }

    void StartAnimation() { _sounds->PlayOnce(_configuration->admobIn); }
    void LoopAnimation() {
        // The method may be called on each round of the loop, but the sound starts once: the first
        // call finds false, stores true and plays, and the second and third find true and stay
        // silent.
        if (!std::exchange(_loopSoundPlayed, true)) _sounds->PlayOnce(_configuration->admobLoop);
    }
    void OutAnimation() { _sounds->PlayOnce(_configuration->admobOut); }

    Inject<AdMobConfiguration> _configuration;
    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Inject<OpenAdAction> _openAd;
    Inject<AdClosedNotification> _adClosed;
    Inject<rewards::Bono4HIsActiveNotification> _bonusAnswer;
    Handle<Animator> _animator;
    Handle<Button> _button;
    Handle<Text> _prizeText;
    bool _loopSoundPlayed = false;
};
PLEXO_COMPONENT(AdMobDirEvaAnimationView);

// Shows the prize of a redeemed ad. The credits are left alone while it is open and are brought up
// to date in OnDeInstanciated, through a virtual method that lets the shop's popup do it
// differently.
class AdMobPrizePopUpView : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("popUpCloseButton", _popUpCloseButton);
        fields.Required("won", _wonText);
    }

    void Expose(Methods& methods) override { methods.Add("ClosePopUp", this, &AdMobPrizePopUpView::ClosePopup); }

private:
    // The two checks are independent: an answer that told the credits but not the whole balance
    // starts the count-up and also asks for the rest.
    virtual void UpdateCreditsWithAnimation() {
        const ToldBalance& balance = GetPoco<RedeemAdResponseVo>().balance;
        // Where the redeem's answer told it: one told since by a later copy holds the prize already.
        if (balance.credits) _user->StoreAt(balance.at, [&] { _countUp->Fire(*balance.credits); });
        // The server paid without telling all that it holds now, and is asked.
        if (!balance.IsWhole()) _askBalance->Fire();
    }

    // The popup's data has to be a RedeemAdResponseVo with a prize in it: value() throws
    // std::bad_optional_access on an empty one, before the sound is played.
    void OnConstructed() override {
        // Only a prize that is known is shown.
        _zur->SetFormattedText(*_wonText, GetPoco<RedeemAdResponseVo>().prize.value(), TextType::Medium);
        _sounds->PlayOnce(_configuration->admobPopup);
    }

    void OnInstanciated() override {
        _popUpCloseButton->OnButtonPressed.Add(this, &AdMobPrizePopUpView::CloseButtonButtonPressed);
    }
    // It leaves as its exit clip ends.
    void CloseButtonButtonPressed() { _animator->SetTrigger("Exit"); }
    void OnDeInstanciated() override { UpdateCreditsWithAnimation(); }

    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Inject<AdMobConfiguration> _configuration;
    Inject<rewards::SetUserCreditsWithAnimationAction> _countUp;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<IUserModel> _user;
    Handle<Animator> _animator;
    Handle<BaseButtonMonobehaviour> _popUpCloseButton;
    Handle<Text> _wonText;
};
PLEXO_COMPONENT(AdMobPrizePopUpView);

class AdMobShopPrizePopUpView final : public AdMobPrizePopUpView {
    // Replaces the base's work completely: no balance is stored or asked for here, and the shop's
    // collect animation is started instead.
    void UpdateCreditsWithAnimation() override { _showCollect->Fire(); }

    Inject<shop::ShowCollectCreditsShopAnimationAction> _showCollect;
};
PLEXO_COMPONENT(AdMobShopPrizePopUpView);

// Goes round in a circle: it requests an ad, shows the button when one is announced, hides it on a
// click, and requests the next when the ad is over.
class AdMobShopView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("empty", _emptyObject);
        fields.Required("button", _button);
        fields.Required("credits", _creditsText);
    }

private:
    void Start() override {
        _adAvailable->Add(this, [this](Long prize) {
            _zur->SetFormattedText(*_creditsText, prize, TextType::Small);
            ShowOffer(true);
        });
        _adClosed->Add(this, &AdMobShopView::RequestAd);
        // The offer is hidden before the ad is opened. If the handlers ran at once and ended in a
        // new announcement, hiding afterwards would wipe out the new offer.
        _button->OnClick.Add(this, [this] {
            ShowOffer(false);
            _openAd->Fire();
        });
        // Comes last, since the answer may arrive during the call and would be missed if the
        // listeners were not yet added.
        RequestAd();
    }

    void RequestAd() {
        if (_downloads->AreDependenciesDownloaded(ModuleType::AdMob)) _requestAd->Fire();
    }

    // Keeps the button and the empty object opposite: one of them is active, never both.
    void ShowOffer(bool offered) {
        _emptyObject->SetActive(!offered);
        _button->GetNode().SetActive(offered);
    }

    Inject<ZurParser> _zur;
    Inject<IAbDownloadManager> _downloads;
    Inject<RequestAdShopAction> _requestAd;
    Inject<OpenAdShopAction> _openAd;
    Inject<AdShopIsAvailableNotification> _adAvailable;
    Inject<AdShopClosedNotification> _adClosed;
    Handle<Node> _emptyObject;
    Handle<Button> _button;
    Handle<Text> _creditsText;
};
PLEXO_COMPONENT(AdMobShopView);

/// Has the clapper board make its entrance each time it is shown.
class RestartAdMobClapperBoardAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("intro", _intro);
        fields.Required("loop", _loop);
    }

private:
    void OnEnable() override {
        // The two clips run on separate skeletons: this one repeats, while the entrance below is
        // played once, as their last arguments say.
        _loop->SetAnimation(1, "CICLO", true);
        _intro->SetAnimation(0, "APARECE", false);
    }

    Handle<SkeletonAnimation> _intro;
    Handle<SkeletonAnimation> _loop;
};
PLEXO_COMPONENT(RestartAdMobClapperBoardAnimation);

}  // namespace
}  // namespace plexo::account
