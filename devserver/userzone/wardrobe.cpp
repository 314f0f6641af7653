// Buying looks, and wearing them.
#include <algorithm>

#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

constexpr char kNoSuchLook[] = "USR-0026";
constexpr char kNotOwned[] = "USR-0027";

/// `avatar` is that of a skin.
const Look& Find(std::span<const Look> looks, std::string_view id, std::string_view avatar = {}) {
    const auto look = std::ranges::find(looks, id, &Look::id);
    if (look == looks.end() || look->avatar != avatar) throw ApiError(kNoSuchLook);
    return *look;
}

std::string_view Owned(Player player, const Look& look) {
    if (!Owns(player, look)) throw ApiError(kNotOwned);
    return look.id;
}

/// What is owned already costs nothing, so a request that is sent again is not charged again.
Response Unlock(Player player, const Look& look) {
    if (!Owns(player, look)) {
        player.Spend({.tickets = look.price});
        Json& profile = player.State(kProfileState);
        Json owned = profile.Find("owned") ? profile.At("owned") : Json();
        owned.Push(look.id);
        profile.Set("owned", std::move(owned));
    }
    return Json::Object{{"balance", player.Wallet().ToJson()}};
}

Response UnlockSkin(Call& call) {
    const std::string_view avatar = Owned(call.Caller(), Find(Avatars(), call.Param(0)));
    return Unlock(call.Caller(), Find(Skins(), call.Param(1), avatar));
}

/// With no avatar or no frame, that one stays as it is; with no skin the avatar is worn plain.
Response SetAvatarDefaults(Call& call) {
    const Player player = call.Caller();
    const std::string& avatar = call.Param(0);
    const std::string& frame = call.Param(1);
    const std::string& skin = call.Param(2);

    Json& profile = player.State(kProfileState);
    if (!frame.empty()) profile.Set("frame", Owned(player, Find(Frames(), frame)));
    if (!avatar.empty()) {
        profile.Set("avatar", Owned(player, Find(Avatars(), avatar)));
        profile.Set("skin", skin.empty() ? Json() : Json(Owned(player, Find(Skins(), skin, avatar))));
    }
    return Json::Object();
}

const Feature kWardrobe([](Routes& routes) {
    routes.Get("UnlockAvatar", [](Call& call) { return Unlock(call.Caller(), Find(Avatars(), call.Param(0))); });
    routes.Get("UnlockSkin", UnlockSkin);
    routes.Get("UnlockFrame", [](Call& call) { return Unlock(call.Caller(), Find(Frames(), call.Param(0))); });
    routes.Get("SetAvatarDefaults", SetAvatarDefaults);
});

}  // namespace
}  // namespace plexo::devserver
