// Facebook users and the accounts they own. Only the tokens of the game's test Facebook are good here.

#include "devserver/rewards/power_ups.h"
#include "devserver/session/levels.h"
#include "devserver/session/session.h"

namespace plexo::devserver {
namespace {

constexpr std::string_view kTokenPrefix = "test-token|";
// FacebookReward announces this amount and RedeemReward pays it, so both read the same constant.
constexpr Balance kReward{.credits = 50'000, .tickets = 20};

/// This one has played before on another device, so connecting as him offers a merge.
constexpr char kVeteran[] = "1002";
constexpr Level kVeteranLevel{12};

constexpr char kAccountHasAnotherUser[] = "SOC-0001";
constexpr char kInvalidToken[] = "SOC-0003";
constexpr char kNotLinked[] = "SOC-0011";
constexpr char kBothAreLinked[] = "SOC-0016";

// The user id is whatever follows the prefix, so "test-token|1002" gives "1002". The bare prefix
// is refused as well, or an empty string would pass for a user.
std::string UserOfToken(const std::string& token) {
    if (!token.starts_with(kTokenPrefix) || token == kTokenPrefix) throw ApiError(kInvalidToken);
    return token.substr(kTokenPrefix.size());
}

/// Account ids by Facebook user id.
Json& Links(Server& server) {
    // This is a reference into the shared state, so a Set on it changes the links for everyone.
    return server.Players().SharedState("facebook");
}

// The links lead from user to account, so the way back is a scan of all of them. The result is
// empty for an account that no user owns.
std::optional<std::string> UserOfAccount(Server& server, Player player) {
    for (const auto& [user, account] : Links(server).AsObject()) {
        if (account == Json(player.Id())) return user;
    }
    return std::nullopt;
}

// Makes a new account even for a user who has one, and the link then points to the new one. Level
// 12 brings 840,000 credits and 60 tickets.
Player GiveAccount(Server& server, const std::string& user, Level level) {
    const Player player = server.Players().Create();
    SetLevel(player, level);
    player.SetWallet({.credits = 70'000 * level.number, .tickets = 5 * level.number});
    GrantPowerUp(player, "xp", 1, 3);
    Links(server).Set(user, player.Id());
    // The user counts as rewarded from the start, so RedeemReward pays nothing on top of this
    // wallet.
    server.Players().SharedState("facebookRewarded").Set(user, true);
    return player;
}

// Not a pure lookup: the first question about the veteran creates his account and links it. Later
// calls find that link, so he gets only one this way.
std::optional<Player> AccountOfUser(Server& server, const std::string& user) {
    if (const Json* const account = Links(server).Find(user)) return server.Players().Find(account->AsInteger());
    if (user == kVeteran) return GiveAccount(server, user, kVeteranLevel);
    return std::nullopt;
}

Player LinkedAccount(Server& server, const std::string& user) {
    const std::optional<Player> account = AccountOfUser(server, user);
    if (!account) throw ApiError(kNotLinked);
    return *account;
}

Json Totals(Player player) {
    const Balance wallet = player.Wallet();
    return Json::Object{{"xps", wallet.xps},
                        {"credits", wallet.credits},
                        {"tickets", wallet.tickets},
                        {"powerUps", CountPowerUps(player)},
                        {"level", LevelOf(player).number}};
}

// A cloud account is given only when the player has two accounts to choose from. Without one,
// canMerge is false and cloudAccount is null.
void DescribeAccounts(Json& answer, Player current, std::optional<Player> cloud) {
    answer.Set("canMerge", cloud.has_value());
    answer.Set("currentAccount", Totals(current));
    answer.Set("cloudAccount", cloud ? Totals(*cloud) : Json());
}

// Links the caller's account to the token's user if that user has none. If he owns a different
// account, nothing is linked: the answer says connected is false and shows both accounts, and the
// choice is made through Merge.
Response Connect(Call& call) {
    const Player player = call.Caller();
    const std::string user = UserOfToken(call.Param(0));
    const std::optional<Player> owned = AccountOfUser(call.server, user);
    const bool ownsAnother = owned && owned->Id() != player.Id();
    // An account without a user passes, because value_or then compares the user with himself.
    // Otherwise the caller's account belongs to someone else, and the code tells whether the
    // token's user has an account too.
    if (UserOfAccount(call.server, player).value_or(user) != user)
        throw ApiError(owned ? kBothAreLinked : kAccountHasAnotherUser);

    if (!owned) Links(call.server).Set(user, player.Id());
    // A connect whose answer was lost must still lead to the reward.
    const bool isUnpaid = !call.server.Players().SharedState("facebookRewarded").Find(user);
    // connectedFirstTime stays true on repeated connects until RedeemReward has recorded the user.
    Json answer =
        Json::Object{{"code", 0}, {"connected", !ownsAnother}, {"connectedFirstTime", !ownsAnother && isUnpaid}};
    DescribeAccounts(answer, player, ownsAnother ? owned : std::nullopt);
    call.SignIn(player);
    return answer;
}

Response FacebookLogin(Call& call) {
    // A user without an account is refused here, before anything is logged in.
    const Player player = LinkedAccount(call.server, UserOfToken(call.Body().At("token").AsString()));
    Json answer = LogIn(call, player);

    // An account on this device that no Facebook user owns would be lost if the player were not asked.
    const std::optional<Player> onDevice = call.server.Players().FindByDevice(DeviceOf(player));
    if (onDevice && !UserOfAccount(call.server, *onDevice)) {
        // The roles are the reverse of what the login suggests: the account found on the device is
        // the current one, and the one just logged in to is the cloud one.
        DescribeAccounts(answer, *onDevice, player);
    } else {
        DescribeAccounts(answer, player, std::nullopt);
    }
    return answer;
}

Response Merge(Call& call) {
    const std::string user = UserOfToken(call.Body().At("token").AsString());
    const std::string& kept = call.Body().At("account").AsString();
    // The device, not the caller, identifies the current account, since FacebookLogin logs the
    // player in to the cloud account before the choice is made.
    const std::string device = DeviceOf(call.Caller());
    const Player cloud = LinkedAccount(call.server, user);

    if (kept == "CLOUD_ACCOUNT") {
        // The user's link already points to the cloud account, so only the device has to move.
        call.server.Players().LinkDevice(device, cloud);
    } else if (kept == "CURRENT_ACCOUNT") {
        // Here the device keeps its account and the user's link moves to it. The reward is
        // recorded by user, so the move does not earn it again.
        Links(call.server).Set(user, call.server.Players().ForDevice(device).Id());
    } else {
        throw std::invalid_argument("Unknown account: " + kept);
    }
    return Json::Object();
}

/// The account stays with its Facebook user, and the device starts afresh.
Response LogOut(Call& call) {
    const Player player = call.Caller();
    // An account that no user owns keeps its device, as no Facebook login could lead back to it.
    if (UserOfAccount(call.server, player))
        call.server.Players().LinkDevice(DeviceOf(player), call.server.Players().Create());
    return Json::Object();
}

/// Once for each Facebook user. Asking again only answers the balance.
Response RedeemReward(Call& call) {
    const Player player = call.Caller();
    const std::optional<std::string> user = UserOfAccount(call.server, player);
    if (!user) throw ApiError(kNotLinked);

    Json& rewarded = call.server.Players().SharedState("facebookRewarded");
    if (!rewarded.Find(*user)) player.Earn(kReward);
    rewarded.Set(*user, true);
    return player.Wallet().ToJson();
}

// Without arguments it only lists the links. "facebook 1003 5" first gives user 1003 a new account
// at level 5, with 350,000 credits and 25 tickets.
Json ControlUser(Server& server, Arguments& arguments) {
    if (!arguments.AtEnd()) {
        const std::string user = arguments.Word();
        GiveAccount(server, user, {arguments.Count()});
    }
    return Links(server);
}

const Feature kFacebook([](Routes& routes) {
    routes.Get("LogInFacebook", Connect).Confidential();
    routes.Post("FacebookLogin", FacebookLogin).Public();
    routes.Post("MergeFacebookAccount", Merge);
    routes.Get("LogOutFacebook", LogOut);
    routes.Get("FacebookReward", [](Call&) { return Response(kReward.ToJson()); });
    routes.Get("FacebookRewardRedeem", RedeemReward);
    routes.Control("facebook [USER LEVEL]", ControlUser);
});

}  // namespace
}  // namespace plexo::devserver
