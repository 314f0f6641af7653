/*
 * Builds the settings the application runs with and chooses the addresses that belong to its
 * environment. The installer reads the packed settings, lays the overrides from an optional launch
 * file over them, and binds both the full settings and the part chosen for the environment. The
 * Describe methods name the JSON keys, and the same mapping serves the packed settings and the
 * check of the override file. The overlay is done on the JSON, before any mapping, so an override
 * file need name only what it changes.
 */
#include "app/configuration/deployment_settings.h"

#include "app/host/launch.h"
#include "engine/packages/packages.h"
#include "engine/scene/installer.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"

namespace plexo::app {
namespace {

// Objects are merged member by member at every depth; anything else, arrays included, is replaced
// whole. If b holds c as 2 and d as 3, an override of b with only c as 5 gives c as 5 and keeps d
// as 3.
void Overlay(Json& value, const Json& overrides) {
    if (!value.IsObject() || !overrides.IsObject()) {
        value = overrides;
        return;
    }
    JsonMemberIndex members(value);
    for (const Json::Member& member : overrides.AsObject()) {
        const Json* const found = members.Find(member.key);
        // The merge works on a copy that is then set back under the same key. A key that the value
        // lacks starts from a default Json and ends up with the override's content.
        Json inner = found ? *found : Json();
        Overlay(inner, member.value);
        members.Set(member.key, std::move(inner));
    }
}

class DeploymentInstaller final : public Installer {
    void InstallBindings(Container& container) override {
        // Without a launch file the overrides are an empty object, which leaves the packed
        // settings as they are.
        const Json overrides =
            _launch->settingsFile ? DeploymentSettings::ReadOverrides(*_launch->settingsFile) : Json::Object();
        const auto settings = DeploymentSettings::Read(Json::Parse(_packages->ReadText("Settings").value()), overrides);
        container.BindValue(settings);
        container.BindValue(settings.environment.Choose());
    }

    Inject<LaunchOptions> _launch;
    Inject<Packages> _packages;
};
PLEXO_COMPONENT(DeploymentInstaller);

}  // namespace

void JsonDataConfiguration::Describe(JsonFields& fields) {
    fields("fileName", fileName);
    fields("isRemote", isRemote);
    fields("timeout", timeout);
}

void EnvironmentConfiguration::Describe(JsonFields& fields) {
    fields("environment", environment);
    fields("devUrl", devUrl);
    fields("intUrl", intUrl);
    fields("proUrl", proUrl);
    fields("qaUrl", qaUrl);
    fields("preUrl", preUrl);
    fields("devResourcesUrl", devResourcesUrl);
    fields("proResourcesUrl", proResourcesUrl);
    fields("application", application);
    fields("externalUrls", externalUrls);
    fields("translations", translations);
    fields("translationsExtra", translationsExtra);
    fields("endPoints", endPoints);
    fields("inAppPurchaseProducts", inAppPurchaseProducts);
}

InitializeApplicationConfiguration EnvironmentConfiguration::Choose() const {
    const auto [server, resources] = [this]() -> std::pair<std::string, std::string> {
        // There are five server addresses but two for resources: Pro and Pre share the production
        // one, the rest the development one. A value not listed falls to the development pair.
        switch (environment) {
            case EnvironmentType::Int: return {intUrl, devResourcesUrl};
            case EnvironmentType::Pro: return {proUrl, proResourcesUrl};
            case EnvironmentType::Qa: return {qaUrl, devResourcesUrl};
            case EnvironmentType::Pre: return {preUrl, proResourcesUrl};
            default: return {devUrl, devResourcesUrl};
        }
    }();
    // The file is taken by value, so the address goes into the copy and the settings stay
    // unchanged. A fileName of endPoints gives the resources address followed by /endPoints.json,
    // whether or not the file is marked remote.
    const auto located = [&resources](JsonDataConfiguration file) {
        file.remoteUrl = resources + '/' + file.fileName + ".json";
        return file;
    };
    return {.serverUrl = server,
            .resourcesUrl = resources,
            .environment = environment,
            .application = located(application),
            .externalUrls = located(externalUrls),
            .translations = located(translations),
            .translationsExtra = located(translationsExtra),
            .endPoints = located(endPoints),
            .inAppPurchaseProducts = located(inAppPurchaseProducts)};
}

void DeploymentSettings::Describe(JsonFields& fields) {
    // Passing on the same fields puts the environment's keys at the top level, beside packageId,
    // and not in an object of their own.
    environment.Describe(fields);
    fields("packageId", packageId);
    fields("storeWebHost", storeWebHost);
    fields("installReferrer", installReferrer);
    fields("supportPassPhrase", supportPassPhrase);
    fields("services", services);
}

// The packed settings are taken by value, so the overlay changes only this copy.
DeploymentSettings DeploymentSettings::Read(Json packed, const Json& overrides) {
    Overlay(packed, overrides.AsObject());
    return FromJson<DeploymentSettings>(packed);
}

Json DeploymentSettings::ReadOverrides(const std::filesystem::path& file) {
    try {
        Json overrides = Json::Parse(ReadFile(file));
        if (!overrides.IsObject()) throw JsonError("it holds no object of settings");
        // Alone, they are read as strictly as over the packed ones: an unknown environment is refused here.
        FromJson<DeploymentSettings>(overrides);
        return overrides;
    } catch (const std::exception& error) {
        // A failure to read, parse or map the file ends up here, and the new error adds the file's
        // name to the cause.
        throw std::runtime_error(fmt::format("The settings file {} cannot be used: {}", file.string(), error.what()));
    }
}

}  // namespace plexo::app
