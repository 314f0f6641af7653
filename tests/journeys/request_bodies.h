#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/core/server.h"

namespace plexo::test {

/// What a POST of an endpoint carries.
enum class PostBody {
    /// Nothing at all: the request's record is the empty one.
    Empty,
    /// A JSON object that ends in "Headers": null and "Body": null.
    Enveloped,
    /// A JSON object without those two.
    Bare,
};

/// Every endpoint the game posts to, by the name of its route.
inline const std::map<std::string, PostBody, std::less<>>& PostBodies() {
    using enum PostBody;
    static const std::map<std::string, PostBody, std::less<>> bodies{
        {"login", Bare},
        {"SetLocation", Enveloped},
        {"FacebookLogin", Enveloped},
        {"MergeFacebookAccount", Enveloped},
        {"SetTarvoGDPRPolicy", Enveloped},
        {"GDPRCommercial", Enveloped},
        {"StartDisplayAd", Enveloped},
        {"ChangeNick", Bare},
        {"AndroidPurchaseRequest", Enveloped},
        {"EventsLogin", Enveloped},
        {"ActivatePowerUp", Enveloped},
        {"SavePowerUp", Enveloped},
        {"Bono4HObtain", Empty},
        {"RedeemGift", Enveloped},
        {"SendGifts", Enveloped},
        {"FriendsList", Bare},
        {"SearchFriendsToInvite", Bare},
        {"SearchFriendsByNick", Bare},
        {"InviteUsers", Bare},
        {"PendingFriendInvitations", Bare},
        {"RespontInvitation", Bare},
        {"SlotLoginRequest", Enveloped},
        {"SpinRequest", Enveloped},
        {"ZividSpin", Enveloped},
        {"BonusReels", Enveloped},
        {"BonusPrizeTable", Bare},
        {"BonusReelsWindow", Enveloped},
        {"BonusRequest", Enveloped},
        {"VBLoginRequest", Enveloped},
        {"CardRequest", Empty},
        {"vb/game/ZividCardRequest", Enveloped},
        {"vb/game/PlayRequest", Enveloped},
        {"vb/game/ZividPlayRequest", Enveloped},
        {"vb/game/ExtraBallRequest", Enveloped},
        {"vb/game/WildBallRequest", Enveloped},
        {"vb/game/EndOfBetMessage", Empty},
        {"vb/game/BonusRequest", Bare},
    };
    return bodies;
}

inline std::optional<PostBody> ShapeOf(const std::string& body) {
    if (body.empty()) return PostBody::Empty;
    try {
        const platform::Json json = platform::Json::Parse(body);
        if (!json.IsObject()) return std::nullopt;
        const platform::Json* headers = json.Find("Headers");
        const platform::Json* inner = json.Find("Body");
        if (!headers && !inner) return PostBody::Bare;
        if (headers && inner && headers->IsNull() && inner->IsNull()) return PostBody::Enveloped;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// One line for each logged POST of a listed endpoint whose body has another shape.
inline std::vector<std::string> MisshapenBodies(const std::vector<devserver::LoggedRequest>& log) {
    static constexpr std::string_view kNames[] = {"empty", "enveloped", "bare"};
    std::vector<std::string> faults;
    for (const devserver::LoggedRequest& entry : log) {
        if (entry.request.method != platform::HttpMethod::Post) continue;
        const auto expected = PostBodies().find(entry.route);
        if (expected == PostBodies().end()) continue;
        if (ShapeOf(entry.request.body) == expected->second) continue;
        faults.push_back(fmt::format("POST {} should be {}, but its body is: {}", entry.route,
                                     kNames[static_cast<int>(expected->second)], entry.request.body));
    }
    return faults;
}

}  // namespace plexo::test
