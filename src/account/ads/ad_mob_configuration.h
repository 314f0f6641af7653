#pragma once

#include <string>

#include "app/configuration/deployment_settings.h"
#include "engine/audio/sound.h"
#include "foundation/configuration.h"
#include "plexo.h"

namespace plexo::account {

/// Content: "AdMobConfiguration", bound by the ads installer, which adds the deployment's part.
struct AdMobConfiguration {
    // From the deployment settings.
    EnvironmentType environment = EnvironmentType::Dev;
    bool isActive = false;
    std::string appId;
    std::string productionAdUnitId;
    /// The ad network's public test unit.
    std::string testAdUnitId;

    // Templates of the module AdMob: the prize popups of the lobby and of the shop, and the offer on the bar.
    TemplateName adMobPrizePopupPrefab = "AdMobPrizePopup";
    TemplateName adMobPrizeShopPopupPrefab = "AdMobPrizeShopPopup";
    TemplateName adMobAnimationPrefab = "AdMobAnimation";
    /// A SortingLayer.
    Int adMobAnimationSortingLayer = 0;
    // The offer's coming in, loop and going out, and the prize popup's.
    Asset<Sound> admobIn;
    Asset<Sound> admobLoop;
    Asset<Sound> admobOut;
    Asset<Sound> admobPopup;

    void Describe(Fields& fields);

    /// The production unit in the Pro environment, the test unit in the others.
    const std::string& AdUnitId() const {
        return environment == EnvironmentType::Pro ? productionAdUnitId : testAdUnitId;
    }
};

}  // namespace plexo::account
