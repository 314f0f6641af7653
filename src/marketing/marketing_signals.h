// Features never call the attribution or analytics services: they fire these. Each payload carries all that its event
// reports beyond the common parameters, so marketing needs no feature's models. A handler never throws.
#pragma once

#include <optional>

#include "foundation/scene_name.h"
#include "marketing/event_names.h"
#include "marketing/funnels.h"
#include "plexo.h"

namespace plexo::marketing {

// Events that have only the common parameters.

struct DataAndMarketingNames {
    EventsTokens marketingEventName;
    EventsNames dataEventName;
};

struct SendDataEventAction : Signal<EventsNames> {};
struct SendMarketingEventAction : Signal<EventsTokens> {};
struct SendDataAndMarketingDefaultEventsAction : Signal<DataAndMarketingNames> {};

// Scenes and play.

/// Both are stakes: the bet times the lines or the cards.
struct PlayEvent {
    Long bet = 0;
    Long maxBetAllowed = 0;
};

struct GameWonEvent {
    Long won = 0;
    SceneType world = SceneType::SlotsGame;
    bool hasFreeBonusGames = false;
    bool isEndBonus = false;
};

struct SendGoToSceneEventAction : Signal<SceneName> {};
struct SendFirstWorldEnterEventAction : Signal<> {};
struct SendGuestRegisterEventAction : Signal<> {};
struct SendGameEnterEventAction : Signal<> {};
struct SendPlayEventAction : Signal<PlayEvent> {};
struct SendGameWonEventAction : Signal<GameWonEvent> {};
struct SendJackpotWonEventAction : Signal<> {};
/// With the credits spent.
struct SendBuyExtraBallEventAction : Signal<Long> {};
/// True when the level raised the highest bet.
struct SendLevelUpEventAction : Signal<Bool> {};

// The player's profile.

/// What Facebook told of the player; each text is empty when it told nothing.
struct FacebookLoginEvent {
    std::string facebookId, name, firstName, middleName, lastName, email, gender;
    /// Month/day/year.
    std::string birthday;
    /// Without it no e-mail, gender or age is sent.
    bool hasMailingConsent = false;
};

/// With the user's id in decimal.
struct SendIdentifyUserDataAction : Signal<std::string> {};
struct SendResetUserDataAction : Signal<> {};
struct SetUserDetailDataAction : Signal<> {};
struct SendNickUserDataAction : Signal<> {};
struct SetUserNumberOfFriendsDataAction : Signal<Int> {};
struct SendAnonymousLoginUserDataAction : Signal<> {};
struct SendFacebookLoginEventAction : Signal<FacebookLoginEvent> {};

/// A push token as the system handed it over; a desktop has the Android kind.
struct DeviceTokenPoco {
    std::string androidDeviceToken;
    std::vector<std::uint8_t> iosDeviceToken;
};

/// A new token: it goes to the profile and is kept for the next runs.
struct SetDeviceTokenAction : Signal<DeviceTokenPoco> {};
/// Sends the token kept from an earlier run.
struct GetDeviceTokenFromPlayerPrefsAction : Signal<> {};

// Unlocks.

struct UnlockEvent {
    /// Otherwise it is an avatar, a skin or a frame.
    bool isGame = false;
    /// A room's name, the name id of an avatar or skin, or a frame's name.
    std::string itemName;
    Long itemPrice = 0;
};

/// An unlock popup has opened. The three after it report the item that it named.
struct SendInitUnlockEventAction : Signal<UnlockEvent> {};
/// True for a game.
struct SendCancelUnlockEventAction : Signal<Bool> {};
struct SendSuccessfulUnlockEventAction : Signal<> {};
struct SendInsufficientTicketsEventAction : Signal<> {};
struct SendUnlockGameEventAction : Signal<UnlockEvent> {};

// Purchases. The three that end one report the product of the latest start.

struct PurchaseProductMarketingEvent {
    /// "Pack", "PowerUp", "MegaPack", "OpenAllGifts" or "PinoraFire".
    std::string productType;
    std::string productId;
    /// As the store gives them; left alone when it gives nothing.
    Float priceLocal = 0;
    std::string currency = "USD";
};

struct PurchaseErrorMessage {
    /// The name of the store's failure reason, or the server's error code.
    std::string reason;
    std::string message;
};

struct SetInitPurchaseEventAction : Signal<PurchaseProductMarketingEvent> {};
struct SendSuccessfulPurchaseEventAction : Signal<> {};
/// The store gave up. Any reason but "UserCancelled" is reported as a failure.
struct SendCancelPurchaseEventAction : Signal<PurchaseErrorMessage> {};
struct SendFailedPurchaseEventAction : Signal<PurchaseErrorMessage> {};
/// With the error's code.
struct SendStoreFailedInitializingEventAction : Signal<std::string> {};
/// With the name of the way in, such as "Icon_Credits".
struct SendGoToShopEventAction : Signal<std::string> {};

// The other features.

struct BannerPopupEvent {
    std::string imageName;
    /// The name of the button's action.
    std::string buttonAction;
    bool buttonClicked = false;
};

struct OpenGiftEvent {
    bool isPlus = false;
    Int slot = 0;
};

struct GDPREvent {
    bool commercialPolicy = false;
    bool thirdParty = false;
};

/// The look that the user zone opened with, and the one that was saved.
struct SetInitAvatarNameAction : Signal<std::string> {};
struct SendAvatarUpdatedEventAction : Signal<std::string> {};
/// These two take the promotion's image name.
struct SendBannerClickedEventAction : Signal<std::string> {};
struct SendInAppBannerOpenEventAction : Signal<std::string> {};
struct SendBannerPopupEventAction : Signal<BannerPopupEvent> {};
struct SendOpenGiftEventAction : Signal<OpenGiftEvent> {};
/// With the stars given.
struct SendPopupReviewStoresEndEventAction : Signal<Int> {};
struct SendPowerUpEndedEventAction : Signal<> {};
struct SendGDPREventAction : Signal<GDPREvent> {};

}  // namespace plexo::marketing
