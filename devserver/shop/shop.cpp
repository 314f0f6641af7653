// The catalogue, the validation of store purchases and the free tickets.
#include <algorithm>
#include <span>

#include "devserver/rewards/power_ups.h"
#include "devserver/session/session.h"
#include "devserver/social/gifts.h"
#include "devserver/userzone/profile.h"

namespace plexo::devserver {
namespace {

/// The player's state: "welcomeBought"; "bonusAt", the Unix milliseconds of the last free tickets; and "answers", the
/// last validations as {"token", "answer"}.
/// The shared state: "megaPacks" lists the offers by qualifier, and "tokens" has every purchase credited so far.
constexpr char kFeature[] = "shop";

constexpr std::int64_t kBonusTickets = 20;
constexpr std::chrono::milliseconds kBonusPeriod = std::chrono::hours(8);
constexpr std::string_view kWelcome = "welcome_package";

// Prices are in cents.
struct Pack {
    std::string_view id;
    int price;
    Balance gives;
};

constexpr Pack kPacks[] = {
    {"pack_1", 99, {.credits = 100'000, .tickets = 5, .vips = 10}},
    {"pack_2", 499, {.credits = 600'000, .tickets = 30, .vips = 50}},
    {"pack_3", 999, {.credits = 1'400'000, .tickets = 70, .vips = 100}},
    {"pack_4", 1999, {.credits = 3'200'000, .tickets = 160, .vips = 200}},
    {"pack_5", 4999, {.credits = 9'000'000, .tickets = 450, .vips = 500}},
    {"pack_6", 9999, {.credits = 20'000'000, .tickets = 990, .vips = 1000}},
};

struct PowerUp {
    std::string_view id, type;
    int rarity;

    Json ToJson() const { return PowerUpItem(type, rarity); }
};

constexpr int kPowerUpPrice = 199;
constexpr PowerUp kPowerUps[] = {
    {"power_up_xp", "xp", 2}, {"power_up_free_plays", "free-plays", 3}, {"power_up_sales", "sales", 1}};

struct Megapack {
    /// Also its qualifier and the name of its picture.
    std::string_view id;
    int price;
    Translated name;
    std::string_view animation, skin;
    std::int64_t credits = 0, tickets = 0, plays = 0;
    /// The kind and id of a look, and the key of its text.
    std::string_view lookType, look, lookKey;
    std::span<const PowerUp> powerUps;
    /// On offer only in this month, unless the shared state lists it.
    unsigned month = 0;
};

// Fields left out stay zero or empty, and Items and GiveMegapack then pass over them: mega_winter
// has no look and no power-ups, so it gives credits, tickets and five plays. mega_boost takes the
// first entry of kPowerUps, so the order of that table matters.
constexpr Megapack kMegapacks[] = {
    {.id = kWelcome,
     .price = 199,
     .name = {"Welcome pack", "Pack de bienvenida", "Pacote de boas-vindas"},
     .animation = "welcome-pack",
     .skin = "skin1",
     .credits = 750'000,
     .tickets = 60,
     .lookType = "avatar",
     .look = "cat",
     .lookKey = "MEGAPACK_AVATAR"},
    {.id = "mega_spooky",
     .price = 999,
     .name = {"Spooky night", "Noche de miedo", "Noite de arrepiar"},
     .animation = "standard2",
     .skin = "skinHalloween",
     .credits = 2'000'000,
     .tickets = 130,
     .lookType = "avatar",
     .look = "wizard",
     .lookKey = "MEGAPACK_AVATAR",
     .month = 10},
    {.id = "mega_winter",
     .price = 999,
     .name = {"Winter wonders", "Magia de invierno", "Magia de inverno"},
     .animation = "xmas-pack",
     .skin = "skin1",
     .credits = 2'000'000,
     .tickets = 120,
     .plays = 5,
     .month = 12},
    {.id = "mega_star",
     .price = 499,
     .name = {"Rising star", "Nueva estrella", "Nova estrela"},
     .animation = "standard1",
     .skin = "skin1",
     .credits = 900'000,
     .tickets = 40,
     .plays = 3,
     .lookType = "skin",
     .look = "foxStar",
     .lookKey = "MEGAPACK_SKIN"},
    {.id = "mega_boost",
     .price = 1499,
     .name = {"Full throttle", "A todo gas", "A todo vapor"},
     .animation = "standard2",
     .skin = "skin2",
     .credits = 3'000'000,
     .tickets = 150,
     .powerUps = std::span(kPowerUps).first(1)},
    {.id = "mega_royal",
     .price = 2999,
     .name = {"Royal treasure", "Tesoro real", "Tesouro real"},
     .animation = "standard3",
     .skin = "skin3",
     .credits = 7'500'000,
     .tickets = 400,
     .plays = 10,
     .lookType = "frame",
     .look = "royal",
     .lookKey = "MEGAPACK_FRAME",
     .powerUps = kPowerUps},
};

// Searches one table by id and returns a reference into it, which stays valid because the tables
// are static. An id that this table lacks throws SHP-0001, even if another table has it.
template <class Product, std::size_t N>
const Product& Sold(const Product (&products)[N], const std::string& id) {
    const auto product = std::ranges::find(products, id, &Product::id);
    if (product == std::end(products)) throw ApiError("SHP-0001");
    return *product;
}

bool IsOnOffer(Call& call, const Megapack& megapack) {
    // A list in the shared state decides alone: the month and an earlier purchase of the welcome
    // pack no longer count, and an empty list takes every megapack off.
    if (const Json* const listed = call.server.Players().SharedState(kFeature).Find("megaPacks")) {
        return std::ranges::count(listed->AsArray(), Json(megapack.id)) != 0;
    }
    if (megapack.id == kWelcome) return !call.Caller().State(kFeature).Find("welcomeBought");
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(call.server.Now()));
    // Only the month is compared, so a seasonal offer returns each year: mega_spooky, with month
    // 10, shows throughout October.
    return megapack.month == 0 || std::chrono::month(megapack.month) == today.month();
}

Json Items(const Megapack& megapack) {
    Json::Array items;
    const auto add = [&](std::string_view type, Json::Array value, std::string_view key, std::int64_t count) {
        // A count of 0 means that the megapack lacks this kind, so no entry is written.
        if (count == 0) return;
        items.push_back(Json::Object{
            {"type", type}, {"value", std::move(value)}, {"textkey", key}, {"countkey", std::to_string(count)}});
    };
    add("credits", {std::to_string(megapack.credits)}, "MEGAPACK_CREDITS", megapack.credits);
    add("tickets", {std::to_string(megapack.tickets)}, "MEGAPACK_TICKETS", megapack.tickets);
    add(megapack.lookType, {megapack.look}, megapack.lookKey, megapack.look.empty() ? 0 : 1);
    add("pinora", {std::to_string(megapack.plays)}, "MEGAPACK_PLAYS", megapack.plays);
    Json::Array powerUps;
    for (const PowerUp& powerUp : megapack.powerUps) powerUps.push_back(powerUp.ToJson());
    add("power-up", powerUps, powerUps.size() == 1 ? "MEGAPACK_POWER_UP" : "MEGAPACK_POWER_UPS", std::ssize(powerUps));
    return items;
}

/// What the catalogue and the answer to a purchase both say of a megapack.
Json Described(Player player, const Megapack& megapack) {
    return Json::Object{
        {"qualifier", megapack.id}, {"description", megapack.name.For(player)}, {"items", Items(megapack)}};
}

Json Offered(Player player, const Megapack& megapack) {
    Json content = Described(player, megapack);
    content.Set("animation", Json::Object{{"id", megapack.animation}, {"skin", megapack.skin}});
    // Set gives back the value inside content, so the pushes below fill it in place; it starts as
    // null and becomes a list with the first Push.
    Json& pictures = content.Set("graphicalAssets", nullptr);
    for (const char* quality : {"sd", "hd"}) {
        pictures.Push(Json::Object{
            {"type", quality}, {"url", fmt::format("Megapacks/{}/{}.png", quality, megapack.id)}, {"hash", "1"}});
    }
    return content;
}

Json Listed(std::string_view id, int price, Json content) {
    return Json::Object{{"id", id}, {"price", price}, {"type", "Consumable"}, {"content", std::move(content)}};
}

// The packs and power-ups are the same for everybody, while the megapacks depend on the caller,
// the month and the shared state.
Response Catalogue(Call& call) {
    Json::Array packs, powerUps, megaPacks;
    for (const Pack& pack : kPacks) packs.push_back(Listed(pack.id, pack.price, pack.gives.ToJson()));
    for (const PowerUp& powerUp : kPowerUps) powerUps.push_back(Listed(powerUp.id, kPowerUpPrice, powerUp.ToJson()));
    for (const Megapack& megapack : kMegapacks) {
        if (!IsOnOffer(call, megapack)) continue;
        megaPacks.push_back(Listed(megapack.id, megapack.price, Offered(call.Caller(), megapack)));
    }
    return Json::Object{{"packs", packs}, {"powerUps", powerUps}, {"megaPacks", megaPacks}};
}

void Append(Json& state, std::string_view list, Json item) {
    const Json* const items = state.Find(list);
    // Starts from null when the state has no such list yet; otherwise the list is copied, set
    // again and extended.
    state.Set(list, items ? *items : Json()).Push(std::move(item));
}

void Add(Json& state, std::string_view counter, std::int64_t amount) {
    const Json* const count = state.Find(counter);
    state.Set(counter, (count ? count->AsInteger() : 0) + amount);
}

// The description returned is the answer's content when a power-up is bought by itself.
// GiveMegapack ignores it, since Described already lists the power-ups.
Json GivePowerUp(Player player, const PowerUp& powerUp) {
    GrantPowerUp(player, powerUp.type, powerUp.rarity);
    return powerUp.ToJson();
}

// Hands out what Items lists, so a new kind of content has to be added to both. Plays go to the
// "dailyBonus" state and not to the wallet. For mega_star that means 3 plays, the look foxStar,
// and 900,000 credits with 40 tickets.
Json GiveMegapack(Player player, const Megapack& megapack) {
    // From here on IsOnOffer leaves the welcome pack out, unless the shared list names it.
    if (megapack.id == kWelcome) player.State(kFeature).Set("welcomeBought", true);
    if (megapack.plays > 0) Add(player.State("dailyBonus"), "accumulatedPlays", megapack.plays);
    for (const PowerUp& powerUp : megapack.powerUps) GivePowerUp(player, powerUp);
    if (!megapack.look.empty()) GrantLook(player, megapack.look);
    Json content = Described(player, megapack);
    content.Set("balance", player.Earn({.credits = megapack.credits, .tickets = megapack.tickets}).ToJson());
    return content;
}

/// Returns the content of the answer. A product must be validated as the kind that it is.
Json Give(Call& call, const std::string& kind, const std::string& id) {
    const Player player = call.Caller();
    // Each of the first three kinds is looked up in its own table, so "pack" with the id
    // power_up_xp throws SHP-0001 in Sold. A kind that matches no line here reaches the same error
    // at the end.
    if (kind == "pack") return Json::Object{{"balance", player.Earn(Sold(kPacks, id).gives).ToJson()}};
    if (kind == "power-up") return GivePowerUp(player, Sold(kPowerUps, id));
    // A megapack must be named twice, as the product and as the qualifier; if the two differ, the
    // last line throws.
    if (kind == "mega-pack" && call.Body().At("qualifier").AsString() == id) {
        return GiveMegapack(player, Sold(kMegapacks, id));
    }
    if (kind == "pinora-fire-play" && id == "pinora_fire") {
        // Unlike a pack, this pays nothing into the wallet, so the content has no balance.
        Add(player.State("dailyBonus"), "firePlays", 1);
        return Json::Object();
    }
    if (kind == "unlock-all-gifts" && id == "unlock_all_gifts") return OpenAllGifts(call.server, player);
    throw ApiError("SHP-0001");
}

/// What the validation of the caller's purchase `token` answered, with the wallet as it is now; null if it is not one
/// of the player's last validations.
Json AnsweredBefore(Call& call, const std::string& token) {
    // The answers are kept per player, so a token credited to somebody else is not found here and
    // gives null.
    const Json* const answers = call.Caller().State(kFeature).Find("answers");
    if (!answers) return nullptr;
    const auto& list = answers->AsArray();
    const auto found = std::ranges::find(list, Json(token), [](const Json& each) { return each.At("token"); });
    if (found == list.end()) return nullptr;
    Json answer = found->At("answer");
    // The stored answer holds the balance of that time. It is replaced in a copy, so the state is
    // left as it was; content without a balance, such as that of a single power-up, goes out
    // unchanged.
    if (answer.At("content").Find("balance")) {
        Json content = answer.At("content");
        content.Set("balance", call.Caller().Wallet().ToJson());
        answer.Set("content", std::move(content));
    }
    return answer;
}

/// Keeps the answer for a repeat whose first answer was lost on the way.
void Remember(Player player, const std::string& token, const Json& answer) {
    constexpr std::size_t kKept = 16;
    Json& state = player.State(kFeature);
    const Json* const answers = state.Find("answers");
    Json::Array list = answers ? answers->AsArray() : Json::Array();
    list.push_back(Json::Object{{"token", token}, {"answer", answer}});
    // The oldest go first: with 17 entries, end - 16 is the second, so one is dropped. The list of
    // credited tokens is not shortened, so a repeat of such an old purchase is still refused, with
    // null in place of its answer.
    if (list.size() > kKept) list.erase(list.begin(), list.end() - kKept);
    state.Set("answers", std::move(list));
}

// The kind of product is the route's first parameter, and the id comes from the body. Tokens are
// compared across all players: a new one goes on to Give, and its answer is kept; a repeat gives
// nothing and throws SHP-0002, with the kept answer attached if it is among the caller's own.
Response Validate(Call& call) {
    const std::string& token = call.Body().At("token").AsString();
    const std::string& id = call.Body().At("productId").AsString();
    if (token.empty()) throw ApiError("SHP-0004");
    Json& shared = call.server.Players().SharedState(kFeature);
    const Json* const credited = shared.Find("tokens");
    if (credited && std::ranges::count(credited->AsArray(), Json(token)) != 0) {
        throw ApiError("SHP-0002", AnsweredBefore(call, token));
    }
    Append(shared, "tokens", token);
    Json answer = Json::Object{
        {"product", id}, {"paymentId", call.Body().At("orderId")}, {"content", Give(call, call.Param(0), id)}};
    Remember(call.Caller(), token, answer);
    return answer;
}

bool IsBonusReady(Call& call) {
    const Json* const last = call.Caller().State(kFeature).Find("bonusAt");
    // A player who has never taken any is ready at once; otherwise exactly 28,800,000 ms since the
    // last time is enough.
    return !last || platform::ToUnixMilliseconds(call.server.Now()) - last->AsInteger() >= kBonusPeriod.count();
}

Response BonusAvailability(Call& call) {
    return Json::Object{{"available", IsBonusReady(call)}, {"tickets", kBonusTickets}};
}

/// Tickets taken a moment ago: the request is asked for again, whose answer may have been lost on the way. A client
/// sends a request again for 20 s at most.
Json TakenJustNow(Call& call) {
    constexpr std::chrono::milliseconds kRepeats = std::chrono::minutes(1);
    const Json* const last = call.Caller().State(kFeature).Find("bonusAt");
    // Here last is not null: RedeemBonus calls this only when IsBonusReady is false, and that
    // needs a "bonusAt". A wait of exactly 60,000 ms still counts as a moment ago.
    if (platform::ToUnixMilliseconds(call.server.Now()) - last->AsInteger() > kRepeats.count()) return nullptr;
    return Json::Object{{"balance", call.Caller().Wallet().ToJson()}};
}

// Tickets taken at 12:00:00 and asked for again at 12:00:20 give SHP-0003 with the balance; at
// 13:00 it is SHP-0003 with null; from 20:00 on another 20 tickets are paid and the eight hours
// start anew.
Response RedeemBonus(Call& call) {
    if (!IsBonusReady(call)) throw ApiError("SHP-0003", TakenJustNow(call));
    call.Caller().State(kFeature).Set("bonusAt", platform::ToUnixMilliseconds(call.server.Now()));
    return Json::Object{{"balance", call.Caller().Earn({.tickets = kBonusTickets}).ToJson()}};
}

const Feature kShop([](Routes& routes) {
    routes.Get("AllAvailableProductsRequest", Catalogue);
    routes.Post("AndroidPurchaseRequest", Validate);
    routes.Get("ShopBonusAvailability", BonusAvailability);
    routes.Get("ShopBonusRedeem", RedeemBonus);
});

}  // namespace
}  // namespace plexo::devserver
