#pragma once

#include "account/ads/ad_mob_model.h"
#include "account/ads/ad_signals.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_model.h"
#include "foundation/error_report.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/levelup/level_up_model.h"
#include "server/rest/rest_interactor.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::rewards {

struct RedeemLevelUpResponseVo {
    Long level = 0;
    Long xpsNeededToNextLevel = 0;
    /// The counters that the answer told. The balance is asked for where it is not whole.
    ToldBalance balance;
};

class RedeemLevelUpInteractor final : public RestInteractor<RestRequestVo, RedeemLevelUpResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Runs with the popup open and input blocked. The popup stays for a retry after a first failure of the connection; a
/// refusal, or a second failure, closes it with a word to the player. The level-up is still held either way, so that it
/// comes back after the next play or at the next visit. Where the server may have run the redeem all the same, the
/// player's level that it tells decides: one that rose is the level-up collected. Where it does not tell the level, the
/// popup goes without a word of failure, and the level-up is let go: the server's answers offer it again while it is
/// still pending there.
class RedeemLevelUpController : public Object {
public:
    void Execute();

protected:
    void Apply(const RedeemLevelUpResponseVo& response);
    SceneType CurrentSceneType() const;

    Inject<ILevelUpModel> _levelUp;
    Inject<IUserModel> _user;
    Inject<events::IEventsModel> _events;
    Inject<events::IEventInfoModel> _eventInfo;

private:
    /// An override has something to do first, and ends in Apply.
    virtual void OnRedeemed(const RedeemLevelUpResponseVo& response) { Apply(response); }
    void OnFailed(const ResponseErrorVo& error);
    void OnAsked(const userzone::UserDetailDataResponseVo& detail, const ResponseErrorVo& error);
    /// The server may have run the redeem, and could not be asked.
    void OnNotAsked(const ResponseErrorVo& error);
    /// The level-up is still held.
    void NotCollected(const ResponseErrorVo& error);
    /// The server may have run the redeem, and does not tell whether it did. A balance that it tells is taken.
    void Untold(const ToldBalance& balance);
    void GiveUp();
    void RequestAd(Long level);

    RedeemLevelUpInteractor _redeem;
    userzone::GetUserDetailDataInteractor _askDetail;
    /// Failures in a row of the popup shown.
    int _failures = 0;
    /// The player's level as the redeem was sent.
    Long _levelBefore = 0;
    /// The balance has been asked for already: an answer that does not tell it is not asked again.
    bool _balanceAsked = false;
    Inject<IEndPointsModel> _endPoints;
    Inject<userzone::IUserDetailModel> _userDetail;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<IRestServiceManager> _requests;
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<account::IAdMobModel> _ads;
    Inject<EnableUiAction> _enableUi;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<DoAnErrorReportSignal> _report;
    Inject<app::OpenOneButtonGenericPopupAction> _tellPlayer;
    Inject<events::RefreshEventInfoAction> _refreshEventInfo;
    Inject<account::RequestAdAction> _requestAd;
    Inject<marketing::TrackFreshInstallEventAction> _trackFunnel;
    Inject<marketing::SendLevelUpEventAction> _sendLevelUpEvent;
};

}  // namespace plexo::rewards
