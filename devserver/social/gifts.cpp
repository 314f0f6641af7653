/*
 * Keeps five gift slots per player, fills them with gifts from other players or from a control
 * command, and pays out a gift when it is opened. Each call builds a fresh Slots from the player's
 * stored state, and changes are written back before the changing method returns. A waiting gift
 * has a type but no content; that is drawn on opening. Redeem takes one gift by its id and
 * OpenAllGifts takes them all, and both empty the slots before Open credits anything.
 */
#include "devserver/social/gifts.h"

#include <algorithm>
#include <array>

#include "devserver/rewards/power_ups.h"
#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

/// The player's state: "lastId"; "slots", each {"unlockAt": Unix milliseconds, "gift": as it is sent, or null}; and
/// "lastOpened", {"giftId", "gift": as the redeem answered it}.
constexpr char kFeature[] = "gifts";
constexpr std::size_t kSlots = 5;
/// How long a slot stays locked after its gift was opened.
constexpr std::chrono::milliseconds kRest = std::chrono::minutes(10);
/// Clients count in whole seconds.
constexpr std::chrono::milliseconds kGrace = std::chrono::seconds(1);
constexpr int kOpenAllCents = 99;
constexpr double kPlusChance = 0.25;

// A missing member counts as 0, so counters such as "lastId" need no setting up.
std::int64_t NumberIn(const Json& record, std::string_view key) {
    const Json* const number = record.Find(key);
    return number ? number->AsInteger() : 0;
}

// A working copy of the slots at one moment: `_now` is read once, so the checks and remaining
// times within a call agree. The copy is not refreshed when another Slots for the same player
// stores a change.
class Slots {
public:
    Slots(const Server& server, Player player) : _player(player), _now(platform::ToUnixMilliseconds(server.Now())) {
        const Json* const stored = player.State(kFeature).Find("slots");
        if (stored) {
            for (const Json& slot : stored->AsArray()) _slots.push_back({NumberIn(slot, "unlockAt"), slot.At("gift")});
        }
        _slots.resize(kSlots);
        // Only a player without stored slots is welcomed; a stored list of empty slots counts as
        // used. Even a plain read such as "ShowGifts" therefore writes state the first time.
        if (!stored) Welcome();
    }

    /// `sender` is an answer of "UserDetail", or has its members "nick", "currentAvatar" and "currentSkin".
    bool Put(std::string_view type, const Json& sender, std::chrono::milliseconds lockedFor = {}) {
        const auto free = std::ranges::find_if(_slots, [](const Slot& slot) { return slot.gift.IsNull(); });
        if (free == _slots.end()) return false;
        const std::int64_t id = NumberIn(_player.State(kFeature), "lastId") + 1;
        _player.State(kFeature).Set("lastId", id);
        // An emptied slot keeps its rest when a new gift arrives. Opened at minute 0, it is locked
        // until minute 10; a gift put in at minute 4 with no lock of its own still waits 6
        // minutes.
        free->unlockAt = std::max(free->unlockAt, _now + lockedFor.count());
        free->gift = Json::Object{{"giftId", fmt::format("gift-{}", id)},
                                  {"giftType", type},
                                  {"senderNick", sender.At("nick")},
                                  {"senderCurrentAvatar", sender.At("currentAvatar")},
                                  {"senderCurrentSkin", sender.At("currentSkin")}};
        Store();
        return true;
    }

    bool Holds(const std::string& id) const {
        return std::ranges::any_of(
            _slots, [&](const Slot& slot) { return !slot.gift.IsNull() && slot.gift.At("giftId") == Json(id); });
    }

    /// Returns the gift's type.
    std::string Take(const std::string& id) {
        const auto slot = std::ranges::find_if(
            _slots, [&](const Slot& each) { return !each.gift.IsNull() && each.gift.At("giftId") == Json(id); });
        // A gift with 1,000 ms left is handed out, one with 1,001 ms is refused. An unknown id
        // fails with the same code, and nothing has been changed at this point.
        if (slot == _slots.end() || slot->unlockAt > _now + kGrace.count()) throw ApiError("SOC-0005");
        const Slot taken = std::exchange(*slot, {.unlockAt = _now + kRest.count()});
        Store();
        return taken.gift.At("giftType").AsString();
    }

    /// Unlocks every slot, too.
    std::vector<std::string> TakeAll() {
        std::vector<std::string> types;
        for (const Slot& slot : std::exchange(_slots, std::vector<Slot>(kSlots))) {
            if (!slot.gift.IsNull()) types.push_back(slot.gift.At("giftType").AsString());
        }
        Store();
        return types;
    }

    std::int64_t Count() const {
        return std::ranges::count_if(_slots, [](const Slot& slot) { return !slot.gift.IsNull(); });
    }

    /// What every answer about the slots has.
    Json ToJson() const {
        Json::Array containers;
        for (const Slot& slot : _slots) {
            Json container = slot.gift;
            // Sends the time left, not the stored moment, so the client's clock need not agree
            // with the server's. An empty slot becomes an object with just this member, which
            // tells how long it still rests.
            container.Set("unlockTimeMillis", std::max<std::int64_t>(slot.unlockAt - _now, 0));
            containers.push_back(std::move(container));
        }
        return Json::Object{{"giftContainers", containers},
                            {"giftCount", Count()},
                            {"maxNumberOfGifts", std::ssize(_slots)},
                            {"unlockAllProductId", "unlock_all_gifts"},
                            {"unlockAllProductPrice", kOpenAllCents}};
    }

private:
    struct Slot {
        std::int64_t unlockAt = 0;
        Json gift;
    };

    // Put takes the first free slot, so these fill slots one to four in this order and leave the
    // fifth for another gift. The last one is locked for ten minutes.
    void Welcome() {
        const auto host = [](const char* nick, const char* avatar, Json skin = {}) {
            return Json::Object{{"nick", nick}, {"currentAvatar", avatar}, {"currentSkin", std::move(skin)}};
        };
        Put("simple", host("Bao", "panda"));
        Put("plus", host("Rex", "lion", "lionKing"));
        Put("simple", host("Misha", "cat"));
        Put("plus", host("Luna", "unicorn"), kRest);
    }

    void Store() const {
        Json& stored = _player.State(kFeature).Set("slots", Json::Array());
        for (const Slot& slot : _slots) stored.Push(Json::Object{{"unlockAt", slot.unlockAt}, {"gift", slot.gift}});
    }

    Player _player;
    std::int64_t _now;
    std::vector<Slot> _slots;
};

/// One that the player lacks. A skin needs its avatar.
void DrawLook(Dice& dice, Player player, Json& content) {
    // Called only for a look that names an avatar. The found entry is dereferenced unchecked, so
    // that avatar must be in Avatars().
    const auto hasAvatar = [&](const Look& skin) {
        return Owns(player, *std::ranges::find(Avatars(), skin.avatar, &Look::id));
    };
    const auto [kind, looks] =
        dice.Pick(std::array{std::pair("avatar", Avatars()), std::pair("skin", Skins()), std::pair("frame", Frames())});
    const Look look = dice.Pick(looks);
    // A look that the player cannot use is dropped without drawing another, so the gift then
    // simply has no look.
    if (Owns(player, look) || (!look.avatar.empty() && !hasAvatar(look))) return;
    Json& item = content.Set(kind, Json::Object{{"id", look.id}});
    if (!look.avatar.empty()) item.Set("avatarId", look.avatar);
}

// Any type but "plus" gets a single thing: credits in 70% of gifts, tickets in 0.3 × 0.6 = 18% and
// "pinora" in the other 12%. A "plus" gift has credits and tickets for certain and rolls for each
// extra separately.
Json DrawContent(Dice& dice, Player player, std::string_view type) {
    Json content;
    if (type != "plus") {
        if (dice.Chance(0.7))
            content.Set("credits", 500 * dice.Between(4, 20));
        else
            dice.Chance(0.6) ? content.Set("tickets", dice.Between(2, 5)) : content.Set("pinora", 1);
        return content;
    }
    content.Set("credits", 1000 * dice.Between(8, 25));
    content.Set("tickets", dice.Between(3, 10));
    if (dice.Chance(0.4)) {
        const char* const powerUp = dice.Pick(std::array{"xp", "free-plays", "sales"});
        const std::int64_t rarity = dice.Between(1, 3);
        // Set returns the member just stored, so "rarity" goes inside "powerUp", where Open reads
        // it.
        content.Set("powerUp", PowerUpItem(powerUp, rarity)).Set("rarity", rarity);
    }
    if (dice.Chance(0.3)) content.Set("pinora", dice.Between(1, 2));
    if (dice.Chance(0.1)) content.Set("collectable", Json::Object{{"id", "trophy"}});
    if (dice.Chance(0.5)) DrawLook(dice, player, content);
    if (dice.Chance(0.6)) content.Set("creditsMultiplier", dice.Pick(std::array{2, 2, 3, 5}));
    return content;
}

/// Decides what is inside and credits it.
Json Open(Server& server, Player player, const std::string& type) {
    const std::optional<Json> ordered = server.TakeOutcome("gift");
    Json content = ordered ? *ordered : DrawContent(server.Random(), player, type);

    // A missing multiplier reads as 0 and is raised to 1. With 12,000 credits and a multiplier of
    // 3 the player earns 36,000; "credits" stays 12,000 in the answer, and tickets are not
    // multiplied.
    const std::int64_t multiplier = std::max<std::int64_t>(NumberIn(content, "creditsMultiplier"), 1);
    const std::int64_t credits = NumberIn(content, "credits") * multiplier;
    content.Set("totalCredits", credits);
    player.Earn({.credits = credits, .tickets = NumberIn(content, "tickets")});

    if (const std::int64_t plays = NumberIn(content, "pinora"); plays > 0) {
        Json& dailyBonus = player.State("dailyBonus");
        dailyBonus.Set("accumulatedPlays", NumberIn(dailyBonus, "accumulatedPlays") + plays);
    }
    if (const Json* const powerUp = content.Find("powerUp")) {
        GrantPowerUp(player, powerUp->At("type").AsString(), NumberIn(*powerUp, "rarity"));
    }
    for (const char* kind : {"avatar", "skin", "frame"}) {
        if (const Json* const look = content.Find(kind)) GrantLook(player, look->At("id").AsString());
    }
    return Json::Object{{"type", type}, {"content", std::move(content)}};
}

Json Redeemed(const Slots& slots, Player player, Json gift) {
    Json answer = slots.ToJson();
    answer.Set("gift", std::move(gift));
    answer.Set("balance", player.Wallet().ToJson());
    return answer;
}

Response Redeem(Call& call) {
    const Player player = call.Caller();
    Slots slots(call.server, player);
    const std::string& id = call.Param(0);
    Json& state = player.State(kFeature);
    // Gift ids are never given twice, so the last one opened that is asked for again is a repeat.
    const Json* const last = state.Find("lastOpened");
    // The error carries the stored gift with the current slots and balance, so a client that lost
    // the answer still gets it, and nothing is credited twice. An older id falls through to Take,
    // which throws without an answer.
    if (last && last->At("giftId") == Json(id) && !slots.Holds(id)) {
        throw ApiError("SOC-0005", Redeemed(slots, player, last->At("gift")));
    }
    // Take runs first, as an argument; if it throws, nothing is drawn or credited.
    Json gift = Open(call.server, player, slots.Take(id));
    state.Set("lastOpened", Json::Object{{"giftId", id}, {"gift", gift}});
    return Redeemed(slots, player, std::move(gift));
}

// A receiver without stored slots gets the welcome gifts first, which leaves one slot free: the
// first gift delivered goes there, and the next is turned down until a slot is emptied.
bool Deliver(Server& server, Player receiver, std::string_view type, const Json& sender,
             std::chrono::seconds lockedFor = {}) {
    if (!Slots(server, receiver).Put(type, sender, lockedFor)) return false;
    server.Publish(receiver, "gift-received", Json::Object());
    return true;
}

const Feature kGifts([](Routes& routes) {
    routes.Get("ShowGifts", [](Call& call) -> Response { return Slots(call.server, call.Caller()).ToJson(); });
    routes.Get("GiftsAmount", [](Call& call) -> Response {
        return Json::Object{{"amount", Slots(call.server, call.Caller()).Count()}};
    });
    routes.Post("RedeemGift", Redeem);
    routes.Control("gift simple|plus [LOCKED_SECONDS]", [](Server& server, Arguments& arguments) -> Json {
        const std::optional<Player> player = server.CurrentPlayer();
        if (!player) throw ControlError("Nobody has signed in yet");
        const std::string type = arguments.Word();
        const std::chrono::seconds lockedFor(arguments.AtEnd() ? 0 : arguments.Count());
        return Deliver(server, *player, type, UserDetail(server, *player), lockedFor);
    });
});

}  // namespace

bool GiveGift(Server& server, Player sender, Player receiver) {
    const char* const type = server.Random().Chance(kPlusChance) ? "plus" : "simple";
    return Deliver(server, receiver, type, UserDetail(server, sender));
}

Json OpenAllGifts(Server& server, Player player) {
    Slots slots(server, player);
    Json::Array gifts;
    // "lastOpened" is not touched here, so a later "RedeemGift" for one of these ids gets the
    // plain error.
    for (const std::string& type : slots.TakeAll()) gifts.push_back(Open(server, player, type));
    Json answer = slots.ToJson();
    // The count has to be read before `gifts` is moved away.
    answer.Set("openedGifts", std::ssize(gifts));
    answer.Set("gifts", std::move(gifts));
    answer.Set("balance", player.Wallet().ToJson());
    return answer;
}

}  // namespace plexo::devserver
