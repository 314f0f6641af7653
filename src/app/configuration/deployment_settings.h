#pragma once

#include <filesystem>
#include <string>

#include "platform/json/json.h"
#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::app {

enum class EnvironmentType { Dev, Int, Pro, Qa, Pre };

/// Where one of the JSON configuration files is read from.
struct JsonDataConfiguration {
    /// Without the extension; also the name of the packed copy.
    std::string fileName;
    bool isRemote = false;
    /// In seconds.
    int timeout = 10;
    /// Filled in at start, from the environment's resource server.
    std::string remoteUrl;

    void Describe(JsonFields& fields);
};

/// The servers of the chosen environment, and the six files.
struct InitializeApplicationConfiguration {
    /// Ends with a slash, which the resources' URL does not.
    std::string serverUrl;
    std::string resourcesUrl;
    EnvironmentType environment = EnvironmentType::Dev;
    JsonDataConfiguration application;
    JsonDataConfiguration externalUrls;
    JsonDataConfiguration translations;
    JsonDataConfiguration translationsExtra;
    JsonDataConfiguration endPoints;
    JsonDataConfiguration inAppPurchaseProducts;
};

struct EnvironmentConfiguration {
    EnvironmentType environment = EnvironmentType::Dev;
    std::string devUrl, intUrl, proUrl, qaUrl, preUrl;
    std::string devResourcesUrl, proResourcesUrl;
    JsonDataConfiguration application, externalUrls, translations, translationsExtra, endPoints, inAppPurchaseProducts;

    void Describe(JsonFields& fields);
    InitializeApplicationConfiguration Choose() const;
};

/// What differs from one deployment to the next: content/settings.yaml, under the file given with --settings.
/// Some of it is secret, so none of it is ever logged.
struct DeploymentSettings {
    EnvironmentConfiguration environment;
    std::string packageId;
    /// Where the store shows an application's page on the web, with no slash at the end.
    std::string storeWebHost;
    std::string installReferrer;
    std::string supportPassPhrase;
    /// The ids and keys of outside services, each read by its own feature.
    Json services;

    void Describe(JsonFields& fields);
    /// What the overrides leave out stays as packed.
    static DeploymentSettings Read(Json packed, const Json& overrides);
    /// The overrides in a file of --settings. Throws, naming the file, for one that cannot be read as settings: a game
    /// started with it would have no project.
    static Json ReadOverrides(const std::filesystem::path& file);
};

}  // namespace plexo::app
