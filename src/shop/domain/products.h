// What the shop sells, and what a purchase gave.
#pragma once

#include <variant>

#include "platform/json/json.h"
#include "rewards/powerups/domain/power_up.h"
#include "server/session/balance.h"
#include "shop/graphical_asset.h"

namespace plexo::shop {

enum class ProductType { Pack, PowerUp, MegaPack, OpenAllGifts, PinoraFire };
enum class ProductContentType { Xp, FreeSpins, Sales };
enum class ProductContentScope { Common, Slots, Videobingo };
enum class MegapackContentType { Credits, Tickets, Avatar, Frame, Skin, DailyBonusPlays, PowerUp };
enum class MegapackAnimationType { Standard1, Standard2, Standard3, WelcomePack, XmasPack };
enum class MegapackAnimationSkin { skin1, skin2, skin3, skinHalloween };

// The two products that other features sell. The server's catalogue does not list them.
inline constexpr char kPinoraFireProductId[] = "pinora_fire";
inline constexpr char kUnlockAllGiftsProductId[] = "unlock_all_gifts";

/// The kind's name in the URL of a validation.
std::string GetProductTypeUrlParameter(ProductType type);

/// One gift of a megapack.
struct ItemsPoco {
    MegapackContentType type = MegapackContentType::Credits;
    /// The amount, or the id of the avatar, frame or skin.
    std::string value;
    std::vector<rewards::PowerUpItemData> powerupValue;
    std::string textKey;
    std::string countKey;
    /// Of the avatar, for an avatar or a skin, once the user zone's data has come.
    std::string name;

    /// 0 when the count is no number.
    Long Count() const;
};

struct PackProductContentPoco {
    Long credits = 0;
    Long tickets = 0;
    Long vips = 0;
};

struct PowerUpProductContentPoco {
    ProductContentScope scope = ProductContentScope::Common;
    ProductContentType type = ProductContentType::Xp;
    std::string rarity;
};

struct MegaPackProductContentPoco {
    std::string qualifier;
    std::string description;
    MegapackAnimationType animation = MegapackAnimationType::Standard1;
    MegapackAnimationSkin skin = MegapackAnimationSkin::skin1;
    std::optional<GraphicalAssetPoco> graphicalAsset;
    std::vector<ItemsPoco> items;

    bool IsWelcome() const { return qualifier == "welcome_package"; }
};

struct ShopProductResponseVo {
    /// The store's.
    std::string id;
    ProductType productType = ProductType::Pack;
    /// In currency units.
    Float price = 0;
    std::variant<std::monostate, PackProductContentPoco, PowerUpProductContentPoco, MegaPackProductContentPoco> content;

    // Each throws for a product of another kind.
    const PackProductContentPoco& Pack() const;
    const PowerUpProductContentPoco& PowerUp() const;
    const MegaPackProductContentPoco& MegaPack() const;
};

/// What a purchase request says of the product beside its kind: a megapack's qualifier, and nothing for the other
/// kinds. Throws std::bad_variant_access for a megapack without a megapack's content, and std::out_of_range for a kind
/// that is none of these.
std::string GetProductTypeQualifierParameter(const ShopProductResponseVo& product);

struct AvailableProductsResponseVo {
    std::vector<ShopProductResponseVo> packs;
    std::vector<ShopProductResponseVo> powerUps;
    std::vector<ShopProductResponseVo> megaPacks;

    bool IsMegaPackAvailable() const { return !megaPacks.empty(); }
    /// The three lists, then the two products that other features sell.
    std::vector<ShopProductResponseVo> GetAllAvailableProducts() const;
};

struct MegapackPurchaseContentPoco {
    std::string qualifier;
    std::string description;
    /// What the answer told of the balance after it. What it did not tell is asked for as the pack is collected.
    ToldBalance balance;
    std::vector<ItemsPoco> items;
    /// The number of the copy whose answer gave the balance.
    Long answeredRequest = 0;

    bool Has(MegapackContentType type) const;
    bool HasAvatarSkinsOrFrames() const;
    // Of several items of one type, the last counts; none gives 0.
    Int GetDailyBonusPlaysAmount() const;
    Long AmountOf(MegapackContentType type) const;
};

/// A purchase that the server has validated.
struct InAppConsumePurchaseResponseVo {
    std::string product;
    std::string paymentId;
    /// What a pack's answer told of the new balance, the gifts for a megapack, and for any other kind what the server
    /// wrote.
    std::variant<Json, ToldBalance, MegapackPurchaseContentPoco> content;
    /// The number of the validation's answered copy, by which a later balance is known to hold what was bought.
    Long answeredRequest = 0;
    /// False when the answer did not tell what it granted, or a pack's or a megapack's did not tell the whole balance
    /// after it.
    bool balanceTold = true;
};

/// A purchase from an earlier run, now validated, with its entry in the catalogue.
struct ConsumePendingPurchaseResponseVo {
    InAppConsumePurchaseResponseVo purchase;
    ShopProductResponseVo product;
};

struct ShopBonusAvailabilityResponseVo {
    bool available = false;
    Long tickets = 0;

    void Describe(JsonFields& fields);
};

}  // namespace plexo::shop
