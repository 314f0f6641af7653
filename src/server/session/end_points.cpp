/*
 * Turns the server's flat list of keys and paths into a catalogue of full URLs, grouped by area of
 * the game. UrlsByKey ties each known key to the address of one string inside a catalogue, and
 * MapEndPoints walks the list and writes through those addresses. A new operation therefore takes
 * a field in the header and a row in the table, and no other mapping code. A key without a row is
 * logged and passed over, while a missing list or a null entry ends the whole mapping.
 */
#include "server/session/end_points.h"

#include "platform/json/json_mapping.h"
#include "server/rest/mapping.h"

namespace plexo::server {
namespace {

/// Where each key of the endpoint list goes. The keys are the server's, odd spellings included.
std::map<std::string_view, std::string*> UrlsByKey(EndPointsResponseVo& catalogue) {
    // The names bind by position, in the order in which EndPointsResponseVo declares its members,
    // so a reordering there has to be repeated here. They bind by reference: the addresses taken
    // below lie in the caller's catalogue and not in a copy.
    auto& [common, videoBingo, slots, casino] = catalogue;
    // This alias and the three after it must be references too. A copy would die at the return and
    // leave the map with dangling pointers.
    auto& events = common.events;
    auto& powerUps = casino.powerUps;
    auto& gifts = casino.gifts;
    auto& dailyBonus = casino.dailyBonus;
    // The map holds bare pointers, so it is of use only while the catalogue stays alive and in
    // place. The keys are views of string literals, which live as long as the program. Lookup is
    // exact, case and prefix included: "BonusRequest" leads to the slots and
    // "vb/game/BonusRequest" to the video bingo. Each row needs a key of its own, because a
    // std::map keeps one row per key and the field of the other would never be filled.
    return {
        {"users", &common.usersTestEndPoint},
        {"login", &common.annonymousLogin},
        {"bundles", &common.bundles},
        {"AvailableProductsRequest", &common.availableProducts},
        {"AllAvailableProductsRequest", &common.allAvailableProducts},
        {"IOSpurchaseRequest", &common.iosPurchase},
        {"AndroidPurchaseRequest", &common.androidPurchase},
        {"SupportForm", &common.supportForm},
        {"FacebookLogin", &common.facebookApiLogin},
        {"LogInFacebook", &common.logInFacebook},
        {"MergeFacebookAccount", &common.mergeFacebookAccount},
        {"LogOutFacebook", &common.logOutFacebook},
        {"FacebookReward", &common.facebookReward},
        {"FacebookRewardRedeem", &common.facebookRewardRedeem},
        {"UserView", &common.userView},
        {"UserDetail", &common.userDetail},
        {"ChangeNick", &common.userNick},
        {"SetAvatarDefaults", &common.setAvatarDefaults},
        {"RedeemLevelUp", &common.redeemLevelUp},
        {"avatars", &common.avatars},
        {"user/info", &common.userInfo},
        {"UnlockAvatar", &common.unlockAvatar},
        {"UnlockSkin", &common.unlockSkin},
        {"UnlockFrame", &common.unlockFrame},
        {"UnlockGame", &common.unlockGame},
        {"MinVersion", &common.minVersion},
        {"GetClientVersion", &common.getClientVersion},
        {"RefreshToken", &common.refreshToken},
        {"FriendsList", &common.friendsList},
        {"FriendDetail", &common.friendDetails},
        {"SearchFriendsToInvite", &common.searchFriendsToInvite},
        {"PendingFriendInvitations", &common.pendingInvitations},
        {"ReportUser", &common.reportUser},
        {"BlockUser", &common.blockUser},
        {"UnblockUser", &common.unblockUser},
        {"CanReportNick", &common.canReportNick},
        {"InviteUsers", &common.inviteUsers},
        {"RespontInvitation", &common.respondInvitation},
        {"SearchFriendsByNick", &common.searchUserByNick},
        {"FriendsWhomGift", &common.friendsWhomGift},
        {"SendGifts", &common.sendGifts},
        {"MessageBrokerConfiguration", &common.messageBrokerConfiguration},
        {"MessageBrokerAck", &common.messageBrokerAck},
        {"PendingMessages", &common.pendingMessages},
        {"PendingMessagesData", &common.pendingMessagesData},
        {"CountPendingInvitations", &common.countPendingInvitations},
        {"SetLocation", &common.setLocation},
        {"ShopBonusAvailability", &common.shopBonusAvailability},
        {"ShopBonusRedeem", &common.shopBonusRedeem},
        {"GetInformativePromosInfo", &common.informativePromosInfo},
        {"GetInformativePopupInfo", &common.informativePopupInfo},
        {"MoffiBonusRedeem", &common.moffiBonusRedeem},
        {"SetTarvoGDPRPolicy", &common.setTarvoGDPRPolicy},
        {"GDPRCommercial", &common.setThirdPartyGDPR},
        {"SocialPromoRedeem", &common.socialPromoRedeem},
        {"MillisToNextAdMob", &common.millisToNextAdMob},
        {"StartDisplayAd", &common.startDisplayAd},
        {"RedeemAd", &common.redeemAd},
        {"GetAdPrize", &common.getAdPrize},
        {"GetAdsConfig", &common.getAdsConfig},
        {"GetExchangeRates", &common.getExchangeRates},

        {"EventsResults", &events.eventsResults},
        {"EventsRedeem", &events.eventsRedeem},
        {"EventsLogout", &events.eventsLogout},
        {"EventsLogin", &events.eventsLogin},
        {"EventsInfo", &events.eventsInfo},
        {"EventLobby", &events.eventLobby},
        {"WorldLobbyEventsDescription", &events.worldLobbyEventsDescription},

        {"lobby", &casino.lobby},
        {"lobbyWorld", &casino.lobbyWorld},
        {"LobbyVersion", &casino.lobbyVersion},

        {"PowerUpInventory", &powerUps.powerUpsInventory},
        {"TimeToCollectIntervalBonus", &powerUps.timeToCollectIntervalBonus},
        {"Bono4HInitialization", &powerUps.bono4HInitialization},
        {"Bono4HObtain", &powerUps.bono4HPlay},
        {"ActivatePowerUp", &powerUps.activatePowerUp},
        {"SavePowerUp", &powerUps.savePowerUp},

        {"ShowGifts", &gifts.showGifts},
        {"RedeemGift", &gifts.redeemGift},
        {"GiftsAmount", &gifts.giftsAmount},
        {"OpenAllGifts", &gifts.openAllGifts},

        {"DailyBonusLogin", &dailyBonus.loginDailyBonus},
        {"DailyBonusPlay", &dailyBonus.playDailyBonus},
        {"DailyBonusAccumPlay", &dailyBonus.accumulatedPlayDailyBonus},
        {"DailyBonusRedeem", &dailyBonus.redeemDailyBonus},

        {"BonusReelsWindow", &slots.bonusReelsWindow},
        {"BonusPrizeTable", &slots.bonusPrizeTable},
        {"BonusReels", &slots.bonusReels},
        {"SlotLoginRequest", &slots.login},
        {"SpinRequest", &slots.spin},
        {"BonusRequest", &slots.bonusRequest},
        {"ZividSpin", &slots.zividSpin},

        {"VBLoginRequest", &videoBingo.login},
        {"CardRequest", &videoBingo.card},
        {"vb/game/BonusRequest", &videoBingo.bonus},
        {"vb/game/DiceBonusCancelRequest", &videoBingo.diceBonusCancel},
        {"vb/game/EndOfBetMessage", &videoBingo.endOfBet},
        {"vb/game/ExtraBallRequest", &videoBingo.extraBall},
        {"vb/game/ZividCardRequest", &videoBingo.demoModeCard},
        {"vb/game/ZividPlayRequest", &videoBingo.demoModePlay},
        {"vb/game/PlayRequest", &videoBingo.play},
        {"vb/game/WildBallRequest", &videoBingo.wildBall},
        {"JackpotsInRoom", &videoBingo.jackpotsInRoom},
        {"JackpotValue", &videoBingo.jackpotValue},
    };
}

}  // namespace

// The quoted names belong to the wire format. A C++ member can be renamed freely as long as its
// quoted name stays.
void ApplicationEndPoint::Describe(JsonFields& fields) {
    fields("key", key);
    fields("url", url);
}

void EndPointsResponseDto::Describe(JsonFields& fields) {
    fields("endpoints", endpoints);
}

// With a server URL that ends in "/api/", an entry of key "login" and url "auth/enter" gives
// common.annonymousLogin a text that ends in "/api/auth/enter". No slash is added or dropped at
// the joint, so the two parts have to fit together as they come.
EndPointsResponseVo MapEndPoints(const EndPointsResponseDto& dto, std::string_view serverUrl) {
    EndPointsResponseVo catalogue;
    // Built anew for each call, because its pointers belong to this one catalogue. A table shared
    // between calls would write into the catalogue of another call.
    const auto urls = UrlsByKey(catalogue);
    // An empty list is accepted and gives a catalogue in which every URL is empty.
    for (const auto& listed : Required(dto.endpoints)) {
        // One null entry gives up the entries already mapped as well, so the caller never receives
        // a half-filled catalogue.
        const ApplicationEndPoint& entry = Required(listed);
        // When the list names a key twice, the later entry overwrites the earlier one.
        if (const auto known = urls.find(entry.key); known != urls.end()) {
            *known->second = std::string(serverUrl) + entry.url;
        } else {
            // The loop goes on after the warning, so an operation unknown to this client does not
            // cost it the others.
            Log::Warning("EndPoint key {} not found.", entry.key);
        }
    }
    return catalogue;
}

}  // namespace plexo::server
