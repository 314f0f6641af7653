#pragma once

#include "social/gifts/gift_zone_configuration.h"

namespace plexo::social {

/// Shows how sending went, in a notice that removes itself and outlives whoever asked. A member of that view.
class GiftNotices final {
public:
    void ShowSent(Int total);
    void ShowSentTo(const std::string& nick);
    void ShowAlreadySent();
    void ShowError();

private:
    void Show(const AbDynamicSceneInfo& notice, std::string words = {});

    Inject<Container> _container;
    Inject<GiftZoneConfiguration> _configuration;
};

}  // namespace plexo::social
