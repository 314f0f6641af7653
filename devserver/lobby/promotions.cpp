// The advertised promotions, and the gifts that come in links.
#include "devserver/session/session.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/text/encoding.h"

namespace plexo::devserver {
namespace {

struct Promotion {
    std::string_view id;
    std::string_view action;
    Translated header, teaser, body, button;
};

constexpr Promotion kPromotions[] = {
    {"Megapacks",
     "GOTO_SHOP_MEGAPACKS",
     {"Megapacks", "Megapacks", "Megapacks"},
     {"More of everything in one pack", "Más de todo en un solo pack", "Mais de tudo em um só pacote"},
     {"Credits, tickets and power-ups together, at the best price in the shop.",
      "Créditos, tickets y potenciadores juntos, al mejor precio de la tienda.",
      "Créditos, tickets e power-ups juntos, pelo melhor preço da loja."},
     {"SEE OFFERS", "VER OFERTAS", "VER OFERTAS"}},
    {"Gifts",
     "GOTO_GIFTS_ZONE",
     {"Free gifts", "Regalos gratis", "Presentes grátis"},
     {"See what your friends have sent", "Mira lo que envían tus amigos", "Veja o que seus amigos enviaram"},
     {"Every gift holds a prize. Open yours, and send one back!",
      "Cada regalo tiene premio. ¡Abre los tuyos y envía otro!",
      "Todo presente tem um prêmio. Abra os seus e retribua!"},
     {"OPEN GIFTS", "ABRIR REGALOS", "ABRIR PRESENTES"}},
    {"Looks",
     "GOTO_USER_ZONE",
     {"A new look", "Nuevo estilo", "Visual novo"},
     {"Stand out at every table", "Destaca en todas las mesas", "Destaque-se em todas as mesas"},
     {"Pick an avatar, a skin and a frame that are all yours.", "Elige un avatar, un aspecto y un marco solo para ti.",
      "Escolha um avatar, um visual e uma moldura só seus."},
     {"DRESS UP", "ELEGIR", "ESCOLHER"}},
};

/// The shared state: {"ids": [...]} limits the list, and {"keys": {KEY: credits}} replaces the gift links.
constexpr char kFeature[] = "promotions";

Json Assets(const Server& server, const Promotion& promotion, std::string_view kind) {
    Json::Array assets;
    for (const char* quality : {"sd", "hd"}) {
        const std::string url = fmt::format("Promotions/{}/{}{}.jpg", quality, promotion.id, kind);
        const std::string hash =
            platform::HexEncode(platform::Sha256(platform::ReadFile(server.Options().resources / url))).substr(0, 16);
        assets.push_back(Json::Object{{"type", quality}, {"url", url}, {"hash", hash}});
    }
    return assets;
}

Json Popup(Call& call, const Promotion& promotion) {
    const Player player = call.Caller();
    return Json::Object{{"header", promotion.header.For(player)},
                        {"body", promotion.body.For(player)},
                        {"button", Json::Object{{"text", promotion.button.For(player)}, {"action", promotion.action}}},
                        {"graphicalAssets", Assets(call.server, promotion, "Popup")}};
}

Response ListPromotions(Call& call) {
    const Json* const only = call.server.Players().SharedState(kFeature).Find("ids");
    Json::Array promos;
    for (const Promotion& promotion : kPromotions) {
        if (only && std::ranges::count(only->AsArray(), Json(promotion.id)) == 0) continue;
        const Json banner = Json::Object{{"header", promotion.header.For(call.Caller())},
                                         {"body", promotion.teaser.For(call.Caller())},
                                         {"graphicalAssets", Assets(call.server, promotion, "Banner")}};
        promos.push_back(Json::Object{{"banner", banner}, {"popUp", Popup(call, promotion)}});
    }
    return Json::Object{{"promos", promos}};
}

Response PopupInfo(Call& call) {
    const auto promotion = std::ranges::find(kPromotions, call.Param(0), &Promotion::id);
    if (promotion == std::end(kPromotions)) throw ApiError("ERR-0003");
    return Popup(call, *promotion);
}

Json Redeemed(const Balance& balance, const Json& prize) {
    return Json::Object{{"balance", balance.ToJson()}, {"prize", prize}};
}

/// The client names each redeem by a run of its own, and every copy of it by the same, so that a copy sent again
/// because the answer to the one that paid may have been lost is told from the player's own second use of the key. A
/// redeem that names no run, from a client that names none, is taken for such a copy only within a minute of one that
/// paid and named none either: a client sends a request again for 20 s at most.
bool IsARepeat(const Call& call, const Json& paid) {
    constexpr std::int64_t kRepeatsMillis = 60'000;
    if (!paid.IsObject()) return false;
    const std::string run = call.Query("runId").value_or("");
    const Json* const ran = paid.Find("runId");
    if (!run.empty() || (ran && !ran->IsNull())) return ran && ran->IsString() && ran->AsString() == run;
    const Json* const at = paid.Find("redeemedAt");
    return at && at->IsInteger() && platform::ToUnixMilliseconds(call.server.Now()) - at->AsInteger() <= kRepeatsMillis;
}

/// A key pays each player once. A copy of the redeem that paid it is refused with what that answered, with the wallet
/// as it is now, which the client shows where it sent a copy again; any other use is refused as redeemed already.
Response RedeemSocialPromo(Call& call) {
    const std::string& key = call.Param(0);
    const Json* const set = call.server.Players().SharedState(kFeature).Find("keys");
    const Json keys = set ? *set : Json(Json::Object{{"WELCOME", 25'000}});
    const Json* const prize = keys.Find(key);
    if (!prize) throw ApiError("MKT-0010");

    Json& redeemed = call.Caller().State("socialPromos");
    if (const Json* const paid = redeemed.Find(key)) {
        if (!IsARepeat(call, *paid)) throw ApiError("MKT-0012");
        const Json* const paidPrize = paid->Find("prize");
        throw ApiError("MKT-0013", Redeemed(call.Caller().Wallet(), paidPrize ? *paidPrize : *prize));
    }
    const std::string run = call.Query("runId").value_or("");
    redeemed.Set(key, Json::Object{{"prize", *prize},
                                   {"runId", run.empty() ? Json() : Json(run)},
                                   {"redeemedAt", platform::ToUnixMilliseconds(call.server.Now())}});
    return Redeemed(call.Caller().Earn({.credits = prize->AsInteger()}), *prize);
}

const Feature kPromotionRoutes([](Routes& routes) {
    routes.Get("GetInformativePromosInfo", ListPromotions);
    routes.Get("GetInformativePopupInfo", PopupInfo);
    routes.Get("SocialPromoRedeem", RedeemSocialPromo);
});

}  // namespace
}  // namespace plexo::devserver
