#pragma once

#include "events/presentation/event_info_model.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/event_signals.h"
#include "foundation/scenes_properties.h"
#include "games/common/bets_model.h"
#include "lobby/settings/user_settings_model.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/rest/rest_request_vo.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "userzone/user_detail_model.h"

namespace plexo::games {

/// The steps that the login of every kind of room takes alike. A room's login controller holds one as a member.
class RoomEntry {
public:
    /// The server's name for the room of a scene. One that the scene properties lack is logged, and asked for all
    /// the same, so that the server's refusal is what the player sees.
    const std::string& RoomName(SceneName scene) const;
    /// Asks for the details of the event that is running.
    RestRequestVo EventInfoRequest() const;
    /// Gives the room the event's bets and marker, and the world that the event belongs to.
    void ShowEvent(const events::EventInfoResponseVo& info, SceneName world) const;
    /// Opens, once, the popup of an event that ended while its popup was open.
    void OpenEventEndedPopupIfDue() const;
    /// Has the game bar and the settings show what the login has changed.
    void RefreshSharedViews() const;

private:
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserModel> _user;
    Inject<IBetsModel> _bets;
    Inject<events::IEventInfoModel> _eventInfo;
    Inject<events::IEventPopupInfoModel> _eventPopup;
    Inject<events::OpenEventEndedPopUpAction> _openEventEnded;
    Inject<userzone::IUserDetailModel> _userDetail;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<rewards::IPowerUpsModel> _powerUps;
};

/// Logs a room into the session again, once the server has run an operation without telling what it answered. The
/// room's login controller knows what the room entered once and keeps it.
template <class Login>
class RejoinController final {
public:
    void Execute() {
        Log::Info("The server ran the room's last operation untold: logging into the room again");
        _login->Rejoin();
    }

private:
    Inject<Login> _login;
};

}  // namespace plexo::games
