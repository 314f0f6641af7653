/*
 * Answers questions about products and gifts that have already been read: the words that a request
 * uses for a kind, the content in its proper type, the whole range on sale and the amounts in a
 * bought megapack. Lookups among gifts go through LastOf, which settles what happens when a type
 * occurs twice or not at all.
 */
#include "shop/domain/products.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/json/json_mapping.h"

namespace plexo::shop {
namespace {

// Searches from the back: with credits of "100" and then "250", the item with "250" is found. The
// pointer leads into the caller's vector, so it must not outlive it or any change that moves its
// items.
const ItemsPoco* LastOf(const std::vector<ItemsPoco>& items, MegapackContentType type) {
    const auto item = std::ranges::find(items.rbegin(), items.rend(), type, &ItemsPoco::type);
    return item == items.rend() ? nullptr : &*item;
}

}  // namespace

std::string GetProductTypeUrlParameter(ProductType type) {
    switch (type) {
        case ProductType::Pack: return "pack";
        case ProductType::PowerUp: return "power-up";
        case ProductType::MegaPack: return "mega-pack";
        case ProductType::OpenAllGifts: return "unlock-all-gifts";
        case ProductType::PinoraFire: return "pinora-fire-play";
    }
    throw std::out_of_range("Product Type not handled: " + EnumName(type));
}

Long ItemsPoco::Count() const {
    return ParseInteger(countKey).value_or(0);
}

// The alternative held in content decides, not productType: a default product says Pack but holds
// no content, so this throws std::bad_variant_access.
const PackProductContentPoco& ShopProductResponseVo::Pack() const {
    return std::get<PackProductContentPoco>(content);
}

const PowerUpProductContentPoco& ShopProductResponseVo::PowerUp() const {
    return std::get<PowerUpProductContentPoco>(content);
}

const MegaPackProductContentPoco& ShopProductResponseVo::MegaPack() const {
    return std::get<MegaPackProductContentPoco>(content);
}

std::string GetProductTypeQualifierParameter(const ShopProductResponseVo& product) {
    switch (product.productType) {
        case ProductType::MegaPack: return product.MegaPack().qualifier;
        case ProductType::Pack:
        case ProductType::PowerUp:
        case ProductType::OpenAllGifts:
        case ProductType::PinoraFire: return "";
    }
    throw std::out_of_range("Product Type not handled: " + EnumName(product.productType));
}

std::vector<ShopProductResponseVo> AvailableProductsResponseVo::GetAllAvailableProducts() const {
    std::vector<ShopProductResponseVo> all;
    for (const auto* list : {&packs, &powerUps, &megaPacks}) all.insert(all.end(), list->begin(), list->end());
    // Both extra products have price 0 and no content, so Pack(), PowerUp() and MegaPack() throw
    // for them. Being listed lets a search by id find them.
    all.push_back({kPinoraFireProductId, ProductType::PinoraFire});
    all.push_back({kUnlockAllGiftsProductId, ProductType::OpenAllGifts});
    return all;
}

bool MegapackPurchaseContentPoco::Has(MegapackContentType type) const {
    return LastOf(items, type) != nullptr;
}

bool MegapackPurchaseContentPoco::HasAvatarSkinsOrFrames() const {
    return Has(MegapackContentType::Avatar) || Has(MegapackContentType::Skin) || Has(MegapackContentType::Frame);
}

Int MegapackPurchaseContentPoco::GetDailyBonusPlaysAmount() const {
    const ItemsPoco* const plays = LastOf(items, MegapackContentType::DailyBonusPlays);
    // The number of plays stands in countKey, whereas AmountOf reads value. A count that does not
    // fit Int gives 0 rather than a cut-off number.
    return plays ? TryCast<Int>(plays->Count()).value_or(0) : 0;
}

Long MegapackPurchaseContentPoco::AmountOf(MegapackContentType type) const {
    const ItemsPoco* const item = LastOf(items, type);
    return item ? ParseInteger(item->value).value_or(0) : 0;
}

void ShopBonusAvailabilityResponseVo::Describe(JsonFields& fields) {
    fields("available", available);
    fields("tickets", tickets);
}

}  // namespace plexo::shop
