#include "rewards/moffi/presentation/moffi_bonus.h"

#include <algorithm>
#include <deque>

#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "foundation/error_report.h"
#include "foundation/global_constants.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "lobby/tutorials/tutorial_model.h"
#include "platform/base/numbers.h"
#include "rewards/moffi/presentation/moffi_bonus_configuration.h"
#include "server/rest/rest_interactor.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "server/storage/local_storage.h"

namespace plexo::rewards {
namespace {

constexpr auto& kMoffiAddSeen = GlobalConstants::PlayerPrefsKeys::kMoffiAddSeen;

/// Lives in each scene where the mascot may appear.
class ShowMoffiBonusMessageBrokerController final : public Object, public IInitializable {
public:
    void Execute(const push::MessageBrokerResponseVo& message) {
        if (IsInABingoBonus()) return;
        if (_tutorial->IsActive() || message.info.IsNull()) return _acknowledge->Fire(FastToString(message.type));

        // An offer that does not say its prize is dropped as one without its data: a missing prize is not one of 0.
        const auto info = message.GetData<push::ShowMoffiBonusMessageBrokerInfo>();
        if (!info.prizeForUser) return _acknowledge->Fire(FastToString(message.type));
        const auto left =
            std::chrono::milliseconds(std::clamp(info.playerRestingMillisToRedeem, Long{0}, kLongestWait));
        _model->data = {
            .prize = *info.prizeForUser, .expiration = _clock->Now() + left, .durationInSeconds = left.count() / 1000};
        if (!_model->HasPendingNotification()) ShowIfTheWayIsClear();
        _model->SetHasPendingNotification(true);
    }

private:
    /// A year, in milliseconds: the clock's range is not a 64-bit count of them.
    static constexpr Long kLongestWait = 365LL * 24 * 3600 * 1000;

    void Initialize() override {
        _popupClosed->Add(this, [this] {
            if (_model->HasPendingNotification() && !_tutorial->IsActive() && !IsInABingoBonus()) ShowIfTheWayIsClear();
        });
    }

    void ShowIfTheWayIsClear() {
        if (!_popups->IsAnyDynamicObjectShowed() && _model->data && !_model->data->IsExpired(*_clock)) _model->Show();
    }

    bool IsInABingoBonus() const { return _bingo && _bingo->State() == games::videobingo::RoundState::Bonus; }

    Inject<MoffiBonusModel> _model;
    Inject<Clock> _clock;
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<IApplicationDynamicObjectsModel> _popups;
    InjectOptional<games::videobingo::IVideoBingoGameModel> _bingo;
    Inject<ADynamicObjectClosesAction> _popupClosed;
    Inject<push::SendAckAction> _acknowledge;
};

class MoffiBonusSceneInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        container.BindHandler<push::ShowMoffiBonusAction, ShowMoffiBonusMessageBrokerController>();
    }
};
PLEXO_COMPONENT(MoffiBonusSceneInstaller);

/// No prize is on offer: an earlier copy of the redeem may have taken it.
constexpr std::string_view kNothingOffered[] = {"ERR-0003"};

class RedeemMoffiBonusInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override {
        Send<NothingRestResponseDto>(request, ToNothingVo, {.alreadyDone = kNothingOffered});
    }
};

/// The animation does not wait for the server. The prize is the player's once the server has granted it, so the
/// balance takes it then, unless a balance that the server gave meanwhile holds it already: one brought by a copy sent
/// after the copy of the redeem that the server granted, such as a spin's, which the server ran after granting. The bar
/// counts the prize in once both have ended. A mascot caught while an earlier redeem is out keeps its own prize, and
/// its redeem is sent once the earlier one has ended.
class RedeemMoffiBonusController final : public Object {
public:
    void Execute() {
        _catches.push_back({.number = ++_lastCatch, .prize = _model->data ? _model->data->prize : 0});
        _showPrize->Fire();
        SendNext();
    }

private:
    struct Catch {
        Long number = 0;
        /// What the server grants: the prize of the bonus that was caught.
        Long prize = 0;
        bool isSent = false;
        bool isAnswered = false;
        bool isGranted = false;
        /// The copy whose answer last set the credits while the redeem was out. The copy of the redeem that the server
        /// grants may be one sent again after it, so which of the two the server ran first is known only at the grant.
        Long creditsAnswer = 0;
        bool hasLanded = false;
    };

    void OnInjected() override {
        // The prizes land in the order they were caught.
        _collected->Add(this, [this](Long) {
            const auto landing = std::ranges::find_if(_catches, [](const Catch& c) { return !c.hasLanded; });
            if (landing == _catches.end()) return;
            landing->hasLanded = true;
            CountOnceBothHaveEnded(landing->number);
        });
        _creditsStored->Add(this, [this] {
            const std::optional<Long> answer = _requests->AnswerBeingRead();
            if (!answer) return;
            for (Catch& c : _catches)
                if (c.isSent && !c.isAnswered) c.creditsAnswer = *answer;
        });
    }

    Catch* Find(Long number) {
        const auto found = std::ranges::find(_catches, number, &Catch::number);
        return found == _catches.end() ? nullptr : &*found;
    }

    void SendNext() {
        if (_redeem.IsBusy()) return;
        const auto next = std::ranges::find_if(_catches, [](const Catch& c) { return !c.isSent; });
        if (next == _catches.end()) return;
        next->isSent = true;
        const Long number = next->number;
        const auto failed = [this, number](const ResponseErrorVo& error) {
            _report->Fire({ReportErrorExceptionTypes::kMoffiError, "Error on redeem moffi " + error.ToString()});
            // A copy whose answer was lost may have been granted all the same: the bar takes what the server holds.
            // Refused untold, the road has asked already.
            if (error.mayHaveRun && !error.ranUntold) _askBalance->Fire();
            Answer(number, false);
        };
        // A redeem aborted by leaving the scene is not reported, and its prize is not counted in.
        const auto aborted = [this, failed, number](AbortReason reason) {
            if (reason != AbortReason::Leaving) return failed(AbortedError());
            std::erase_if(_catches, [number](const Catch& c) { return c.number == number; });
            SendNext();
        };
        _redeem.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().moffiBonusRedeem},
            [this, number] { Answer(number, true); }, failed, aborted);
    }

    void Answer(Long number, bool isGranted) {
        Catch* const c = Find(number);
        if (!c) return;
        c->isAnswered = true;
        c->isGranted = isGranted;
        const std::optional<Long> grant = _requests->AnswerBeingRead();
        const bool isHeld = grant && c->creditsAnswer > *grant;
        if (isGranted && !isHeld) _user->AddCredits(c->prize);
        CountOnceBothHaveEnded(number);
        SendNext();
    }

    /// Ends a catch once its redeem is answered and its prize has landed, counting the prize in when it was granted.
    void CountOnceBothHaveEnded(Long number) {
        Catch* const c = Find(number);
        if (!c || !c->isAnswered || !c->hasLanded) return;
        const bool isGranted = c->isGranted;
        const Long prize = c->prize;
        std::erase_if(_catches, [number](const Catch& each) { return each.number == number; });
        if (!isGranted) return;
        const Long credits = _user->Credits();
        _playCollectSound->Fire();
        _countCredits->Fire(std::max<Long>(CheckedSubtract(credits, prize), 0), credits);
    }

    Inject<IEndPointsModel> _endPoints;
    Inject<IUserModel> _user;
    Inject<IRestServiceManager> _requests;
    Inject<MoffiBonusModel> _model;
    Inject<ShowMoffiPrizeNotification> _showPrize;
    Inject<CollectMoffiPrizeAction> _collected;
    Inject<CreditsStoredNotification> _creditsStored;
    Inject<UpdateCreditsAnimationNotification> _countCredits;
    Inject<PlayCollectSoundNotification> _playCollectSound;
    Inject<DoAnErrorReportSignal> _report;
    Inject<AskUserBalanceAction> _askBalance;
    RedeemMoffiBonusInteractor _redeem;
    /// Oldest first; the first not yet sent waits for the redeem that is out.
    std::deque<Catch> _catches;
    Long _lastCatch = 0;
};

class DestroyMoffiBonusController final : public Object, public IInitializable {
    void Initialize() override {
        _popupOpens->Add(this, [this] { _destroy->Fire(); });
    }

    Inject<ADynamicObjectOpensAction> _popupOpens;
    Inject<DestroyMoffiBonusNotification> _destroy;
};

/// Presents the mascot once, to a player who has been through the tutorial.
class EnqueueMoffiAddController final : public SequentialController<> {
    void Execute() override {
        const TemplateName& popup = _configuration->prefabName;
        if (!_storage->GetBool(kMoffiAddSeen) && _tutorial->IsSeen() && !_popups->IsSpecificPopupPending(popup)) {
            _insertPopup->Fire({.prefabUrl = popup,
                                .moduleType = ModuleType::LevelUp,
                                .dynamicType = DynamicObjectType::Dispatchable,
                                .options = DynamicObjectsConfiguration::kMoffiAddPopup,
                                .sortingLayer = _configuration->sortingLayer});
        }
        EndedHandler();
    }

    Inject<MoffiAddConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<InsertPopupAction> _insertPopup;
};

class SetMoffiAddSeenController final : public Object {
public:
    void Execute() { _storage->SetBool(kMoffiAddSeen, true); }

private:
    Inject<PlayerPrefStorageInteractor> _storage;
};

}  // namespace

void MoffiBonusModel::SetHasPendingNotification(bool pending) {
    _expiry.Stop();
    _hasPendingNotification = pending;
    if (pending) _expiry = _routines->StartCoroutine(this, WaitForExpiry(data.value().durationInSeconds));
}

Routine MoffiBonusModel::WaitForExpiry(Long seconds) {
    co_await Wait::RealSeconds(static_cast<double>(seconds));
    Finish();
}

void MoffiBonusModel::Finish() {
    SetHasPendingNotification(false);
    _acknowledge->Fire(FastToString(push::MessageBrokerType::MoffiBonus));
}

void MoffiBonusModel::Show() {
    if (_idViewList.empty()) return;
    data.value().id = _idViewList[_random->Next() % _idViewList.size()];
    _create->Fire(*data);
}

void MoffiBonusModel::AddViewToList(Int id) {
    if (std::ranges::count(_idViewList, id) == 0) _idViewList.push_back(id);
}

void BindMoffiBonusControllers(Container& project) {
    project.Bind<MoffiBonusModel, IMoffiBonusModel>();
    project.Bind<DestroyMoffiBonusController>();
    project.BindHandler<RedeemMoffiBonusAction, RedeemMoffiBonusController>();
    project.BindHandler<SetMoffiAddSeenAction, SetMoffiAddSeenController>();
    BindStep<EnqueueMoffiAddController>(project, FirstSceneStep::EnqueueMoffiAdd);
}

}  // namespace plexo::rewards
