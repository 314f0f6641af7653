/*
 * Checks how the shop's JSON answers become typed products and purchases, how its configuration
 * measures itself and falls back on defaults, and how the test store keeps a purchase on disk. Two
 * helpers wrap a piece of content in a minimal answer and send it through the real mapping, so a
 * case states little more than the content it is about. The catalogue and purchase tests work on
 * plain values. ShopRecord needs an engine, because its configuration is loaded by name from the
 * assets.
 */
#include <gmock/gmock.h>

#include "foundation/exceptions.h"
#include "platform/files/temporary_folder.h"
#include "platform/store/test_store.h"
#include "shop/data/shop_answers.h"
#include "shop/shop_configuration.h"
#include "tests/support/engine_test.h"

namespace plexo::shop {
namespace {

using testing::ElementsAre;

// The doubled braces are fmt's way to print a single one. The content goes in without quotes, so
// it must be JSON itself: "null" makes a null content, not a text.
AvailableProductsResponseVo CatalogueOf(std::string_view list, std::string_view content) {
    return MapAvailableProducts(
        Json::Parse(fmt::format(R"({{"{}": [{{"id": "a", "price": 499, "content": {}}}]}})", list, content)));
}

// The answer does not say what kind of product was bought, so the kind is handed to the mapping
// separately and decides how the content is read.
InAppConsumePurchaseResponseVo PurchaseOf(ProductType type, std::string_view content) {
    return MapValidatedPurchase(Json::Parse(fmt::format(R"({{"product": "a", "content": {}}})", content)), type);
}

TEST(Catalogue, EachKindHasItsOwnContent) {
    const auto all = CatalogueOf("packs", R"({"credits": 5000000000, "vips": 3})").GetAllAvailableProducts();
    // One pack goes in and three products come out: the two behind it are added by the code under
    // test. The size is asserted because the lines below index up to 2.
    ASSERT_EQ(all.size(), 3);
    // The answer gives 499 and the product holds 4.99, a hundredth of it.
    EXPECT_FLOAT_EQ(all[0].price, 4.99f);
    // Five billion does not fit in 32 bits, so narrowing the credits anywhere on the way would
    // show here.
    EXPECT_EQ(all[0].Pack().credits, 5'000'000'000);
    EXPECT_EQ(GetProductTypeQualifierParameter(all[0]), "");
    EXPECT_EQ(GetProductTypeUrlParameter(all[1].productType), "pinora-fire-play");
    EXPECT_EQ(GetProductTypeUrlParameter(all[2].productType), "unlock-all-gifts");

    // Both spellings must end in the same enum value, as answers may carry either.
    for (const char* content :
         {R"({"scope": "slots", "type": "free-plays"})", R"({"scope": "slots", "type": "free-spins"})"}) {
        EXPECT_EQ(CatalogueOf("powerUps", content).powerUps.at(0).PowerUp().type, ProductContentType::FreeSpins);
    }

    // A missing animation falls back to Standard1, and an "sd" entry that has nothing but its type
    // leaves graphicalAsset unset.
    const auto plain = CatalogueOf("megaPacks", R"({"graphicalAssets": [{"type": "sd"}]})").megaPacks.at(0);
    EXPECT_EQ(plain.MegaPack().animation, MegapackAnimationType::Standard1);
    EXPECT_FALSE(plain.MegaPack().graphicalAsset);
    const auto dressed =
        CatalogueOf("megaPacks", R"({"animation": {"id": "xmas-pack", "skin": "skinHalloween"}})").megaPacks.at(0);
    EXPECT_EQ(dressed.MegaPack().animation, MegapackAnimationType::XmasPack);
    EXPECT_EQ(dressed.MegaPack().skin, MegapackAnimationSkin::skinHalloween);
}

TEST(Catalogue, APurchaseNamesAMegapackByItsQualifierAndNoOtherKind) {
    ShopProductResponseVo megapack = CatalogueOf("megaPacks", R"({"qualifier": "welcome_package"})").megaPacks.at(0);
    EXPECT_EQ(GetProductTypeQualifierParameter(megapack), "welcome_package");
    for (const ProductType kind :
         {ProductType::Pack, ProductType::PowerUp, ProductType::OpenAllGifts, ProductType::PinoraFire}) {
        EXPECT_EQ(GetProductTypeQualifierParameter({"x", kind}), "") << EnumName(kind);
    }
    // The kind still says megapack while the content is now that of a pack. The qualifier is read
    // from the alternative that the kind promises, so the mismatch throws instead of giving an
    // empty text.
    megapack.content = PackProductContentPoco{};
    EXPECT_THROW(GetProductTypeQualifierParameter(megapack), std::bad_variant_access);
    // A number that matches no known kind must throw in both functions, not pass as a kind without
    // a parameter.
    EXPECT_THROW(GetProductTypeQualifierParameter({"x", static_cast<ProductType>(5)}), std::out_of_range);
    EXPECT_THROW(GetProductTypeUrlParameter(static_cast<ProductType>(5)), std::out_of_range);
}

TEST(Catalogue, AnUnknownNameIsAnError) {
    // Every case breaks one thing: the scope, the type, the skin, the type of an item, or the
    // content as a whole.
    const std::pair<const char*, const char*> cases[] = {{"powerUps", R"({"scope": "poker", "type": "xp"})"},
                                                         {"powerUps", R"({"scope": "slots", "type": "luck"})"},
                                                         {"megaPacks", R"({"animation": {"skin": "skin9"}})"},
                                                         {"megaPacks", R"({"items": [{"type": "car"}]})"},
                                                         {"packs", "null"}};
    for (const auto& [list, content] : cases) EXPECT_THROW(CatalogueOf(list, content), BaseException) << content;
}

TEST(ValidatedPurchase, IsReadByItsKind) {
    // A power-up's content is kept as the JSON that came, whatever its shape.
    EXPECT_EQ(std::get<Json>(PurchaseOf(ProductType::PowerUp, "[1]").content), Json::Parse("[1]"));
    const InAppConsumePurchaseResponseVo pack =
        PurchaseOf(ProductType::Pack, R"({"balance": {"credits": 1, "tickets": 2, "xps": 3, "vips": 4}})");
    // The four numbers differ, so two counters swapped in the mapping would fail the comparison.
    EXPECT_EQ(std::get<ToldBalance>(pack.content), (ToldBalance{1, 2, 3, 4}));
    EXPECT_TRUE(pack.balanceTold);
    // The server has granted a pack whose answer lacks the balance, or any of its counters: what it tells is taken,
    // and the rest asked for as the pack is collected.
    EXPECT_FALSE(PurchaseOf(ProductType::Pack, "{}").balanceTold);
    const InAppConsumePurchaseResponseVo vips = PurchaseOf(ProductType::Pack, R"({"balance": {"vips": 4}})");
    EXPECT_FALSE(vips.balanceTold);
    // The counter that was told is kept although balanceTold is false; the other three stay at
    // their defaults.
    EXPECT_EQ(std::get<ToldBalance>(vips.content), (ToldBalance{.vips = 4}));

    const auto megapack =
        std::get<MegapackPurchaseContentPoco>(PurchaseOf(ProductType::MegaPack, R"({"balance": {}, "items": [
        {"type": "pinora", "countkey": "9"}, {"type": "pinora", "countkey": "3"},
        {"type": "tickets", "value": ["12"], "countkey": "many"}, {"type": "frame", "value": ["ruby"]},
        {"type": "power-up", "value": [{"scope": "common", "type": "xp", "rarity": "2"}]}]})")
                                                  .content);
    // The two pinora items count "9" and "3". The result is 3, so they are not added up to 12 and
    // the first does not win.
    EXPECT_EQ(megapack.GetDailyBonusPlaysAmount(), 3);
    EXPECT_EQ(megapack.AmountOf(MegapackContentType::Tickets), 12);
    EXPECT_EQ(megapack.AmountOf(MegapackContentType::Credits), 0);
    // A count that is not a number, here "many", reads as 0 and does not throw.
    EXPECT_EQ(megapack.items[2].Count(), 0);
    EXPECT_TRUE(megapack.HasAvatarSkinsOrFrames());
    EXPECT_THAT(megapack.items[4].powerupValue, ElementsAre(rewards::PowerUpItemData{"common", "xp", "2"}));
}

TEST(ShopConfiguration, TheListIsAsHighAsItsSections) {
    const ShopConfiguration sizes;
    // The height does not grow evenly: the first two offers add 412 together (1118 to 1530), the
    // third alone adds 360. Passing false takes off 100 at any of these counts.
    for (const auto [offers, height] : {std::pair{3u, 1890.f}, {2u, 1530.f}, {0u, 1118.f}}) {
        EXPECT_EQ(sizes.ScrollHeight(offers, true), height);
        EXPECT_EQ(sizes.ScrollHeight(offers, false), height - 100);
    }
}

using ShopRecord = test::EngineTest;

// Content need only name the popups and the sounds; all else has its default.
TEST_F(ShopRecord, WhatContentLeavesOutKeepsItsDefault) {
    // One clip stands behind all the sound fields, since the test needs them present but not
    // different.
    assets->Add("sound", "Beep", "{seconds: 1}");
    std::string yaml = "popups: [{popupName: Shop, prefabName: ShopWindow, sortingLayer: Window}]\n";
    for (const char* sound : {"buttonShine", "collect", "openSection", "openSuccess", "shopMenuPress", "shopMenuSnap",
                              "buttonOk", "openPresentMultiple", "pressPresent", "move", "displayAllIcons"}) {
        yaml += fmt::format("{}: Beep\n", sound);
    }
    assets->Add("configuration", "ShopConfiguration", yaml);
    const auto shop = assets->Load<ShopConfiguration>("ShopConfiguration");
    EXPECT_TRUE(shop->purchasesEnabled);
    EXPECT_EQ(shop->maxMegapacks, 4u);
    EXPECT_EQ(shop->megapacksBackgroundTimeout, 5);
    EXPECT_EQ(shop->autoScrollSpeed, 0.5f);
    EXPECT_EQ(shop->timeBetweenShines, 0.12f);
    EXPECT_EQ(shop->ScrollHeight(3, true), 1890.f);
    EXPECT_EQ(shop->SectionChange(ShopPositionPreset::Credits, ShopPositionPreset::Offers), "CreditsToSpecialOffers");
    EXPECT_EQ(shop->powerUpsToOffers, "PowerUpsToSpecialOffers");
    EXPECT_EQ(shop->shineTrigger, "Shine");
    EXPECT_EQ(shop->storeInitializing, "STORE_INITIALIZING");
    EXPECT_EQ(shop->productTypesNumber, 3);
    EXPECT_EQ(shop->GetPopupConfiguration(ShopConfiguration::PopupNames::Shop).sortingLayer, SortingLayer::Window);
}

TEST(TestStore, KeepsAPurchaseBetweenRunsUntilItIsConfirmed) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "store.json";
    TestStore first(file);
    // The order matters: the product is made known, its purchase begun, and then paid.
    first.Initialize({"a"});
    first.InitiatePurchase("a");
    first.Pay();

    // The first store is still alive here, so the purchase must be on disk once Pay returns, not
    // when the store is destroyed.
    TestStore second(file);
    EXPECT_EQ(second.Unconfirmed().at("a"), first.Unconfirmed().at("a"));
    second.ConfirmPendingPurchase("a");
    // A third store reads the file afresh, which shows that the confirmation was written and not
    // just dropped from the second one's memory.
    EXPECT_TRUE(TestStore(file).Unconfirmed().empty());
}

}  // namespace
}  // namespace plexo::shop
