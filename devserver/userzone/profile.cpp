/*
 * Builds the answers that tell who a player is and which looks they have, by laying the player's
 * stored profile over the fixed tables of avatars, skins and frames. Reads go through Stored,
 * which fills in a new account's value for a missing key, so a fresh player needs no set-up.
 * Identity opens both answers: UserDetail adds the level and the wait for the next nick, UserView
 * the whole catalogue with what is unlocked and new. GrantLook and MarkLooksSeen change the lists
 * that those entries are marked from.
 */
#include "devserver/userzone/profile.h"

#include <algorithm>

#include "devserver/session/levels.h"

namespace plexo::devserver {
namespace {

// Converted from days on initialisation, so count() gives 604,800,000, the figure that UserDetail
// sends.
constexpr std::chrono::milliseconds kChangeNickPeriod = std::chrono::days(7);

// The first avatar is what Identity reports for a player who has chosen none, so it has to stay
// free. UserView lists the avatars in this order.
constexpr Look kAvatars[] = {
    {"fox",
     0,
     "Finn",
     {"Quick, sly and always one spin ahead.", "Rápido, astuto y siempre una tirada por delante.",
      "Rápido, esperto e sempre um giro à frente."}},
    {"panda",
     0,
     "Bao",
     {"Never in a hurry: the jackpot can wait for lunch.", "Nunca tiene prisa: primero la comida, luego el bote.",
      "Nunca tem pressa: primeiro o almoço, depois o jackpot."}},
    {"cat",
     30,
     "Misha",
     {"Nine lives, and luck in every one.", "Siete vidas, y suerte en todas.", "Sete vidas, e sorte em todas elas."}},
    {"frog",
     50,
     "Otto",
     {"Leaps from one big win to the next.", "Salta de un gran premio al siguiente.",
      "Pula de um grande prêmio para outro."}},
    {"lion",
     80,
     "Rex",
     {"Roars whenever the reels line up.", "Ruge cada vez que los rodillos se alinean.",
      "Ruge sempre que os rolos se alinham."}},
    {"princess",
     120,
     "Aurelia",
     {"Plays for the crown jewels, and wins them.", "Se juega las joyas de la corona, y las gana.",
      "Joga pelas joias da coroa, e ganha."}},
    {"wizard",
     160,
     "Orin",
     {"Swears that he never enchants the balls.", "Jura que nunca hechiza las bolas.",
      "Jura que nunca enfeitiça as bolas."}},
    {"unicorn",
     250,
     "Luna",
     {"As rare as five wilds in a row.", "Tan rara como cinco comodines seguidos.",
      "Tão rara quanto cinco curingas seguidos."}},
};

// `avatar` must match an id in kAvatars exactly: AvatarEntry collects skins by it, and a skin that
// matches none would appear in no answer.
constexpr Look kSkins[] = {
    {.id = "foxDandy", .price = 20, .name = "Dandy", .avatar = "fox"},
    {.id = "foxStar", .price = 40, .name = "Star", .avatar = "fox"},
    {.id = "foxRoyal", .price = 90, .name = "Royal", .avatar = "fox"},
    {.id = "pandaBlossom", .price = 20, .name = "Blossom", .avatar = "panda"},
    {.id = "pandaScholar", .price = 40, .name = "Scholar", .avatar = "panda"},
    {.id = "catBow", .price = 25, .name = "Bow", .avatar = "cat"},
    {.id = "catCool", .price = 45, .name = "Cool", .avatar = "cat"},
    {.id = "frogPrince", .price = 60, .name = "Prince", .avatar = "frog"},
    {.id = "lionKing", .price = 100, .name = "Monarch", .avatar = "lion"},
};

// As with the avatars, the first frame is the default and must cost nothing.
constexpr Look kFrames[] = {{"gold", 0},      {"silver", 25}, {"emerald", 60},
                            {"sapphire", 90}, {"ruby", 140},  {"royal", 300}};

// Gives a copy, so a caller that changes the result has to Set it back for the change to last.
Json Stored(Player player, std::string_view key, Json fallback) {
    const Json* const value = player.State(kProfileState).Find(key);
    return value ? *value : fallback;
}

bool Lists(Player player, std::string_view list, const Look& look) {
    const Json ids = Stored(player, list, Json::Array());
    return std::ranges::count(ids.AsArray(), Json(look.id)) != 0;
}

/// What both answers begin with.
Json Identity(Player player) {
    return Json::Object{{"id", player.Id()},
                        {"nick", NickOf(player)},
                        {"balance", player.Wallet().ToJson()},
                        {"currentAvatar", Stored(player, "avatar", kAvatars[0].id)},
                        {"currentSkin", Stored(player, "skin", nullptr)},
                        {"currentFrame", Stored(player, "frame", kFrames[0].id)}};
}

// `kind` becomes the key that holds the id, as in "frame": "ruby". Frames have no name in their
// table, so their entries go out without that key.
Json Entry(Player player, const char* kind, const Look& look) {
    Json entry = Json::Object{{kind, look.id},
                              {"unlocked", Owns(player, look)},
                              {"price", look.price},
                              {"notSeenElement", Lists(player, "unseen", look)}};
    if (!look.name.empty()) entry.Set("name", look.name);
    return entry;
}

// Goes through all the skins for each avatar. For one with none, such as "wizard", nothing is
// pushed and "skins" is sent as a default Json.
Json AvatarEntry(Player player, const Look& avatar) {
    Json skins;
    for (const Look& skin : kSkins) {
        if (skin.avatar == avatar.id) skins.Push(Entry(player, "skin", skin));
    }
    Json entry = Entry(player, "avatar", avatar);
    entry.Set("info", avatar.info.For(player));
    entry.Set("skins", std::move(skins));
    return entry;
}

Response UserView(Call& call) {
    const Player player = call.Caller();
    Json avatars;
    for (const Look& avatar : kAvatars) avatars.Push(AvatarEntry(player, avatar));
    Json frames;
    for (const Look& frame : kFrames) frames.Push(Entry(player, "frame", frame));

    Json view = Identity(player);
    view.Set("avatars", std::move(avatars));
    view.Set("frames", std::move(frames));
    return view;
}

const Feature kProfile([](Routes& routes) {
    routes.Get("UserDetail", [](Call& call) { return Response(UserDetail(call.server, call.Caller())); });
    routes.Get("UserView", UserView);
});

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep
// references to its looks, as the wardrobe's Find does.
std::span<const Look> Avatars() {
    return kAvatars;
}

std::span<const Look> Skins() {
    return kSkins;
}

std::span<const Look> Frames() {
    return kFrames;
}

// Setting the list first makes sure that it exists, and the id is then pushed onto what Set
// returns. An id granted twice is listed twice, which does no harm: Lists asks only whether it
// occurs, and MarkLooksSeen erases every copy. A look bought through the wardrobe joins "owned"
// alone, so it does not show as new.
void GrantLook(Player player, std::string_view id) {
    for (const char* list : {"owned", "unseen"}) {
        player.State(kProfileState).Set(list, Stored(player, list, Json::Array())).Push(id);
    }
}

// Free looks count as owned without standing in the list, so a new account's empty list is enough.
bool Owns(Player player, const Look& look) {
    return look.price == 0 || Lists(player, "owned", look);
}

void MarkLooksSeen(Player player, std::string_view pushType) {
    std::span<const Look> seen;
    if (pushType == "avatar") seen = kAvatars;
    if (pushType == "skin") seen = kSkins;
    if (pushType == "frame") seen = kFrames;
    // A push of any other type leaves the span empty, and the profile is not touched.
    if (seen.empty()) return;

    Json unseen = Stored(player, "unseen", Json::Array());
    // Drops the ids found in the chosen table and keeps the rest: for "skin", an unseen list of
    // "lion", "foxStar" and "ruby" becomes "lion" and "ruby". This relies on no id being shared
    // between the tables.
    std::erase_if(unseen.AsArray(), [&](const Json& id) { return std::ranges::count(seen, id.AsString(), &Look::id); });
    player.State(kProfileState).Set("unseen", std::move(unseen));
}

// Player 42 is "Guest42" until they choose a nick. That name is made up on each call and is not in
// the register, which is why IsTaken guards the pattern instead.
std::string NickOf(Player player) {
    return Stored(player, "nick", "Guest" + std::to_string(player.Id())).AsString();
}

// Counts by the server's clock, the same one that ChangeNick stamps the change with. Two days
// after a change, 432,000,000 is left of the seven days; once they are over the difference turns
// negative and is raised to 0. Without a stamp the nick was never changed, and there is no wait.
std::int64_t MillisecondsToNextNick(const Server& server, Player player) {
    const Json changedAt = Stored(player, "nickChangedAt", nullptr);
    if (changedAt.IsNull()) return 0;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(server.Now().time_since_epoch());
    return std::max<std::int64_t>(changedAt.AsInteger() + kChangeNickPeriod.count() - now.count(), 0);
}

// "nextNickChangeAllowed" is the time still to wait, not a moment, so it holds only for when the
// answer was made.
Json UserDetail(const Server& server, Player player) {
    const Level level = LevelOf(player);
    Json detail = Identity(player);
    detail.Set("level", level.number);
    detail.Set("nextLevelXps", level.XpsToNext());
    detail.Set("nextNickChangeAllowed", MillisecondsToNextNick(server, player));
    detail.Set("changeNickPeriod", kChangeNickPeriod.count());
    return detail;
}

}  // namespace plexo::devserver
