/*
 * Reads the scene table from the built-in package and holds it against the SceneName enumeration,
 * whose order is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/packages/packages.h"
#include "foundation/module_type.h"
#include "foundation/scenes_properties.h"
#include "platform/files/folders.h"

namespace plexo::test {
namespace {

TEST(Content, EverySceneIsDescribedAndEveryGameHasItsRoomAndLoader) {
    Engine engine({});
    const auto builtIn = engine.Get<Packages>().OpenFile(Folders::OfUser().packed / "builtin");
    const auto scenes = builtIn->Load<ScenesPropertiesConfiguration>("ScenesPropertiesConfiguration");
    ASSERT_TRUE(scenes);

    for (const SceneName name : EnumValues<SceneName>()) {
        const SceneProperties& scene = scenes->GetScenePropertiesByName(name);
        // Scenes with no module are looked up but need neither a room nor a loader.
        if (FastToModuleType(scene.type) == ModuleType::None) continue;
        EXPECT_EQ(scenes->GetSceneNameFromRoomName(scene.roomName), name);
        // The loader must be the very next enumerator: if X is 7, then 8 must be XLoader, so
        // nothing may be inserted between them.
        EXPECT_EQ(EnumName(static_cast<SceneName>(static_cast<int>(name) + 1)), EnumName(name) + "Loader");
    }
}

}  // namespace
}  // namespace plexo::test
