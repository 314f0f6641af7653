// Gifts of credits that come in a link.
#include "app/popups/message_popup.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/startup/steps.h"
#include "app/system_actions.h"
#include "engine/ui/button.h"
#include "foundation/error_codes.h"
#include "foundation/zur_parser.h"
#include "lobby/promotions/promotions.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "marketing/marketing_tracker_callbacks.h"
#include "platform/crypto/entropy.h"
#include "platform/text/encoding.h"
#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"
#include "server/session/end_points.h"
#include "server/session/sign_in_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::lobby {
namespace {

/// With what the server told of the balance after the gift.
struct CollectSocialPromoAction : Signal<ToldBalance> {};

struct SocialPromosModel {
    std::string socialPromoKey;
    /// The key waits for the first scene.
    bool redeemPending = false;
};

struct RedeemSocialPromoResponseVo {
    /// The counters that the answer told. The balance is asked for where it is not whole.
    ToldBalance balance;
    /// Empty when the answer did not tell it: the gift is paid all the same, and its popup shows no figure.
    std::optional<Long> prize;
};

struct RedeemSocialPromoResonseDto {
    std::optional<BalanceResponseDto> balance;
    std::optional<Long> prize;

    void Describe(JsonFields& fields) {
        fields("balance", balance);
        fields("prize", prize);
    }
};

/// The server refuses with it a copy of the redeem that paid, and tells what it answered then.
constexpr char kRedeemedBefore[] = "MKT-0013";
constexpr char kRedeemedAlready[] = "MKT-0012";
constexpr char kUnknownPromo[] = "MKT-0010";
constexpr std::string_view kAlreadyDone[] = {kRedeemedBefore};
/// Enough that no two redeems of a player meet.
constexpr std::size_t kRunIdBytes = 16;

struct RedeemSocialPromoRequestVo : RestRequestVo {
    /// It asks again about a run sent before, whose answer may have been lost after the server paid it: a refusal of
    /// it as a repeat is then that run's.
    bool again = false;
};

class RedeemSocialPromoInteractor final
    : public RestInteractor<RedeemSocialPromoRequestVo, RedeemSocialPromoResponseVo> {
public:
    void Interact(const RedeemSocialPromoRequestVo& request) override {
        Send<RedeemSocialPromoResonseDto>(
            request,
            [](const RedeemSocialPromoResonseDto& dto) {
                return RedeemSocialPromoResponseVo{MapBalance(dto.balance), dto.prize};
            },
            // The key's code of a repeat is only ever this run's: the flow shows the gift that it paid, and its
            // collect asks the balance.
            {.alreadyDone = kAlreadyDone, .namesItsRun = request.again, .settlesItsRun = true});
    }
};

/// A failure after which the gift may have been paid all the same, as when the copy that the server ran lost its
/// answer and another was refused for a reason of its own, or the answer could not be read: only the server can tell.
/// The key's own refusals settle it, and so do a silent server, for which the restart is offered, and the codes that
/// the whole application answers.
bool MayHavePaid(const ResponseErrorVo& error) {
    using namespace foundation::ErrorCodes::ServerError;
    const std::string& code = error.serverErrorCode;
    if (!error.mayHaveRun || code == kUnknownPromo || code == kRedeemedAlready || code == kNoConnectionErrorCode) {
        return false;
    }
    return !IsAnsweredByTheApplication(code);
}

const TextId& TextIdOfRefusal(const app::PopUpConfiguration& texts, const ResponseErrorVo& error) {
    if (error.serverErrorCode == kUnknownPromo) {
        Log::Error("{} Social promo doesn't exist.", error.message);
        return texts.socialPromoRedeemExpiredId;
    }
    // The player's own second use of the key. A server that knows no runs refuses it as a repeat, whose answer is read
    // only where a copy went unheard.
    if (error.serverErrorCode == kRedeemedAlready || error.serverErrorCode == kRedeemedBefore) {
        Log::Error("{} Social promo already redeemed", error.message);
        return texts.socialPromoRedeemAlreadyRedeemedId;
    }
    if (error.serverErrorCode == "ERR-0003") Log::Error("{} Request with ilegal parameter", error.message);
    return texts.socialPromoRedeemErrorId;
}

/// What follows a "#" is the link's fragment, never a part of the key that the server knows.
std::string RedeemedKey(const std::string& link) {
    return link.substr(0, link.find('#'));
}

/// Redeems keys and shows what came of each, one at a time and in the order in which they came. A key that is being
/// redeemed or waits already is not redeemed again. One for the links and the first scene alike. A key whose redeem a
/// change of screen cut off waits, first, for the first scene, and what a restart finds held waits for the next start.
class RedeemSocialPromoController final : public Object, public IDisposable {
public:
    using PendingPromoKey = marketing::PendingPromoKey;

    /// After each key's redeem, with the key; also for a key whose redeem was let go, or cut off by a change of screen.
    Event<std::string> OnAnswered;

    /// Redeems the key once those before it are answered.
    void Execute(PendingPromoKey promo) {
        Hold(std::move(promo));
        Next();
    }

    /// Keeps the key, after those before it, until a redeem is asked for.
    void Hold(PendingPromoKey promo) {
        if (_underWay && promo.key == _current.key) {
            return Log::Warning("A social promo's key is not held: it is being redeemed");
        }
        if (Held() >= kMostHeld || std::ranges::find(_waiting, promo.key, &PendingPromoKey::key) != _waiting.end()) {
            return Log::Warning("A social promo's key is not held: {} are held already, or it is one of them", Held());
        }
        _waiting.push_back(std::move(promo));
    }

    /// The key whose answer comes next: the one being redeemed, or the first that waits.
    std::optional<std::string> Upcoming() const {
        if (_underWay) return _current.key;
        if (_waiting.empty()) return std::nullopt;
        return _waiting.front().key;
    }

    /// Redeems the first key that waits, unless one is being redeemed.
    void Next() {
        if (_underWay || _waiting.empty()) return;
        PendingPromoKey next = std::move(_waiting.front());
        _waiting.pop_front();
        Redeem(std::move(next));
    }

private:
    void OnInjected() override { _signedIn->Add(this, &RedeemSocialPromoController::OnSignedInAgain); }

    /// A sign-in in the lobby cut the redeem off and leaves the player there: the keys go on once it has loaded the
    /// account. Anywhere else they wait for the lobby's next opening.
    void OnSignedInAgain() {
        if (!std::exchange(_cutOff, false) || _scenes->GetCurrentScene() != SceneName::SlotsWorld) return;
        Next();
    }

    /// As many as wait for a restart.
    static constexpr std::size_t kMostHeld = marketing::MarketingTrackerCallbacks::kMostPendingPromoKeys;

    std::size_t Held() const { return _waiting.size() + (_underWay ? 1 : 0); }

    /// The project goes, and the callbacks, which outlive it, carry what it held to the next: before the keys of links
    /// opened in a room, which came after.
    void Dispose() override {
        std::deque<PendingPromoKey> held = std::exchange(_waiting, {});
        if (std::exchange(_underWay, false)) held.push_front(_current);
        if (held.empty()) return;
        std::vector<PendingPromoKey> later = std::exchange(_callbacks->pendingPromoKeyToBeRedeemed, {});
        for (PendingPromoKey& promo : held) _callbacks->KeepPendingPromoKey(std::move(promo));
        for (PendingPromoKey& promo : later) _callbacks->KeepPendingPromoKey(std::move(promo));
    }

    void Redeem(PendingPromoKey promo) {
        _underWay = true;
        _cutOff = false;
        _current = std::move(promo);
        if (_current.key.empty()) return Show(_popUps->socialPromoRedeemErrorPopup, _popUps->socialPromoRedeemErrorId);
        // A run sent before, whose answer never came, is asked about again: the server may have paid it.
        if (!_current.run.empty()) return Send(_current.key, _current.run, true);
        // The same for every copy, and new for each redeem: a server that knows it tells a copy sent again of this one
        // from the player's next use of the key. One that does not ignores it.
        _current.run = HexEncode(_entropy->Bytes(kRunIdBytes));
        Send(_current.key, _current.run, false);
    }

    void Send(const std::string& key, const std::string& run, bool again) {
        const std::string& url = _endPoints->Common().socialPromoRedeem;
        const std::string withRun = url + (url.find('?') == std::string::npos ? "?" : "&") + "runId={PARAM}";
        _redeem.Call(
            this, {{HttpRequestMethod::Get, withRun, {key, run}}, again},
            [this](const RedeemSocialPromoResponseVo& gift) { ShowGift(gift); },
            [this, key, run, again](const ResponseErrorVo& error) { OnFailed(error, key, run, again); },
            [this](AbortReason reason) { OnAborted(reason); });
    }

    void OnAborted(AbortReason reason) {
        if (reason != AbortReason::Leaving) return Answered();
        // The screen is left, and the server may have paid the gift all the same: the key is asked about again, first,
        // where the game next redeems them, and so are those after it, in turn.
        _waiting.push_front(_current);
        _underWay = false;
        _cutOff = true;
        _model->redeemPending = true;
        OnAnswered.Fire(_current.key);
    }

    void OnFailed(const ResponseErrorVo& error, const std::string& key, const std::string& run, bool again) {
        // The server paid this run and did not tell what it answered: the gift is the player's, shown without its
        // figure as when an answer tells nothing, and the balance that its collect asks for counts it in.
        if (error.ranUntold || (again && error.serverErrorCode == kRedeemedBefore)) {
            return ShowGift(RedeemSocialPromoResponseVo{});
        }
        // Asked about the same run, the server pays it now, tells what it paid, or refuses it for what it is.
        if (!again && MayHavePaid(error)) return Send(key, run, true);
        // A refusal may answer a copy sent again after the server had paid the first.
        _askBalance->Fire();
        Show(_popUps->socialPromoRedeemErrorPopup, TextIdOfRefusal(*_popUps, error));
    }

    void ShowGift(const RedeemSocialPromoResponseVo& gift) {
        Log::Info("Show Social Promo redeem popup prize {}",
                  gift.prize ? std::to_string(*gift.prize) : std::string("untold"));
        Show(_popUps->socialPromoRedeemPopup, gift);
    }

    void Show(std::string popup, Poco payload) {
        _popups->OpenDynamicObject({.prefabUrl = std::move(popup),
                                    .moduleType = ModuleType::CommonApplication,
                                    .dynamicType = _popups->PriorizedUnlessBlocked(),
                                    .options = DynamicObjectsConfiguration::kRedeemSocialPromo,
                                    .poco = std::move(payload),
                                    .sortingLayer = _popUps->popupSortingLayer});
        Answered();
    }

    void Answered() {
        _model->redeemPending = false;
        _underWay = false;
        OnAnswered.Fire(_current.key);
        Next();
    }

    Inject<SocialPromosModel> _model;
    Inject<IEndPointsModel> _endPoints;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<platform::IEntropy> _entropy;
    Inject<marketing::MarketingTrackerCallbacks> _callbacks;
    Inject<IScenesManager> _scenes;
    Inject<server::SignedInAgainNotification> _signedIn;
    RedeemSocialPromoInteractor _redeem;
    bool _underWay = false;
    /// The last redeem was cut off by a change of screen or a sign-in.
    bool _cutOff = false;
    /// The key being redeemed, or the last one, with its run, through every copy and the question about its run.
    PendingPromoKey _current;
    /// The keys that came while one was being redeemed, in the order in which they came, and a key whose redeem was
    /// cut off, first, with its run.
    std::deque<PendingPromoKey> _waiting;
};

class SocialPromoCallbackController final : public Object, public IInitializable, public IDisposable {
    void Initialize() override {
        Log::Info("Initialize");
        _promoReceived->OnEnded.Add(this, [this](const marketing::SocialPromoKeyResponseVo& promo) {
            OnSocialPromoReceived({promo.promoKey});
        });
        _promoReceived->OnError.Add(
            this, [](const ResponseErrorVo& error) { Log::Error("OnSocialPromoError {}", error.message); });
        // Each key that waits takes its turn, in the order in which they came.
        for (const marketing::PendingPromoKey& promo : std::vector(_callbacks->pendingPromoKeyToBeRedeemed)) {
            OnSocialPromoReceived(promo);
        }
    }

    void Dispose() override {
        Log::Info("Dispose");
        _promoReceived->OnEnded.RemoveAll(this);
        _promoReceived->OnError.RemoveAll(this);
    }

    void OnSocialPromoReceived(const marketing::PendingPromoKey& promo) {
        using enum SceneName;
        Log::Info("OnSocialPromoReceived {}", promo.key);
        if (promo.key.empty()) return Log::Error("Empty socialpromoKey");

        const SceneName scene = _scenes->GetCurrentScene();
        const bool starting = scene == Splash || scene == LoaderPlexo;
        if (!starting && scene != Transition && scene != SlotsWorld) {
            // Each key handed before the restart waits for it, after those before it: the restart is one.
            _callbacks->KeepPendingPromoKey(promo);
            _routines->StartCoroutine(this, RestartInAFrame());
            return;
        }

        _model->socialPromoKey = promo.key;
        std::erase_if(_callbacks->pendingPromoKeyToBeRedeemed,
                      [&](const marketing::PendingPromoKey& pending) { return pending.key == promo.key; });
        // Each key that comes as the game starts waits for the first scene, in turn.
        marketing::PendingPromoKey redeemed{RedeemedKey(promo.key), promo.run};
        if (starting || _user->BearerToken().empty()) {
            _model->redeemPending = true;
            _redeem->Hold(std::move(redeemed));
        } else {
            _redeem->Execute(std::move(redeemed));
        }
    }

    Routine RestartInAFrame() {
        co_await Wait::NextFrame();
        _restart->Fire();
    }

    Inject<marketing::MarketingSocialPromoReceivedInteractor> _promoReceived;
    Inject<marketing::MarketingTrackerCallbacks> _callbacks;
    Inject<SocialPromosModel> _model;
    Inject<IScenesManager> _scenes;
    Inject<IUserModel> _user;
    Inject<ICoroutineManager> _routines;
    Inject<RestartAppAction> _restart;
    Inject<RedeemSocialPromoController> _redeem;
};

/// Ends well even when the key is refused, once the first of the keys held for it is answered: a link's key redeemed
/// meanwhile does not end it, and one of them that was being redeemed already ends it with its answer.
class RedeemSocialPromoOnFirstSceneController final : public SequentialController<> {
    void OnInjected() override {
        _redeem->OnAnswered.Add(this, [this](const std::string& key) {
            if (!_asked || key != *_asked) return;
            _asked.reset();
            EndedHandler();
        });
    }

    void Execute() override {
        _asked = _model->redeemPending ? _redeem->Upcoming() : std::nullopt;
        if (!_asked) {
            _model->redeemPending = false;
            return EndedHandler();
        }
        _redeem->Next();
    }

    Inject<SocialPromosModel> _model;
    Inject<RedeemSocialPromoController> _redeem;
    std::optional<std::string> _asked;
};

class CollectSocialPromoController final : public Object {
public:
    void Execute(const ToldBalance& balance) {
        // Where the redeem's answer told it: one told since by a later copy holds the gift already.
        if (balance.credits) _user->StoreAt(balance.at, [&] { _user->SetCreditsWithAnimation(*balance.credits); });
        if (!balance.IsWhole()) _askBalance->Fire();
    }

private:
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
};

class RedeemSocialPromoPopup final : public DynamicPopup {
public:
    void Describe(Fields& fields) override {
        DynamicPopup::Describe(fields);
        fields.Required("creditsWon", _creditsWonText);
        fields.Required("prize", _prize);
        fields.Required("untold", _untold);
    }

private:
    const RedeemSocialPromoResponseVo& Gift() const { return GetPoco<RedeemSocialPromoResponseVo>(); }

    void OnConstructed() override {
        // A figure that the server did not tell is not shown as 0: the gift is there, and the balance tells.
        _prize->SetActive(Gift().prize.has_value());
        _untold->SetActive(!Gift().prize);
        if (Gift().prize)
            _zur->SetFormattedText(*_creditsWonText, *Gift().prize, _zur->Types().common.socialPromo.prize);
    }

    void OnClosePopup() override {
        _collect->Fire(Gift().balance);
        ClosePopup();
    }

    Inject<ZurParser> _zur;
    Inject<CollectSocialPromoAction> _collect;
    Handle<Text> _creditsWonText;
    /// The figure's frame, and what stands in its place when the server did not tell it.
    Handle<Node> _prize;
    Handle<Node> _untold;
};
PLEXO_COMPONENT(RedeemSocialPromoPopup);

class RedeemSocialPromoErrorPopup final : public MessagePopup {
    void OnConstructed() override { Translate(_message, GetPoco<std::string>()); }
};
PLEXO_COMPONENT(RedeemSocialPromoErrorPopup);

}  // namespace

void BindSocialPromos(Container& container) {
    container.BindValue(SocialPromosModel());
    container.Bind<RedeemSocialPromoController>();
    container.Bind<SocialPromoCallbackController>();
    BindStep<RedeemSocialPromoOnFirstSceneController>(container, FirstSceneStep::RedeemSocialPromoOnFirstScene);
    container.BindHandler<CollectSocialPromoAction, CollectSocialPromoController>();
}

}  // namespace plexo::lobby
