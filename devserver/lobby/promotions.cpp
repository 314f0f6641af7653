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

/// A key pays each player once. Its repeat is refused with what the redeem answered, with the wallet as it is now: the
/// client shows it where it sent a copy again, and otherwise tells the player that the gift was collected before.
Response RedeemSocialPromo(Call& call) {
    const std::string& key = call.Param(0);
    const Json* const set = call.server.Players().SharedState(kFeature).Find("keys");
    const Json keys = set ? *set : Json(Json::Object{{"WELCOME", 25'000}});
    const Json* const prize = keys.Find(key);
    if (!prize) throw ApiError("MKT-0010");

    Json& redeemed = call.Caller().State("socialPromos");
    if (const Json* const paid = redeemed.Find(key)) {
        // Keys redeemed before the answer was kept paid what the keys give now.
        throw ApiError("MKT-0013", Redeemed(call.Caller().Wallet(), paid->IsInteger() ? *paid : *prize));
    }
    redeemed.Set(key, *prize);
    return Redeemed(call.Caller().Earn({.credits = prize->AsInteger()}), *prize);
}

const Feature kPromotionRoutes([](Routes& routes) {
    routes.Get("GetInformativePromosInfo", ListPromotions);
    routes.Get("GetInformativePopupInfo", PopupInfo);
    routes.Get("SocialPromoRedeem", RedeemSocialPromo);
});

}  // namespace
}  // namespace plexo::devserver
