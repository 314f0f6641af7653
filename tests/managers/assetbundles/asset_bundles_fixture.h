/*
 * Sets up a container in which the package managers work on content that a test describes in YAML.
 * Launch packs that content, binds the services, starts the container and then sets the timeouts;
 * the accessors resolve from the container, so they need Launch first. Requests go to an
 * in-process server that offers the packed server folder, and both the requests and the error
 * reports are kept for the tests to check.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/application_model.h"
#include "app/configuration/deployment_settings.h"
#include "devserver/core/server.h"
#include "devserver/transport/in_process_client.h"
#include "engine/packages/packages.h"
#include "foundation/culture.h"
#include "foundation/error_report.h"
#include "foundation/scenes_properties.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/assetbundles/asset_bundle_installer.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/device/device.h"
#include "server/rest/rest_configuration.h"
#include "tests/support/engine_test.h"
#include "tests/support/packed_content.h"

namespace plexo::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The package managers over content that the test packs, with the development server as the resource server.
class AssetBundlesTest : public EngineTest {
protected:
    // The engine holds references to http and device, which die before the base class's members,
    // so it has to go first.
    ~AssetBundlesTest() override { engine.reset(); }

    void Launch(std::string_view yaml) {
        content.Write("test.yaml", yaml);
        content.Pack();
        engine->Services().BindValue(folders);
        engine->Services().BindReference<IHttpClient>(http);
        engine->Services().BindReference<IDevice>(device);
        // Polling in the loop's receive phase, with the clock's time, lets downloads go on as a
        // test steps the engine.
        engine->Get<Loop>().On(Phase::Receive).Add(this, [this] { http.Poll(engine->Get<Clock>().RealTime()); });

        container = NewContainer();
        container->Bind<Culture>();
        lobby::BindUserSettings(*container);
        container->BindValue(InitializeApplicationConfiguration{.resourcesUrl = "http://localhost/resources"});
        container->BindValue(ScenesPropertiesConfiguration{
            {{SceneName::Lobby, SceneType::Main}, {SceneName::Vantorel, SceneType::SlotsGame}}});
        container->Bind<ApplicationModel, IApplicationModel>();
        container->Bind<CoroutineManager, ICoroutineManager>();
        container->Bind<RestConfiguration>();
        // Comes before the packages are installed and the container starts, so that a subclass's
        // bindings are there for both.
        BindMore(*container);
        InstallAssetBundles(*container, *engine->Get<AssetLibrary>().FindBuiltIn<GeneralAssetBundleConfiguration>(
                                            "GeneralAssetBundleConfiguration"));
        container->Start();

        // The download tests time their runs by these values: a stalled zip is given 9 seconds
        // there, one more than the 8 of downloadTimeOut.
        Get<IApplicationModel>().SetConfiguration(
            {.general = {.abTimeoutPopupTime = 10}, .gameDownload = {.downloadTimeOut = 8}});
        Get<DoAnErrorReportSignal>().Add(this,
                                         [this](const ReportErrorVO& report) { reports.push_back(report.message); });
    }

    virtual void BindMore(Container&) {}

    template <class T>
    T& Get() {
        return container->Resolve<T>();
    }
    void SetLanguage(LanguageType language) { Get<lobby::IUserSettingsModel>().SetProperties({.language = language}); }
    IAssetBundleManager& Manager() { return Get<IAssetBundleManager>(); }

    /// A text asset of a module's packages, or of the current scene's; "-" when there is none.
    std::string TextIn(std::optional<ModuleType> module, std::string_view name, AssetBundleTypes type = {}) {
        const auto asset = module ? Manager().GetAssetFromCommonAssetBundle<TextAsset>(type, *module, name)
                                  : Manager().GetAssetFromSceneAssetBundle<TextAsset>(type, name);
        return asset ? asset->text : "-";
    }

    /// The paths asked of the resource server since the last call.
    std::vector<std::string> TakeRequests() {
        // A request for /resources/Games/hd/Vantorel.zip comes back as Games/hd/Vantorel.zip. A
        // path shorter than the prefix would make substr throw.
        std::vector<std::string> paths;
        for (const auto& logged : server.Requests())
            paths.push_back(logged.request.path.substr(std::strlen("/resources/")));
        server.ClearRequests();
        return paths;
    }

    // The order matters: folders and server are made from content, and http from server, each from
    // a member declared above it.
    PackedContent content;
    const Folders folders = content.GameFolders();
    devserver::Server server{{.resources = content.ServerFolder()}};
    devserver::InProcessClient http{server};
    Device device;
    Handle<Container> container;
    std::vector<std::string> reports;
};

}  // namespace plexo::test
