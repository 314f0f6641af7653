/*
 * Opens packed packages through the asset bundle manager and checks which of them a name is read
 * from: a module's, the current scene's, or those of a game's module behind the scene. The packed
 * content gives the same names different texts in different packages, so the text that comes back
 * tells its source. Further tests cover the start-up controller, a component fed from a package,
 * and the choice of quality, which needs neither Launch nor packed content.
 */
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/quality_helper.h"
#include "managers/assetbundles/startup_controllers.h"
#include "platform/files/files.h"
#include "tests/managers/assetbundles/asset_bundles_fixture.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;
using enum AssetBundleTypes;
using ManagerTest = AssetBundlesTest;

constexpr char kContent[] = R"(
- {package: {module: Shop}, sprites: {Coin: 🪙}, texts: {Title: shop}}
- {package: {module: Shop, languages: true}, texts: {Title: shadowed, Offer: $language}}
- {package: {module: Shop, localized: true}, sprites: {Flag: 🏁}, texts: {Title: "${byLanguage('Shop', 'Tienda', 'Loja')}"}}
- {package: {module: SlotsGame}, texts: {Bar: common, Logo: common}}
- {package: {scene: Vantorel}, texts: {Logo: own}, scenes: {Vantorel: {}}}
- {package: {scene: Lobby}, texts: {Logo: lobby}}
)";

TEST_F(ManagerTest, AModuleOpensInTheDevicesQualityAndThePlayersLanguage) {
    // This is below the 1024 MB that the HD quality needs, so the packages are opened in SD.
    device.Edit().memoryMegabytes = 512;
    Launch(kContent);
    EXPECT_TRUE(Manager().LoadAssetBundlesToCommonPackage(ModuleType::Shop, LanguageType::pt_BR));
    // Nothing is packed for AdMob, and that still counts as opened.
    EXPECT_TRUE(Manager().LoadAssetBundlesToCommonPackage(ModuleType::AdMob, LanguageType::pt_BR));

    // The languages package has a Title too, but the plain package wins over it.
    EXPECT_EQ(TextIn(ModuleType::Shop, "Title"), "shop");
    EXPECT_EQ(TextIn(ModuleType::Shop, "Offer"), "pt_BR");
    EXPECT_EQ(TextIn(ModuleType::Shop, "Title", LocalizedWithoutVariant), "Loja");
    EXPECT_EQ(TextIn(ModuleType::Shop, "Title", AssetBundleTypes(5)), "-");
    EXPECT_EQ(TextIn(ModuleType::Events, "Title"), "-");

    // Flag is only in the localized package, so asking for the plain kind starts no loading and
    // gives back an empty result.
    EXPECT_FALSE(Manager().GetAsynAssetFromCommonAssetBundle<Sprite>(WithoutVariant, ModuleType::Shop, "Flag"));
    const auto flag =
        Manager().GetAsynAssetFromCommonAssetBundle<Sprite>(LocalizedWithQualityVariant, ModuleType::Shop, "Flag");
    Step(2);
    ASSERT_TRUE(flag->IsDone());
    EXPECT_EQ(flag->asset->Decode().width, 64);

    Manager().UnloadAllAssetBundles();
    EXPECT_EQ(TextIn(ModuleType::Shop, "Title"), "-");
    EXPECT_FALSE(Get<AssetLibrary>().Find<Sprite>("Flag"));
}

TEST_F(ManagerTest, AGameSharesItsModulesPackagesAndLeavesThemOpen) {
    Launch(kContent);
    Manager().LoadAssetBundlesToCommonPackage(ModuleType::SlotsGame, {});
    Manager().LoadSceneAssetBundlesToScene(SceneName::Vantorel, {});
    EXPECT_EQ(TextIn({}, "Logo"), "own");
    EXPECT_EQ(TextIn({}, "Bar"), "common");
    EXPECT_TRUE(Get<AssetLibrary>().Find<Scene>("Vantorel"));
    EXPECT_FALSE(Manager().GetAssetFromSceneAssetBundle<Scene>(WithoutVariant, "Vantorel"));

    // Nothing is packed for this scene, and as it is no slots game it doesn't reach the module's
    // Logo, which is still open.
    Manager().LoadSceneAssetBundlesToScene(SceneName::Transition, {});
    EXPECT_EQ(TextIn({}, "Logo"), "-");

    Manager().UnloadSceneAssetBundles(SceneName::Vantorel);
    EXPECT_FALSE(Get<AssetLibrary>().Find<Scene>("Vantorel"));
    // The module was opened by its own call, so unloading the scene leaves it alone.
    EXPECT_TRUE(Get<AssetLibrary>().Find<TextAsset>("Bar"));
    Manager().LoadSceneAssetBundlesToScene(SceneName::Lobby, {});
    EXPECT_EQ(TextIn({}, "Bar"), "-");
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ManagerTest, ADownloadedFileWinsUntilItIsRemovedAndFaultsAreReported) {
    Launch(kContent);
    const fs::path downloaded = folders.data / "AssetBundles/Scenes/Lobby/assets";
    const auto logo = [&] {
        // Unloading first makes the load below read from disk again, so that a changed file is
        // seen.
        Manager().UnloadSceneAssetBundles(SceneName::Lobby);
        Manager().LoadSceneAssetBundlesToScene(SceneName::Lobby, {});
        return TextIn({}, "Logo");
    };
    ReplaceFile(downloaded, ReadFile(folders.packed / "AssetBundles/Scenes/Vantorel/assets"));
    EXPECT_EQ(logo(), "own");
    // A broken download isn't passed over for the packed file: there is no Logo until it is
    // removed.
    ReplaceFile(downloaded, "junk");
    EXPECT_EQ(logo(), "-");
    Manager().RemoveGameAssetBundles(SceneName::Lobby);
    EXPECT_EQ(logo(), "lobby");

    fs::remove(folders.packed / "AssetBundles/Modules/Shop/assets-languages.en_US");
    // One missing package makes the call return false, but the ones that could be opened stay
    // usable.
    EXPECT_FALSE(Manager().LoadAssetBundlesToCommonPackage(ModuleType::Shop, {}));
    EXPECT_EQ(TextIn(ModuleType::Shop, "Title"), "shop");
    EXPECT_THAT(reports, ElementsAre("Exception: Can't load " + downloaded.string() + "loading Lobby",
                                     HasSubstr(" Can't read ")));
}

// Takes the place of the popups so that a test can expect the error popup. A call without an
// expectation returns gmock's default, false for the bool methods.
struct MockSystemPopups final : ISystemPopupModel {
    MOCK_METHOD(bool, RestartPopupOpen, (), (const, override));
    MOCK_METHOD(void, SetRestartPopupOpen, (bool), (override));
    MOCK_METHOD(void, OpenPopup, (const SystemPopupCreatorData&), (override));
    MOCK_METHOD(void, OpenGeneralErrorNoAssetBundles, (), (override));
    MOCK_METHOD(void, ClosePopup, (), (override));
    MOCK_METHOD(void, Clean, (), (override));
    MOCK_METHOD(bool, SystemPopupOpen, (), (const, override));
    MOCK_METHOD(bool, HoldsTheOnlyWayOn, (), (const, override));
    MOCK_METHOD(bool, Holds, (std::string_view popupName), (const, override));
};

TEST_F(ManagerTest, StartUpOpensEveryModuleAndStopsAtOneThatIsMissing) {
    Launch(kContent);
    SetLanguage(LanguageType::es_ES);
    MockSystemPopups popups;
    // Bound before the controller is resolved, so that the controller is given the mock.
    container->BindReference<ISystemPopupModel>(popups);
    auto& step = Get<LoadPermanentAssetBundlesController>();
    std::vector<std::string> seen;
    // Reads the texts while the step announces its end, which shows that the packages are already
    // open by then.
    step.OnEnded.Add(this,
                     [&] { seen.push_back(TextIn(ModuleType::Shop, "Offer") + TextIn(ModuleType::SlotsGame, "Bar")); });
    step.OnError.Add(this, [&](const ResponseErrorVo& error) { seen.push_back(error.message); });
    step.Execute();

    Manager().UnloadAllAssetBundles();
    fs::remove(folders.packed / "AssetBundles/Modules/Shop/assets.hd");
    EXPECT_CALL(popups, OpenGeneralErrorNoAssetBundles);
    step.Execute();
    EXPECT_THAT(seen, ElementsAre("es_EScommon", "AssetBundle:ModuleType: Shop, Language: es_EScan't be loaded"));
    // Shop fails first, and SlotsGame, which is whole on disk, isn't opened after it.
    EXPECT_EQ(TextIn(ModuleType::SlotsGame, "Bar"), "-");
}

TEST_F(ManagerTest, AComponentIsFedFromAPackageWhenInjected) {
    Launch(kContent);
    Manager().LoadAssetBundlesToCommonPackage(ModuleType::Shop, {});
    const auto make = [&](const char* name) -> Node& {
        const auto yaml =
            fmt::format("components: [Image, SetImageFromDynamicAssetBundle: {{name: {}, module: Shop}}]", name);
        // The component looks its sprite up while the node is made, so a wrong name throws from
        // here.
        return Instantiate(*container, *MakeTemplate(yaml));
    };
    EXPECT_EQ(make("Coin").GetComponent<Image>()->GetSprite()->Name(), "Coin");
    EXPECT_THAT([&] { make("Con"); }, testing::ThrowsMessage<AssetBundleException>("Asset with name Con don't exist"));
}

TEST_F(ManagerTest, TheQualityFollowsThePackedSettingAndElseTheDevice) {
    struct Case {
        const char* setting;
        int shaderLevel, megabytes, megahertz;
        bool isHd;
    };
    engine->Services().BindReference<IDevice>(device);
    // The limits themselves count as HD: shader level 30, 1024 MB and 1250 MHz, while one less in
    // any of them doesn't. A setting of Hd, even with spaces around it, wins on a weak device; hd
    // in lower case gives SD even on a strong one.
    for (const Case& test : {Case{nullptr, 30, 1024, 1250, true}, Case{"All", 30, 1024, 1249, false},
                             Case{"All", 29, 8192, 3000, false}, Case{"All\n", 30, 1023, 3000, false},
                             Case{" Hd \n", 10, 256, 600, true}, Case{"hd", 45, 8192, 3000, false}}) {
        // The loop adds settings and never takes one away, so the case without a setting has to
        // come first.
        if (test.setting) assets->Add("text", "AssetBundleAndroidQuality", "", test.setting);
        Step();
        // What was read before is kept until the library is asked to let go of it.
        engine->Get<AssetLibrary>().ReleaseUnused();
        device.Edit() = {.memoryMegabytes = test.megabytes,
                         .processorMegahertz = test.megahertz,
                         .graphicsShaderLevel = test.shaderLevel};
        EXPECT_EQ(Project().Create<QualityHelper>()->IsHdDevice(), test.isHd) << (test.setting ? test.setting : "none");
    }
}

}  // namespace
}  // namespace plexo::test
