/*
 * Turns the server's JSON about products into the shop's domain types in two steps. FromJson first
 * fills plain structs through their Describe methods, then small converters turn names into enums
 * and pick the fields that one kind of product uses. The catalogue runs through ToProducts once
 * for each of its lists. A validated purchase is read in two passes: the outer answer, then, for a
 * pack or a megapack, the content inside it. Gifts on sale and gifts bought share ToItem, so both
 * obey the same rules.
 */
#include "shop/data/shop_answers.h"

#include "platform/json/json_mapping.h"
#include "server/rest/mapping.h"

namespace plexo::shop {
namespace {

struct ItemsPocoDto {
    std::string type;
    // Left as raw JSON because its shape hangs on the type: ToItem reads a list of power-ups for
    // "power-up" and a list of strings for the other types.
    Json value;
    std::string textkey;
    std::string countkey;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("value", value);
        fields("textkey", textkey);
        fields("countkey", countkey);
    }
};

struct MegapackAnimationResponsePoco {
    std::string id;
    std::string skin;

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("skin", skin);
    }
};

/// The members of all three kinds of product.
struct ProductContentDto {
    Long credits = 0, tickets = 0, vips = 0;
    rewards::PowerUpItemData powerUp;
    std::string qualifier, description;
    std::optional<MegapackAnimationResponsePoco> animation;
    GraphicalAssetsDto graphicalAssets;
    std::vector<ItemsPocoDto> items;

    void Describe(JsonFields& fields) {
        fields("credits", credits);
        fields("tickets", tickets);
        fields("vips", vips);
        // Given the same fields object instead of a name of its own, so the power-up's members
        // stand beside "credits" and "tickets" in the JSON, not in a nested object.
        powerUp.Describe(fields);
        fields("qualifier", qualifier);
        fields("description", description);
        fields("animation", animation);
        fields("graphicalAssets", graphicalAssets);
        fields("items", items);
    }
};

struct ShopProductResponseDto {
    std::string id;
    /// In hundredths.
    Int price = 0;
    // May be absent while reading, but ToProducts demands it through Required.
    std::optional<ProductContentDto> content;

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("price", price);
        fields("content", content);
    }
};

struct AvailableProductsResponseDto {
    std::vector<ShopProductResponseDto> packs, powerUps, megaPacks;

    void Describe(JsonFields& fields) {
        fields("packs", packs);
        fields("powerUps", powerUps);
        fields("megaPacks", megaPacks);
    }
};

struct InAppValidatePurchaseRestResponseDto {
    std::optional<std::string> product;
    std::string paymentId;
    // Kept unread, since nothing in the answer tells its shape: that depends on the kind of
    // product, which the caller of MapValidatedPurchase passes in.
    Json content;

    void Describe(JsonFields& fields) {
        fields("product", product);
        fields("paymentId", paymentId);
        fields("content", content);
    }
};

/// A pack's has only the balance.
struct InAppPurchaseBuyResponseContentPoco {
    std::string qualifier, description;
    std::optional<BalanceResponseDto> balance;
    std::vector<ItemsPocoDto> items;

    void Describe(JsonFields& fields) {
        fields("qualifier", qualifier);
        fields("description", description);
        fields("balance", balance);
        fields("items", items);
    }
};

MegapackContentType ToItemType(const std::string& name) {
    using enum MegapackContentType;
    if (name == "credits") return Credits;
    if (name == "tickets") return Tickets;
    if (name == "avatar") return Avatar;
    if (name == "frame") return Frame;
    if (name == "skin") return Skin;
    if (name == "pinora") return DailyBonusPlays;
    if (name == "power-up") return PowerUp;
    throw PresentationLayerException("Megapack content type not found");
}

ProductContentScope ToScope(const std::string& name) {
    if (name == "common") return ProductContentScope::Common;
    if (name == "slots") return ProductContentScope::Slots;
    if (name == "videobingo") return ProductContentScope::Videobingo;
    throw MapperException("Product content scope not expected '" + name + "'");
}

ProductContentType ToPowerUpType(const std::string& name) {
    if (name == "xp") return ProductContentType::Xp;
    if (name == "free-plays" || name == "free-spins") return ProductContentType::FreeSpins;
    if (name == "sales") return ProductContentType::Sales;
    throw MapperException("Product content type not expected '" + name + "'");
}

// Unlike the other name converters, this one does not throw: an id it does not know gives
// Standard1.
MegapackAnimationType ToAnimation(const std::string& id) {
    using enum MegapackAnimationType;
    if (id == "standard2") return Standard2;
    if (id == "standard3") return Standard3;
    if (id == "welcome-pack") return WelcomePack;
    if (id == "xmas-pack") return XmasPack;
    return Standard1;
}

MegapackAnimationSkin ToSkin(const std::string& name) {
    if (const auto skin = ParseEnum<MegapackAnimationSkin>(name)) return *skin;
    throw PresentationLayerException("Megapack animation skin not found");
}

// Throws for an unknown type before the value is looked at. Of a list of strings only the first
// counts: type "tickets" with the value ["50", "7"] gives an item whose value is "50". An empty
// list is accepted and leaves the value empty.
ItemsPoco ToItem(const ItemsPocoDto& dto) {
    ItemsPoco item{.type = ToItemType(dto.type), .textKey = dto.textkey, .countKey = dto.countkey};
    if (item.type == MegapackContentType::PowerUp) {
        // Fills only powerupValue; the text value of a power-up stays empty.
        ReadJson(dto.value, item.powerupValue);
    } else if (const auto values = FromJson<std::vector<std::string>>(dto.value); !values.empty()) {
        item.value = values.front();
    }
    return item;
}

PackProductContentPoco ToPack(const ProductContentDto& dto) {
    // Filled by position. All three are numbers of one type, so the compiler would not notice if
    // the order here and in PackProductContentPoco came apart.
    return {dto.credits, dto.tickets, dto.vips};
}

PowerUpProductContentPoco ToPowerUp(const ProductContentDto& dto) {
    return {ToScope(dto.powerUp.scope), ToPowerUpType(dto.powerUp.type), dto.powerUp.rarity};
}

MegaPackProductContentPoco ToMegaPack(const ProductContentDto& dto) {
    MegaPackProductContentPoco content{.qualifier = dto.qualifier,
                                       .description = dto.description,
                                       .graphicalAsset = MapGraphicalAssets(dto.graphicalAssets),
                                       .items = MapEach(dto.items, ToItem)};
    // Without an animation the defaults of MegaPackProductContentPoco stay, Standard1 and skin1.
    // With one, the skin has to be known too, or ToSkin throws.
    if (dto.animation) {
        content.animation = ToAnimation(dto.animation->id);
        content.skin = ToSkin(dto.animation->skin);
    }
    return content;
}

// The kind comes from the list that a product stands in, as the product's own JSON names none.
// What toContent returns decides which alternative the content variant holds, so each type must be
// paired with its own converter, or the accessors such as Pack() throw later.
template <class ToContent>
auto ToProducts(const std::vector<ShopProductResponseDto>& list, ProductType type, ToContent toContent) {
    return MapEach(list, [&](const ShopProductResponseDto& dto) {
        // The cast comes before the division: 499 hundredths become 4.99, where a division of
        // integers would give 4.
        return ShopProductResponseVo{dto.id, type, static_cast<Float>(dto.price) / 100,
                                     toContent(Required(dto.content))};
    });
}

}  // namespace

// Nothing here catches, so a throw from any entry leaves the caller with no catalogue rather than
// a shorter one.
AvailableProductsResponseVo MapAvailableProducts(const Json& answer) {
    const auto read = FromJson<std::optional<AvailableProductsResponseDto>>(answer);
    const AvailableProductsResponseDto& dto = Required(read);
    return {ToProducts(dto.packs, ProductType::Pack, ToPack), ToProducts(dto.powerUps, ProductType::PowerUp, ToPowerUp),
            ToProducts(dto.megaPacks, ProductType::MegaPack, ToMegaPack)};
}

InAppConsumePurchaseResponseVo MapValidatedPurchase(const Json& answer, ProductType type) {
    const auto dto = FromJson<InAppValidatePurchaseRestResponseDto>(answer);
    InAppConsumePurchaseResponseVo purchase{Required(dto.product), dto.paymentId, dto.content};
    // Other kinds leave with the content still as raw JSON, and nothing about its shape is
    // checked.
    if (type != ProductType::Pack && type != ProductType::MegaPack) return purchase;

    const auto content = FromJson<InAppPurchaseBuyResponseContentPoco>(dto.content);
    // The server has granted it all the same: what is bought is shown, and the balance asked for.
    const ToldBalance told = MapBalance(content.balance);
    purchase.balanceTold = told.IsWhole();
    if (type == ProductType::Pack) {
        purchase.content = told;
    } else {
        // A pack's content is the told balance itself, while a megapack holds it beside the gifts.
        // The megapack's answeredRequest is still 0 here; Request::Interact sets it after the
        // mapping.
        purchase.content =
            MegapackPurchaseContentPoco{content.qualifier, content.description, told, MapEach(content.items, ToItem)};
    }
    return purchase;
}

}  // namespace plexo::shop
