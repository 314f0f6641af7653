#include "rewards/levelup/redeem_level_up_controller.h"

#include "platform/json/json_mapping.h"

namespace plexo::rewards {
namespace {

struct RedeemLevelUpResponseDto {
    Long level = 0;
    Long xpsToNextLevel = 0;
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) {
        fields("level", level);
        fields("xpsToNextLevel", xpsToNextLevel);
        fields("balance", balance);
    }
};

RedeemLevelUpResponseVo ToVo(const RedeemLevelUpResponseDto& dto) {
    return {dto.level, dto.xpsToNextLevel, RequiredBalance(dto.balance)};
}

}  // namespace

void RedeemLevelUpInteractor::Interact(const RestRequestVo& request) {
    Send<RedeemLevelUpResponseDto>(request, ToVo);
}

void RedeemLevelUpController::Execute() {
    _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstLevelupRedeem});
    _redeem.Call(this, {HttpRequestMethod::Get, _endPoints->Common().redeemLevelUp},
                 &RedeemLevelUpController::OnRedeemed, &RedeemLevelUpController::OnFailed,
                 [this] { _enableUi->Fire(); });
}

void RedeemLevelUpController::Apply(const RedeemLevelUpResponseVo& response) {
    _popups->ClosePopupDelay();

    const bool newMaxBet =
        _user->MaxBetSlots() < _levelUp->MaxBetSlots() || _user->MaxBetVideoBingo() < _levelUp->MaxBetVideoBingo();
    if (newMaxBet && _events->ActiveEvent()) _refreshEventInfo->Fire(_eventInfo->Name());

    _userDetail->SetLevel(response.level);
    _user->SetMaxBetSlots(_levelUp->MaxBetSlots());
    _user->SetMaxBetVideoBingo(_levelUp->MaxBetVideoBingo());
    _user->SetCreditsWithAnimation(response.balance.credits);
    _user->SetTicketsWithAnimation(response.balance.tickets);
    _user->SetBalance(response.balance);
    _user->SetExperienceValues(response.balance.xps, response.xpsNeededToNextLevel, response.level);
    _user->NotifyAnimateLevelUpExperienceBlink();
    _levelUp->ResetData();

    RequestAd(response.level);
    _sendLevelUpEvent->Fire(newMaxBet);
}

SceneType RedeemLevelUpController::CurrentSceneType() const {
    return _sceneProperties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
}

void RedeemLevelUpController::OnFailed(const ResponseErrorVo& error) {
    _report->Fire({ReportErrorExceptionTypes::kServerAPIError, "Error redeeming the level-up: " + error.ToString()});
    _enableUi->Fire();
}

void RedeemLevelUpController::RequestAd(Long level) {
    const SceneType scene = CurrentSceneType();
    const bool inRoom = scene == SceneType::SlotsGame || scene == SceneType::VideobingoGame;
    if (level >= _ads->RequiredLevel() && !inRoom) _requestAd->Fire();
}

}  // namespace plexo::rewards
