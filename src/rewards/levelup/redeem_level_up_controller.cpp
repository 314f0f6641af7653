#include "rewards/levelup/redeem_level_up_controller.h"

#include "foundation/error_codes.h"
#include "platform/base/numbers.h"
#include "platform/json/json_mapping.h"

namespace plexo::rewards {
namespace {

/// What the player is told when the reward cannot be collected now.
constexpr char kNotCollectedKey[] = "LEVEL_UP_NOT_COLLECTED";

struct RedeemLevelUpResponseDto {
    std::optional<Long> level;
    std::optional<Long> xpsToNextLevel;
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) {
        fields("level", level);
        fields("xpsToNextLevel", xpsToNextLevel);
        fields("balance", balance);
    }
};

RedeemLevelUpResponseVo ToVo(const RedeemLevelUpResponseDto& dto) {
    return {Required(dto.level), Required(dto.xpsToNextLevel), MapBalance(dto.balance)};
}

}  // namespace

void RedeemLevelUpInteractor::Interact(const RestRequestVo& request) {
    Send<RedeemLevelUpResponseDto>(request, ToVo);
}

void RedeemLevelUpController::Execute() {
    _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstLevelupRedeem});
    _levelBefore = _user->Level();
    _balanceAsked = false;
    _redeem.Call(this, {HttpRequestMethod::Get, _endPoints->Common().redeemLevelUp},
                 &RedeemLevelUpController::OnRedeemed, &RedeemLevelUpController::OnFailed,
                 [this] { _enableUi->Fire(); });
}

void RedeemLevelUpController::Apply(const RedeemLevelUpResponseVo& response) {
    _failures = 0;
    const bool balanceAsked = std::exchange(_balanceAsked, false);
    _popups->ClosePopupDelay();

    const bool newMaxBet =
        _user->MaxBetSlots() < _levelUp->MaxBetSlots() || _user->MaxBetVideoBingo() < _levelUp->MaxBetVideoBingo();
    if (newMaxBet && _events->ActiveEvent()) _refreshEventInfo->Fire(_eventInfo->Name());

    _userDetail->SetLevel(response.level);
    _user->SetMaxBetSlots(_levelUp->MaxBetSlots());
    _user->SetMaxBetVideoBingo(_levelUp->MaxBetVideoBingo());
    // The server has granted what the popup listed. What it holds now and did not tell is asked for, unless that was
    // the question, and the experience past the old level's mark goes on into the new level until an answer tells it.
    // Stored where the answer told it, also where a room holds it until the lobby's answer that follows.
    const ToldBalance& balance = response.balance;
    _user->StoreAt(balance.at, [&] {
        if (balance.credits) _user->SetCreditsWithAnimation(*balance.credits);
        if (balance.tickets) _user->SetTicketsWithAnimation(*balance.tickets);
        const Long xps = balance.xps ? *balance.xps
                                     : std::clamp<Long>(CheckedSubtract(_user->Xps(), _user->XpsToNextLevel()), 0,
                                                        std::max<Long>(response.xpsNeededToNextLevel - 1, 0));
        _user->TakeBalance(balance);
        _user->SetExperienceValues(xps, response.xpsNeededToNextLevel, response.level);
    });
    if (!balance.IsWhole() && !balanceAsked) _askBalance->Fire();
    _user->NotifyAnimateLevelUpExperienceBlink();
    _levelUp->ResetData();

    RequestAd(response.level);
    _sendLevelUpEvent->Fire(newMaxBet);
}

SceneType RedeemLevelUpController::CurrentSceneType() const {
    return _sceneProperties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
}

void RedeemLevelUpController::OnFailed(const ResponseErrorVo& error) {
    if (!error.mayHaveRun) return NotCollected(error);
    // A copy that the server ran may have lost its answer. The player's level rises only with a redeem, so the profile
    // that the server tells says whether one ran.
    _askDetail.Call(
        this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
        [this, error](const userzone::UserDetailDataResponseVo& detail) { OnAsked(detail, error); },
        [this, error] { OnNotAsked(error); }, [this] { _enableUi->Fire(); });
}

void RedeemLevelUpController::OnAsked(const userzone::UserDetailDataResponseVo& detail, const ResponseErrorVo& error) {
    const userzone::UserZoneInfoPoco& profile = detail.userZoneInfoPoco;
    // Credits that an answer to a request sent after this question has set hold the reward already, if it was paid.
    const std::optional<Long> answered = _user->CreditsAnswered();
    const std::optional<Long> copy = _requests->AnswerBeingRead();
    const bool outdated = answered && copy && *answered > *copy;
    const ToldBalance balance = outdated ? ToldBalance{} : detail.balance;
    if (!profile.level) return Untold(balance);
    if (*profile.level <= _levelBefore) return NotCollected(error);
    // The level-up has been collected, and the profile tells what the redeem's answer would have. A counter that it
    // leaves out has grown by what the popup listed, since asking again would be answered alike.
    const std::optional<LevelUpPopupPresentationPoco>& held = _levelUp->Data();
    ToldBalance collected = balance;
    if (held && !outdated) {
        const auto grown = [](std::optional<Long>& told, Long shown, Long granted) {
            if (!told && shown >= 0) told = CheckedAdd(shown, granted);
        };
        grown(collected.credits, _user->Credits(), held->credits);
        grown(collected.tickets, _user->Tickets(), held->tickets);
        grown(collected.vips, _user->Vips(), held->vipPoints);
    }
    const Long xpsToNextLevel = profile.xpsToNextLevel.value_or(held ? held->xpsToNextLevel : _user->XpsToNextLevel());
    _balanceAsked = true;
    OnRedeemed({*profile.level, xpsToNextLevel, collected});
}

void RedeemLevelUpController::OnNotAsked(const ResponseErrorVo& error) {
    // A retry asks the server again, and it answers what it holds.
    const bool refused = !error.serverErrorCode.empty() && error.serverErrorCode != kNoConnectionErrorCode;
    if (!refused && _failures == 0) return NotCollected(error);
    _report->Fire({ReportErrorExceptionTypes::kServerAPIError, "Error redeeming the level-up: " + error.ToString()});
    _askBalance->Fire();
    Untold({});
}

void RedeemLevelUpController::Untold(const ToldBalance& balance) {
    _failures = 0;
    _balanceAsked = false;
    _popups->ClosePopupDelay();
    _levelUp->ResetData();
    // As any balance told without its grant: credits that rose count up, and the experience stays as shown until an
    // answer tells the level that it belongs to. A counter that is not told keeps the figure shown.
    if (balance.credits) {
        const Long credits = _user->Credits();
        if (*balance.credits == credits) {
            _user->TakeBalance({.credits = credits});
        } else if (credits >= 0 && *balance.credits > credits) {
            _user->SetCreditsWithAnimation(*balance.credits);
        } else {
            _user->SetCredits(*balance.credits);
        }
    }
    if (balance.tickets) {
        if (*balance.tickets > _user->Tickets() && _user->Tickets() >= 0) {
            _user->SetTicketsWithAnimation(*balance.tickets);
        } else {
            _user->SetTickets(*balance.tickets);
        }
    }
    if (balance.vips) _user->SetVips(*balance.vips);
}

void RedeemLevelUpController::NotCollected(const ResponseErrorVo& error) {
    _report->Fire({ReportErrorExceptionTypes::kServerAPIError, "Error redeeming the level-up: " + error.ToString()});
    // A refusal stands, and so does a connection that failed twice: waiting behind the popup would not change it.
    const bool refused = !error.serverErrorCode.empty() && error.serverErrorCode != kNoConnectionErrorCode;
    if (refused || ++_failures > 1) return GiveUp();
    _enableUi->Fire();
}

void RedeemLevelUpController::GiveUp() {
    _failures = 0;
    _popups->ClosePopupDelay();
    // A connection given up on offers the restart already, which leads on from here as well.
    if (_systemPopups->RestartPopupOpen() || _requests->ShowingRestartPopup()) return;
    _tellPlayer->Fire({.titleKey = ErrorLanguageKeys::General::kGeneralErrorTitle,
                       .descriptionKey = kNotCollectedKey,
                       .okKey = ErrorLanguageKeys::General::kButtonOk});
}

void RedeemLevelUpController::RequestAd(Long level) {
    const SceneType scene = CurrentSceneType();
    const bool inRoom = scene == SceneType::SlotsGame || scene == SceneType::VideobingoGame;
    if (level >= _ads->RequiredLevel() && !inRoom) _requestAd->Fire();
}

}  // namespace plexo::rewards
