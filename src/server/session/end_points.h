// The full URL of every operation of the game server. One that the endpoint list lacks stays empty.
#pragma once

#include "plexo.h"

namespace plexo::platform {
// A forward declaration is enough, since this header takes the type by reference only. The file
// that defines the Describe methods includes the JSON mapping.
class JsonFields;
}

namespace plexo::server {

// Reached through the common group, as Common().events; the model has no getter for it.
struct CommonEventsEndPointsPoco {
    std::string eventsResults;
    std::string eventsRedeem;
    std::string eventsLogout;
    std::string eventsLogin;
    std::string eventsInfo;
    std::string eventLobby;
    std::string worldLobbyEventsDescription;
};

// Each string is the target of one row in UrlsByKey. A field added here without a row still
// compiles, but stays empty whatever the server lists.
struct CommonEndPointsPoco {
    std::string usersTestEndPoint;
    // Its key is plain "login"; the slots and the video bingo have login keys of their own.
    std::string annonymousLogin;
    std::string bundles;
    std::string availableProducts;
    std::string allAvailableProducts;
    std::string iosPurchase;
    std::string androidPurchase;
    std::string supportForm;
    // Filled from "FacebookLogin", whereas logInFacebook below is filled from "LogInFacebook". The
    // two are separate operations with keys that are easily mixed up.
    std::string facebookApiLogin;
    std::string logInFacebook;
    std::string mergeFacebookAccount;
    std::string logOutFacebook;
    std::string facebookReward;
    std::string facebookRewardRedeem;
    std::string userView;
    std::string userDetail;
    std::string userNick;
    std::string setAvatarDefaults;
    std::string redeemLevelUp;
    std::string avatars;
    std::string userInfo;
    std::string unlockAvatar;
    std::string unlockSkin;
    std::string unlockFrame;
    std::string unlockGame;
    std::string minVersion;
    std::string getClientVersion;
    // CheckTokenExpirationController reads it anew for each check of the session.
    std::string refreshToken;
    std::string friendsList;
    std::string friendDetails;
    std::string searchFriendsToInvite;
    std::string pendingInvitations;
    std::string reportUser;
    std::string blockUser;
    std::string unblockUser;
    std::string canReportNick;
    std::string inviteUsers;
    std::string respondInvitation;
    std::string searchUserByNick;
    std::string friendsWhomGift;
    std::string sendGifts;
    std::string messageBrokerConfiguration;
    std::string messageBrokerAck;
    std::string pendingMessages;
    std::string pendingMessagesData;
    std::string countPendingInvitations;
    std::string setLocation;
    std::string shopBonusAvailability;
    std::string shopBonusRedeem;
    std::string informativePromosInfo;
    std::string informativePopupInfo;
    std::string moffiBonusRedeem;
    std::string setTarvoGDPRPolicy;
    // Its key is "GDPRCommercial", so a search for the field's name in the server's list finds
    // nothing.
    std::string setThirdPartyGDPR;
    std::string socialPromoRedeem;
    std::string millisToNextAdMob;
    std::string startDisplayAd;
    std::string redeemAd;
    std::string getAdPrize;
    std::string getAdsConfig;
    std::string getExchangeRates;

    CommonEventsEndPointsPoco events;
};

struct PowerUpsEndPointsPoco {
    std::string powerUpsInventory;
    std::string timeToCollectIntervalBonus;
    std::string bono4HInitialization;
    // Its key is "Bono4HObtain".
    std::string bono4HPlay;
    std::string activatePowerUp;
    std::string savePowerUp;
};

struct GiftsEndPointsPoco {
    std::string showGifts;
    std::string redeemGift;
    std::string giftsAmount;
    std::string openAllGifts;
};

struct DailyBonusEndPointsPoco {
    std::string loginDailyBonus;
    std::string playDailyBonus;
    std::string accumulatedPlayDailyBonus;
    std::string redeemDailyBonus;
};

struct CasinoEndPointsPoco {
    std::string lobby;
    std::string lobbyWorld;
    std::string lobbyVersion;

    PowerUpsEndPointsPoco powerUps;
    GiftsEndPointsPoco gifts;
    DailyBonusEndPointsPoco dailyBonus;
};

struct SlotsEndPointsPoco {
    std::string bonusReelsWindow;
    std::string bonusPrizeTable;
    std::string bonusReels;
    std::string login;
    std::string spin;
    std::string bonusRequest;
    std::string zividSpin;
};

// Shares some field names with the slots, but no keys: login comes from "VBLoginRequest" here and
// from "SlotLoginRequest" there.
struct VideoBingoEndPointsPoco {
    std::string login;
    std::string card;
    std::string bonus;
    std::string diceBonusCancel;
    std::string endOfBet;
    std::string extraBall;
    // This field and demoModePlay answer to the keys "vb/game/ZividCardRequest" and
    // "vb/game/ZividPlayRequest".
    std::string demoModeCard;
    std::string demoModePlay;
    std::string play;
    std::string wildBall;
    std::string jackpotsInRoom;
    std::string jackpotValue;
};

// UrlsByKey unpacks this struct by position, so the order of the members is part of the contract.
struct EndPointsResponseVo {
    CommonEndPointsPoco common;
    VideoBingoEndPointsPoco videoBingo;
    SlotsEndPointsPoco slots;
    CasinoEndPointsPoco casino;
};

class IEndPointsModel {
public:
    // The getters return references, which in EndPointsModel lead into the stored catalogue: one
    // that is kept shows the new URLs after the next SetEndPoints.
    virtual const CommonEndPointsPoco& Common() const = 0;
    virtual const VideoBingoEndPointsPoco& VideoBingo() const = 0;
    virtual const SlotsEndPointsPoco& Slots() const = 0;
    virtual const CasinoEndPointsPoco& Casino() const = 0;
    // Replaces the catalogue as a whole. Nothing is merged, so a URL that the new one lacks
    // becomes empty even if the old one had it.
    virtual void SetEndPoints(EndPointsResponseVo endPoints) = 0;

protected:
    // Protected and not virtual: a model cannot be deleted through this interface, so its owner
    // has to know the concrete type.
    ~IEndPointsModel() = default;
};

struct ApplicationEndPoint {
    std::string key;
    /// Relative to the server's URL; it may hold "{PARAM}".
    std::string url;

    void Describe(JsonFields& fields);
};

/// The endpoint list.
struct EndPointsResponseDto {
    // Optional at both levels, so that a missing list differs from an empty one and a null entry
    // from one with empty texts. MapEndPoints rejects the first of each pair.
    std::optional<std::vector<std::optional<ApplicationEndPoint>>> endpoints;

    void Describe(JsonFields& fields);
};

/// Puts `serverUrl` before each path, exactly as it is. Throws for a missing list or a null entry.
EndPointsResponseVo MapEndPoints(const EndPointsResponseDto& dto, std::string_view serverUrl);

}  // namespace plexo::server
