/*
 * Reloads the account in two requests that run one after the other: the profile first, then the
 * lobby. The profile is stored and announced before the lobby is asked for, so OnProfile can fire
 * for a load that fails later. The lobby's answer then fills the balance, level and power-up
 * models, and OnEnded closes the sequence. An error or an abort in either request goes out through
 * the same two events.
 */
#include "account/facebook/account_loader.h"

#include "foundation/scenes_properties.h"
#include "games/common/room_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "rewards/levelup/level_up_model.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/session/sign_in_signals.h"
#include "server/session/user_signals.h"
#include "social/gift_zone_signals.h"
#include "userzone/user_detail_model.h"

namespace plexo::account {

using userzone::IUserDetailModel;

void AccountLoader::Load() {
    // Must be read before the request, because OnDetail replaces the stored profile and
    // IdentifyIfChanged compares the two ids.
    _originalUserId = _project->Resolve<IUserDetailModel>().UserId();
    _getDetail.Call(this, {HttpRequestMethod::Get, _endPoints->Common().userDetail}, &AccountLoader::OnDetail,
                    &AccountLoader::Fail, &AccountLoader::Abort);
}

void AccountLoader::IdentifyIfChanged() const {
    const Long userId = _project->Resolve<IUserDetailModel>().UserId();
    if (userId == _originalUserId) return;
    // The reset goes first, so that the old player's data is dropped before the new id is sent.
    // With 41 before and 77 now it resets and sends "77"; with 41 both times it sends nothing.
    _project->Resolve<marketing::SendResetUserDataAction>().Fire();
    _project->Resolve<marketing::SendIdentifyUserDataAction>().Fire(std::to_string(userId));
}

bool AccountLoader::RefreshesRooms() const {
    const SceneName scene = _project->Resolve<IScenesManager>().GetCurrentScene();
    const SceneType type = _project->Resolve<ScenesPropertiesConfiguration>().GetScenePropertiesByName(scene).type;
    return type == SceneType::SlotsWorld || type == SceneType::VideobingoWorld;
}

void AccountLoader::OnDetail(const userzone::UserDetailDataResponseVo& detail) {
    const userzone::UserZoneInfoPoco& profile = detail.userZoneInfoPoco;
    auto& model = _project->Resolve<IUserDetailModel>();
    model.SetCurrentAvatar(profile.avatarIndexNameId);
    model.SetCurrentSkin(profile.currentSkin);
    model.SetCurrentFrame(profile.currentFrame);
    model.RefreshAvatarValuesOnGameBar();
    model.SetUserZoneInfo(profile);
    // Fired once the model holds the profile, since a listener such as IdentifyIfChanged reads the
    // new user id from there.
    OnProfile.Fire(profile);

    _loadLobby.Call(this, {HttpRequestMethod::Get, _endPoints->Casino().lobby}, &AccountLoader::OnLobby,
                    &AccountLoader::Fail, &AccountLoader::Abort);
}

void AccountLoader::OnLobby(const lobby::LobbyRestResponseVo& lobby) {
    // Checked before this method touches a model, so such an answer changes no balance or level.
    // The profile from OnDetail is already stored by then.
    if (!lobby.userInfoResponse) return Fail({.message = "The lobby's answer has no user info"});
    const GamificationInfoResponseVo& info = lobby.userInfoResponse->gamificationInfoResponse;
    auto& user = _project->Resolve<IUserModel>();
    auto& powerUps = _project->Resolve<rewards::IPowerUpsModel>();
    auto& levelUp = _project->Resolve<rewards::ILevelUpModel>();

    _project->Resolve<games::SetBetAction>().Fire(0);
    user.TakeBalance(lobby.balanceResponse);
    // A partial balance is taken as far as it goes, and the rest is asked for separately.
    if (!lobby.balanceResponse.IsWhole()) _project->Resolve<AskUserBalanceAction>().Fire();
    // One that is still held belongs to the account that has just been left.
    levelUp.ResetData();
    // What the answer leaves out stays as the game knows it; the level as the account's profile has just told it.
    const Long maxBetSlots = info.maxBetSlots.value_or(user.MaxBetSlots());
    const Long maxBetVideoBingo = info.maxBetVideoBingo.value_or(user.MaxBetVideoBingo());
    const Long profileLevel = _project->Resolve<IUserDetailModel>().Level();
    levelUp.SetData(info.levelUp, maxBetSlots, maxBetVideoBingo);
    // The user model gets the same two limits as the level-up model, including those filled in
    // from its own old values, so the two agree.
    user.SetMaxBetSlots(maxBetSlots);
    user.SetMaxBetVideoBingo(maxBetVideoBingo);
    // The level has two fallbacks. Without currentLevel, a profile level of 12 gives 12, while a
    // profile level of 0 counts as unknown and the user model keeps its own.
    user.SetExperienceValues(lobby.balanceResponse.xps.value_or(user.Xps()),
                             info.xpsToNextLevel.value_or(user.XpsToNextLevel()),
                             info.currentLevel.value_or(profileLevel > 0 ? profileLevel : user.Level()));
    user.RefreshExperienceValues();
    powerUps.RefreshPowerUp();
    _project->Resolve<IUserDetailModel>().RefreshAvatarValuesOnGameBar();
    if (RefreshesRooms()) {
        const SceneName scene = _project->Resolve<IScenesManager>().GetCurrentScene();
        _project->Resolve<lobby::RefreshGameChooserDataAction>().Fire(lobby::WorldOf(scene));
    }
    if (lobby.powerUpResponse) powerUps.SetActivePowerUp(*lobby.powerUpResponse);
    // Announced after the balance, the levels and the power-ups are in place, so that listeners
    // don't read a mix of two accounts.
    user.NotifyBalanceUpdate();
    user.CleanNotifications();
    _project->Resolve<push::GetPendingMessagesAction>().Fire();
    _project->Resolve<social::GetGiftsAmountAction>().Fire();
    _project->Resolve<SignedInAgainNotification>().Fire();
    OnEnded.Fire();
}

// ReloadAccount starts the loader, and these subscriptions lead its result back into the login
// that the base class runs. The marketing identity is settled before the detail data is sent, so
// the data goes to the new player.
AnonymousReloginController::AnonymousReloginController() {
    _account.OnProfile.Add(this, [this] {
        _account.IdentifyIfChanged();
        _project->Resolve<marketing::SetUserDetailDataAction>().Fire();
    });
    _account.OnEnded.Add(this, [this] { Finish(); });
    _account.OnError.Add(this, [this](const ResponseErrorVo& error) { Fail(error); });
}

}  // namespace plexo::account
