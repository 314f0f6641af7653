// What the analytics profile knows of the player: who it is, its properties and the device's push token.
#include "app/host/launch.h"
#include "foundation/global_constants.h"
#include "marketing/base_send_event_use_case.h"
#include "marketing/marketing_tracker_callbacks.h"

namespace plexo::marketing {
namespace {

// Puts the word "null" in place of an empty text, so the property is still sent with a visible
// value.
std::string GetValue(const std::string& text) {
    return text.empty() ? "null" : text;
}

class ProfileUseCases final : public BaseSendEventUseCase {
    using enum UserProperties;

    void Initialize() override {
        // The senders are told of the identity after the analytics has it. The reset below goes
        // the other way round, lowering the flag first, so they do not count the player as
        // identified while the identity is being cleared.
        On<SendIdentifyUserDataAction>([this](const std::string& userId) {
            _analytics->Identify(userId);
            _analytics->Flush();
            SetHasBeenIdentified(true);
        });
        On<SendResetUserDataAction>([this] {
            SetHasBeenIdentified(false);
            _analytics->Reset();
            _analytics->Flush();
        });
        // Reads the player and the device when the action fires, so the profile gets the values of
        // that moment.
        On<SetUserDetailDataAction>([this] {
            const DeviceInfo& device = _device->GetDeviceInfo();
            Set({{AppVersion, GlobalConstants::kApplicationVersion},
                 {DeviceId, device.deviceId},
                 {UserId, _userDetail->UserId()},
                 {Nickname, _userDetail->Nick()},
                 {Platform, device.platform},
                 {DeviceModel, device.deviceModel},
                 {UserLevel, _userDetail->Level()}});
        });
        On<SendNickUserDataAction>([this] { Set({{Nickname, _userDetail->Nick()}}); });
        On<SetUserNumberOfFriendsDataAction>([this](Int friends) { Set({{NumberOfFriends, friends}}); });
        On<SendAnonymousLoginUserDataAction>(
            [this] { Set({{Authentication, _configuration->anonymousAuthentication}}); });
        On<SendFacebookLoginEventAction>([this](const FacebookLoginEvent& user) { SendFacebookLogin(user); });

        _callbacks->OnAttributionChanged.Add(this, [this](const MarketingAttributionChangedDto& source) {
            // Values the service did not give go out as empty texts here, not as "null".
            Set({{AttributionNetwork, source.network},
                 {AttributionCampaign, source.campaign},
                 {AttributionAdgroup, source.adgroup},
                 {AttributionCreative, source.creative}});
        });
    }

    // The two senders keep separate flags, which have to change together.
    void SetHasBeenIdentified(bool identified) {
        _dataEventSender->SetHasBeenIdentified(identified);
        _sendUserData->SetHasBeenIdentified(identified);
    }

    // Sends the login as an event first, then updates the profile. Email, gender and age enter the
    // profile only with mailing consent, and the event carries none of them.
    void SendFacebookLogin(const FacebookLoginEvent& user) {
        SendBoth(EventsTokens::FacebookLogin, EventsNames::FacebookLogin,
                 {{Parameter::FacebookUserId, user.facebookId},
                  {Parameter::FacebookUserFirstName, GetValue(user.firstName)},
                  {Parameter::FacebookUserLastName, GetValue(user.lastName)},
                  {Parameter::FacebookUserMiddleName, GetValue(user.middleName)},
                  {Parameter::Nickname, GetValue(_userDetail->Nick())}});

        DataProperties profile{{UserId, _userDetail->UserId()},
                               {Nickname, GetValue(_userDetail->Nick())},
                               {UserLevel, _userDetail->Level()},
                               {FullName, GetValue(user.name)},
                               {FacebookUserId, GetValue(user.facebookId)},
                               {Authentication, _configuration->facebookAuthentication}};
        if (user.hasMailingConsent) {
            // Flooring the local time to days gives the calendar date where the player is: at
            // 23:59 it is still today, whatever the date is in UTC.
            const std::string age =
                _configuration->CalculateAgeRange(user.birthday, std::chrono::floor<std::chrono::days>(LocalTime()));
            profile.insert(profile.end(), {{Email, GetValue(user.email)}, {Gender, GetValue(user.gender)}, {Age, age}});
            // GetValue makes an empty address "null", so this one test leaves out both. An empty
            // email gives Email = "null" and no AnalyticsEmail.
            if (GetValue(user.email) != "null") profile.emplace_back(AnalyticsEmail, user.email);
        } else {
            // Emptied, so that a consent which is withdrawn also takes back what was sent under it.
            for (const UserProperties name : {Email, AnalyticsEmail, Gender, Age}) profile.emplace_back(name, "");
        }
        // Everything gathered above goes out in one call, the consented or emptied properties
        // together with the rest.
        Set(std::move(profile));
    }

    void Set(DataProperties properties) { _sendUserData->SetUserData(std::move(properties)); }

    Inject<IAnalytics> _analytics;
    Inject<MarketingTrackerCallbacks> _callbacks;
};

/// Keeps the Android token for the runs in which the system sends none.
class SetDeviceTokenUseCase final : public Object {
public:
    // Takes one token at most, the Android one if both are filled. An iOS token is passed on but
    // not stored, and with both empty nothing happens, so a stored token is never overwritten by
    // an empty one.
    void Execute(const DeviceTokenPoco& token) {
        if (!token.androidDeviceToken.empty()) {
            _sendUserData->AndroidSetDeviceToken(token.androidDeviceToken);
            _storage->SetString(GlobalConstants::PlayerPrefsKeys::kAndroidDeviceToken, token.androidDeviceToken);
        } else if (!token.iosDeviceToken.empty()) {
            _sendUserData->IosSetDeviceToken(token.iosDeviceToken);
        }
    }

private:
    Inject<SendUserData> _sendUserData;
    Inject<PlayerPrefStorageInteractor> _storage;
};

// The reading half of the storage above: it sends the kept token again without writing it back,
// and does nothing if the stored text is empty.
class GetDeviceTokenFromPlayerPrefsUseCase final : public Object {
public:
    void Execute() {
        const std::string token = _storage->GetString(GlobalConstants::PlayerPrefsKeys::kAndroidDeviceToken);
        if (!token.empty()) _sendUserData->AndroidSetDeviceToken(token);
    }

private:
    Inject<SendUserData> _sendUserData;
    Inject<PlayerPrefStorageInteractor> _storage;
};

/// Where the system hands over the device's push token. Each project starts it anew, and it then replays the token
/// kept from an earlier run.
class NotificationRegistration final : public Object, public IInitializable {
    void Initialize() override {
        // Replayed before listening starts, so that a token which arrives in this run is set after
        // the kept one and not replaced by it.
        _getDeviceTokenFromPlayerPrefsAction->Fire();
        _pushTokens->Listen(this, [this](const std::string& token) { ReceivePushToken(token); });
    }

    // The token is the device's address for notifications, so the log only says that one came.
    void ReceivePushToken(const std::string& token) {
        Log::Info("A push notification token was received");
        // Attribution is given the token directly, while the profile and the storage get it
        // through the action below.
        _attribution->SetPushToken(token);
        // The second token stays empty, so the handler takes a single branch.
        _setDeviceTokenAction->Fire({token, {}});
    }

    Inject<PushTokens> _pushTokens;
    Inject<IAttribution> _attribution;
    Inject<SetDeviceTokenAction> _setDeviceTokenAction;
    Inject<GetDeviceTokenFromPlayerPrefsAction> _getDeviceTokenFromPlayerPrefsAction;
};

}  // namespace

void BindProfileUseCases(Container& container) {
    container.Bind<ProfileUseCases>();
    // NotificationRegistration fires these two actions, and the use cases bound here do the work
    // for it.
    container.BindHandler<SetDeviceTokenAction, SetDeviceTokenUseCase>();
    container.BindHandler<GetDeviceTokenFromPlayerPrefsAction, GetDeviceTokenFromPlayerPrefsUseCase>();
    container.Bind<NotificationRegistration>();
}

}  // namespace plexo::marketing
