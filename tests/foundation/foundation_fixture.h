/*
 * Gives a test a started container with the foundation installed over a Device it can edit, and
 * builds nodes from YAML inside it.
 */
#pragma once

#include "foundation/foundation_installer.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/device/device.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        // Bound as an instance, so edits made through device reach the bound object itself.
        scope.BindInstance<IDevice>(device);
        scope.Bind<CoroutineManager, ICoroutineManager>();
        InstallFoundation(scope);
        scope.Start();
    }

    template <class T>
    T& Get() {
        return scope.Resolve<T>();
    }

    Node& Build(std::string_view yaml) { return Instantiate(scope, *MakeTemplate(yaml)); }

    const std::shared_ptr<Device> device = std::make_shared<Device>();
    Container& scope = NewContainer();
};

}  // namespace plexo::test
