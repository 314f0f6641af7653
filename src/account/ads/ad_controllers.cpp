// Preparing an ad, and playing and redeeming it, for the lobby and for the shop.
#include <atomic>

#include "account/ads/ad_interactors.h"
#include "account/ads/ad_mob_configuration.h"
#include "account/ads/ad_mob_model_impl.h"
#include "app/configuration/deployment_settings.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_signals.h"
#include "app/sequences/sequence.h"
#include "app/startup/steps.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/scene/installer.h"
#include "foundation/main_thread_dispatcher.h"
#include "platform/base/numbers.h"
#include "rewards/bar/bar_signals.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::account {
namespace {

using ReportErrorExceptionTypes::kAdMobError;

class AdStep : public SequentialController<> {
protected:
    void Report(const ResponseErrorVo& error) { _report->Fire({kAdMobError, error.message}); }
    void ReportAndFail(const ResponseErrorVo& error) {
        Report(error);
        ErrorHandler(error);
    }
    void FailAsAborted() { ErrorHandler({.message = "[AdMob] The request was aborted"}); }
    /// For a step that only looks for an ad: one left with its screen ends quietly, and the next screen looks again.
    void FailUnlessLeft(AbortReason reason) {
        if (reason == AbortReason::Stopped) FailAsAborted();
    }

    /// Hands the first event of a load or a showing over to the game's thread, and drops those that follow.
    template <class Step>
    IRewardedAds::Listener FirstEventTo(Step* step, void (Step::*handler)(const AdEvent&)) const {
        return [step, handler, queue = _dispatcher->Instance(),
                heard = std::make_shared<std::atomic_flag>()](const AdEvent& event) {
            if (!heard->test_and_set()) queue->Enqueue([step, handler, event] { (step->*handler)(event); });
        };
    }

    Inject<AdMobModel> _model;
    Inject<AdMobConfiguration> _configuration;
    Inject<IEndPointsModel> _endPoints;

private:
    Inject<MainThreadDispatcher> _dispatcher;
    Inject<DoAnErrorReportSignal> _report;
};

class InitAdMobController final : public AdStep {
    void Execute() override {
        if (!_configuration->isActive) {
            Log::Info("[AdMob] Is not activated");
            return EndedHandler();
        }
        Log::Info("[AdMob] Initializing admob with appid: {}", _configuration->appId);
        if (_configuration->appId.empty()) {
            Log::Error("Init AdMob failed!");
            return EndedHandler();
        }
        _start.Call(
            this, _configuration->appId, [this] { EndedHandler(); }, &InitAdMobController::ReportAndFail,
            &InitAdMobController::ReportAndFail);
    }

    InitAdMobInteractor _start;
};

class GetAdMobConfigController final : public AdStep {
    void Execute() override {
        _getConfig.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().getAdsConfig},
            [this](Int requiredLevel) {
                _model->requiredLevel = requiredLevel;
                EndedHandler();
            },
            &GetAdMobConfigController::ReportAndFail, &GetAdMobConfigController::ReportAndFail);
    }

    GetAdMobConfigInteractor _getConfig;
};

// The next two serve both request sequences. One that finds its request under way shares the answer.

class GetMillisToNextAdController final : public AdStep {
    void Execute() override {
        if (_getWait.IsBusy()) return;
        _getWait.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().millisToNextAdMob},
            [this](Long milliseconds) {
                Log::Info("[AdMob] Milliseconds to next ad: {})", milliseconds);
                _model->SetWait(milliseconds);
                _model->NotifyIfAdIsAvailable(AdEntry::GameBar);
                EndedHandler();
            },
            [this](const ResponseErrorVo& error) {
                Report(error);
                EndedHandler();
            },
            &GetMillisToNextAdController::FailUnlessLeft);
    }

    GetMillisToNextAdInteractor _getWait;
};

class GetAdPrizeController final : public AdStep {
    void Execute() override {
        if (_getPrize.IsBusy()) return;
        _getPrize.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().getAdPrize},
            [this](Long prize) {
                _model->adReward = prize;
                EndedHandler();
            },
            &GetAdPrizeController::ReportAndFail, &GetAdPrizeController::FailUnlessLeft);
    }

    GetAdPrizeInteractor _getPrize;
};

template <AdEntry kEntry>
class RequestAdController final : public AdStep {
    void Execute() override {
        if (_model->isAdLoaded) {
            Log::Info("[AdMob] Ad is already loaded!");
            return Announce();
        }
        const std::string& unit = _configuration->AdUnitId();
        if (unit.empty()) return ReportAndFail({.message = "Ad unit ID missing!"});
        Log::Info("[AdMob] Requesting ad with adunit id: {}", unit);
        _ads->Load(unit, FirstEventTo(this, &RequestAdController::OnLoadEnded));
    }

    void OnLoadEnded(const AdEvent& event) {
        _model->isAdLoaded = event.kind == AdEvent::Kind::Loaded;
        if (!_model->isAdLoaded) return ReportAndFail({.message = "[AdMob] Ad failed to load: " + event.message});
        Log::Info("[AdMob] Ad loaded: {}", event.message);
        Announce();
    }

    void Announce() {
        _model->NotifyIfAdIsAvailable(kEntry);
        EndedHandler();
    }

    Inject<IRewardedAds> _ads;
};

template <AdEntry kEntry>
class RequestAdSequence final : public Sequence {
    void Configure() override {
        if (!_configuration->isActive) return;
        Log::Info("Init request ad sequence");
        if (_user->Level() < _model->RequiredLevel()) return Log::Info("[AdMob] User hasn't enough level to see ads!!");
        StartsWith<GetMillisToNextAdController>();
        Next<GetAdPrizeController>();
        Next<RequestAdController<kEntry>>();
    }

    void EndedHandler() override { Log::Info("RequestAdSequence completed"); }

    void ErrorHandler(const ResponseErrorVo& error) override {
        _report->Fire({kAdMobError, error.message});
        Log::Error("{}", error.message);
    }

    Inject<IUserModel> _user;
    Inject<IAdMobModel> _model;
    Inject<AdMobConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
};

class OpenAdController final : public AdStep {
    void Execute() override {
        _start.Call(
            this,
            {{HttpRequestMethod::Post, _endPoints->Common().startDisplayAd},
             _configuration->appId,
             _configuration->AdUnitId()},
            [this](const std::string& adKey) {
                _model->adKey = adKey;
                _ads->Show(FirstEventTo(this, &OpenAdController::OnVideoEnded));
            },
            &OpenAdController::ReportAndFail, &OpenAdController::FailAsAborted);
    }

    void OnVideoEnded(const AdEvent& event) {
        _model->isAdLoaded = false;
        switch (event.kind) {
            case AdEvent::Kind::Rewarded: return EndedHandler();
            case AdEvent::Kind::Closed: return ErrorHandler({.message = "The ad was closed before get the reward"});
            default: return ReportAndFail({.message = "[AdMob] Ad failed to show: " + event.message});
        }
    }

    Inject<IRewardedAds> _ads;
    OpenAdInteractor _start;
};

template <AdEntry kEntry>
class RedeemAdController final : public AdStep {
    void Execute() override {
        _sentBefore = _requests->LastSent();
        _shownAsSent = ShownWithDraws();
        _redeem.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().redeemAd, {_model->adKey}},
            &RedeemAdController::OnRedeemed,
            [this](const ResponseErrorVo& error) {
                if (error.ranUntold) return AskWhetherPaid(error);
                // A copy whose answer was lost may have been paid all the same: the bar takes what the server holds.
                if (error.mayHaveRun) _askBalance->Fire();
                ErrorHandler(error);
            },
            &RedeemAdController::FailAsAborted);
    }

    void OnRedeemed(const RedeemAdResponseVo& answer) {
        _model->SetWait(answer.millisToSeeNext);
        Pay(answer);
    }

    /// A copy went unheard, and the one sent again was refused as a repeat without a word of what was paid: the server
    /// ran the copy unheard, or it never reached the server and the key was refused for what it is, one no longer to
    /// be redeemed. Only the credits that the server holds tell which; the road leaves that question to this flow.
    /// The next ad asks for its wait.
    void AskWhetherPaid(const ResponseErrorVo& error) {
        const std::optional<Long> shown = ShownWithDraws();
        _askDetail.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
            [this, error, shown](const userzone::UserDetailDataResponseVo& detail) {
                OnAsked(detail.balance, shown, error);
            },
            [this, error] { NotPaid(error); }, &RedeemAdController::FailAsAborted);
    }

    /// Credits that hold the prize on offer over `shown`, what was shown as the repeat was refused with the draws still
    /// to be collected, are the prize paid, counted up as the popup closes; any others, a refusal. A balance told since
    /// the redeem went out holds the prize already if it was paid, so the credits asked are then read against what was
    /// shown as the redeem went out: where what told it says what it added (an event's draw), they must hold that as
    /// well, whether or not the server ran the redeem before. Where it does not (an answer, which does not tell what
    /// its request or anything untold granted, or a push that did not say), that may be all that the credits asked hold
    /// over them, and they are taken as any balance asked, with no prize.
    void OnAsked(const ToldBalance& told, std::optional<Long> shown, const ResponseErrorVo& error) {
        const Long prize = std::max<Long>(_model->adReward.value_or(0), 1);
        const std::optional<Long> answered = _user->CreditsAnswered();
        const std::optional<BalanceOrder> push = _user->LastPushHeard();
        if ((push && push->copy > _sentBefore) || (answered && *answered > _sentBefore)) {
            const std::optional<Long> drawn = _user->GrantedByPushesSince(_sentBefore);
            shown = drawn && _shownAsSent ? std::optional(CheckedAdd(*_shownAsSent, *drawn)) : std::nullopt;
        }
        if (!told.credits || !shown || *told.credits < CheckedAdd(*shown, prize)) {
            return NotPaid(error, told);
        }
        if (told.tickets) _user->SetTickets(*told.tickets);
        if (told.vips) _user->SetVips(*told.vips);
        Pay({.balance = told});
    }

    /// The credits shown and what the pushes whose balance they do not hold yet added, taken together: a draw collected
    /// in between moves its prize from one to the other. None where one of those pushes did not say.
    std::optional<Long> ShownWithDraws() const {
        const std::optional<Long> pending = _user->GrantedByPushesNotHeld();
        if (!pending || _user->Credits() < 0) return std::nullopt;
        return CheckedAdd(_user->Credits(), *pending);
    }

    /// The offer ends as after any refusal, and the bar takes what the server holds: the balance asked, or else that
    /// which is asked now.
    void NotPaid(const ResponseErrorVo& error, const std::optional<ToldBalance>& asked = std::nullopt) {
        asked ? _takeBalance->Fire(*asked) : _askBalance->Fire();
        ErrorHandler(error);
    }

    /// In the lobby the credits count up when the popup closes. What the server did not tell is asked for.
    void Pay(const RedeemAdResponseVo& answer) {
        if (kInShop && answer.balance.credits) _user->SetCredits(*answer.balance.credits);
        if (kInShop && !answer.balance.IsWhole()) _askBalance->Fire();
        ShowPrize(answer);
    }

    /// An answer that does not tell the prize paid the one on offer. Where the game knows neither, no popup shows a
    /// figure: the bar takes what the server holds.
    void ShowPrize(RedeemAdResponseVo answer) {
        if (!answer.prize) answer.prize = _model->adReward;
        if (!answer.prize) {
            if (!kInShop && answer.balance.credits) _countUp->Fire(*answer.balance.credits);
            if (!kInShop && !answer.balance.IsWhole()) _askBalance->Fire();
            return EndedHandler();
        }
        _openPopup->Fire(
            {.prefabUrl = kInShop ? _configuration->adMobPrizeShopPopupPrefab : _configuration->adMobPrizePopupPrefab,
             .moduleType = ModuleType::AdMob,
             .dynamicType = DynamicObjectType::Priorized,
             .options = DynamicObjectsConfiguration::kRedeemAdMob,
             .poco = answer,
             .sortingLayer = _popUps->popupSortingLayer});
        EndedHandler();
    }

    static constexpr bool kInShop = kEntry == AdEntry::Shop;

    Inject<IUserModel> _user;
    Inject<IRestServiceManager> _requests;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<TakeUserBalanceAction> _takeBalance;
    Inject<rewards::SetUserCreditsWithAnimationAction> _countUp;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<app::PopUpConfiguration> _popUps;
    RedeemAdInteractor _redeem;
    userzone::GetUserDetailDataInteractor _askDetail;
    /// The last copy sent before the redeem's first: a balance told after it may hold what the redeem paid.
    Long _sentBefore = 0;
    /// What ShownWithDraws gave as the redeem went out.
    std::optional<Long> _shownAsSent;
};

template <AdEntry kEntry>
class OpenAndRedeemAdSequence final : public Sequence {
    void Configure() override {
        if (!_configuration->isActive) return;
        _disableUi->Fire(true);
        StartsWith<OpenAdController>();
        Next<RedeemAdController<kEntry>>();
    }

    void EndedHandler() override {
        Log::Info("OpenAndRedeemAdSequence completed");
        CloseOffer();
    }

    void ErrorHandler(const ResponseErrorVo& error) override {
        Log::Error("{}", error.message);
        CloseOffer();
    }

    void CloseOffer() {
        _model->ResetModel();
        _model->NotifyAdClosed(kEntry);
        _enableUi->Fire();
    }

    Inject<AdMobModel> _model;
    Inject<AdMobConfiguration> _configuration;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
};

class CheckIfAdIsAvailableController final : public Object {
public:
    void Execute() { _model->NotifyIfAdIsAvailable(AdEntry::GameBar); }

private:
    Inject<AdMobModel> _model;
};

class CloseAdController final : public Object {
public:
    void Execute() { _model->NotifyAdClosed(AdEntry::GameBar); }

private:
    Inject<AdMobModel> _model;
};

class DestroyAdAnimationImmediatelyController final : public Object {
public:
    void Execute() { _model->DestroyAdAnimation(); }

private:
    Inject<AdMobModel> _model;
};

}  // namespace

void AdMobConfiguration::Describe(Fields& fields) {
    fields.Optional("adMobPrizePopupPrefab", adMobPrizePopupPrefab);
    fields.Optional("adMobPrizeShopPopupPrefab", adMobPrizeShopPopupPrefab);
    fields.Optional("adMobAnimationPrefab", adMobAnimationPrefab);
    fields.Required("adMobAnimationSortingLayer", adMobAnimationSortingLayer);
    fields.Required("admobIn", admobIn);
    fields.Required("admobLoop", admobLoop);
    fields.Required("admobOut", admobOut);
    fields.Required("admobPopup", admobPopup);
}

namespace {

std::shared_ptr<AdMobConfiguration> Deployed(AdMobConfiguration configuration, Container& project) {
    const DeploymentSettings& settings = project.Resolve<DeploymentSettings>();
    const Json& ads = settings.services.At("ads");
    configuration.environment = settings.environment.environment;
    configuration.isActive = ads.At("isActive").AsBool();
    configuration.appId = ads.At("appId").AsString();
    configuration.productionAdUnitId = ads.At("adUnitId").AsString();
    configuration.testAdUnitId = ads.At("testAdUnitId").AsString();
    return std::make_shared<AdMobConfiguration>(std::move(configuration));
}

class AdMobInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        container.BindMethod<AdMobConfiguration>(
            [configuration = _configuration](Container& project) { return Deployed(configuration, project); });
        container.Bind<AdMobModel, IAdMobModel>();
        BindStep<InitAdMobController>(container, StartupStep::InitAdMob);
        BindStep<GetAdMobConfigController>(container, StartupStep::GetAdMobConfig);

        container.Bind<GetMillisToNextAdController>();
        container.Bind<GetAdPrizeController>();
        container.Bind<OpenAdController>();
        BindEntry<AdEntry::GameBar, RequestAdAction, OpenAdAction>(container);
        BindEntry<AdEntry::Shop, RequestAdShopAction, OpenAdShopAction>(container);
        container.BindHandler<CheckAdAvailabilityAction, CheckIfAdIsAvailableController>();
        container.BindHandler<CloseAdAction, CloseAdController>();
        container.BindHandler<DestroyAdAnimationImmediatelyAction, DestroyAdAnimationImmediatelyController>();
    }

    template <AdEntry kEntry, class RequestAction, class OpenAction>
    static void BindEntry(Container& container) {
        container.Bind<RequestAdController<kEntry>>();
        container.Bind<RedeemAdController<kEntry>>();
        container.BindHandler<RequestAction, RequestAdSequence<kEntry>>();
        container.BindHandler<OpenAction, OpenAndRedeemAdSequence<kEntry>>();
    }

    AdMobConfiguration _configuration;
};
PLEXO_COMPONENT(AdMobInstaller);

}  // namespace
}  // namespace plexo::account
