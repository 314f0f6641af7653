/*
 * Checks how views are built from templates that come either from a module's bundle or from the
 * scene's bundle. The fixture binds one fake under both package interfaces, and the test view
 * writes its start and end into that fake's log, so one string shows the order of view and package
 * calls. Creation returns before OnInitialize has run; a Step gives it the chance, and the checks
 * on destroyed views follow a Step too. The last test instead loads a description and records the
 * template names it reports.
 */
#include "foundation/view_factory.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "foundation/dynamic_mono.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/resources_manager.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/managers/memory_packages.h"

namespace plexo::test {
namespace {

struct FakePackages final : MemoryPackages, IResourcesManager {
    void UnloadUnusedAssetsFromDynamicInstantiation() override { log += "unload "; }
    void TryUnloadUnusedAssets() override {}
    Routine UnloadUnusedAssetsCoroutineFromSceneLoad() override { co_return; }

    std::string log;
};

struct PrizeConfig : AbDynamicSceneInfo {
    std::string unit;
};

// Logs "50 credits " for a parameter of 50 and a unit of "credits", so the log tells which values
// the view held when it started.
class PrizeView final : public DynamicMono<Long, PrizeConfig> {
public:
    using DynamicMono::SubContainer;

private:
    void OnInitialize() override { _packages->log += fmt::format("{} {} ", Params(), Configuration().unit); }
    void OnDispose() override { _packages->log += "disposed "; }

    Inject<FakePackages> _packages;
};
PLEXO_COMPONENT(PrizeView);

class ViewFactoryTest : public FoundationTest {
protected:
    ViewFactoryTest() {
        scope.BindInstance<IAssetBundleManager, IResourcesManager>(packages);
        // The scene has the 4:3 variant but no plain "Prize", while the shop has the plain name.
        // The tests rely on that difference to tell which bundle and which name were used.
        packages->scene->Add("template", "PrizeW4H3", "{name: Narrow, components: [PrizeView]}");
        packages->scene->Add("template", "Empty", "{name: Empty}");
        packages->shop->Add("template", "Prize", "{name: FromShop, components: [PrizeView]}");
        config.prefabId = "Prize";
        config.moduleType = ModuleType::Shop;
        config.unit = "credits";
    }

    const std::shared_ptr<FakePackages> packages = std::make_shared<FakePackages>();
    const std::shared_ptr<FromSceneAssetBundles<PrizeView>> fromScene =
        scope.Create<FromSceneAssetBundles<PrizeView>>();
    Node& parent = Build("{name: Parent}");
    PrizeConfig config;
};

TEST_F(ViewFactoryTest, AViewGetsItsValuesAndTakesItsContainerWithIt) {
    config.unloadsUnusedAssetsOnDestroy = true;
    const Handle<PrizeView> view = scope.Create<FromCommonAssetBundles<PrizeView>>()->Create(50, config, parent);
    // Changed before the Step, so the log would read "50 changed" if the view followed the
    // caller's configuration after creation.
    config.unit = "changed";
    const Handle<Container> own = view->SubContainer();
    Step();
    EXPECT_TRUE(parent.Find("FromShop"));

    view->GetNode().Destroy();
    Step();
    EXPECT_EQ(packages->log, "50 credits disposed unload ");
    EXPECT_FALSE(own);
}

TEST_F(ViewFactoryTest, ASceneFactoryIgnoresTheModuleAndTakesTheScreensVariant) {
    // 1024 by 768 is 4:3, which selects "PrizeW4H3". The module type still says Shop, whose
    // template would give the name "FromShop".
    Get<Screen>().SetSize(1024, 768);
    config.aspectRatioVariant = true;
    const Handle<PrizeView> view = fromScene->Create(1, config);
    EXPECT_EQ(view->GetNode().Name(), "Narrow");

    view->GetNode().Destroy();
    Step();
    // No Step ran between creation and destruction, so OnInitialize logged nothing, yet OnDispose
    // still ran. There is no "unload" because this configuration does not ask for it.
    EXPECT_EQ(packages->log, "disposed ");

    // The variant of the shape that the window was last resized to.
    packages->scene->Add("template", "PrizeW16H9", "{name: Wide, components: [PrizeView]}");
    Get<Screen>().SetSize(1280, 720);
    EXPECT_EQ(fromScene->Create(1, config)->GetNode().Name(), "Wide");
}

TEST_F(ViewFactoryTest, AMissingTemplateOrComponentLeavesNothingBehind) {
    // Variants are not asked for here, so the name looked up is plain "Prize", which the scene
    // lacks. "Empty" below is found but carries no PrizeView, so that failure comes after the
    // template lookup.
    EXPECT_THROW(fromScene->Create(1, config, parent), PresentationLayerException);
    config.prefabId = "Empty";
    EXPECT_THROW(fromScene->Create(1, config, parent), PresentationLayerException);
    Step();
    EXPECT_EQ(parent.ChildCount(), 0u);
}

struct Looks {
    AssetBundleSceneInfo plain;
    AssetBundleSceneInfo variant;

    void Describe(Fields& fields) {
        fields.Required("plain", plain);
        fields.Required("variant", variant);
    }
};

// The content check finds the template that a description names; one with a variant for each screen names the
// variants, which are what the factory looks up.
TEST_F(ViewFactoryTest, ADescriptionNamesItsTemplateToTheContentCheckAndOneWithVariantsNamesEachVariant) {
    std::vector<std::string> noted;
    engine->Get<AssetLibrary>().SetReferenceCheck([&](std::string_view, std::string_view kind, std::string_view name) {
        noted.push_back(fmt::format("{} {}", kind, name));
    });
    assets->Add("configuration", "Looks",
                "{plain: {prefabId: Sale}, variant: {prefabId: Canal, aspectRatioVariant: true}}");
    const auto looks = assets->Load<Looks>("Looks");
    EXPECT_EQ(looks->plain.prefabId, "Sale");
    EXPECT_EQ(looks->variant.prefabId, "Canal");
    // "template Canal" must not appear: with variants on, the bare name is not a template to be
    // found.
    EXPECT_THAT(noted, testing::UnorderedElementsAre("template Sale", "template CanalW3H2", "template CanalW4H3",
                                                     "template CanalW16H9"));
}

}  // namespace
}  // namespace plexo::test
