/*
 * Declares the interactors that fetch the promotion list and a single promotion's popup, and
 * builds the download request for a promotion's picture.
 */
#pragma once

#include "app/configuration/deployment_settings.h"
#include "lobby/promotions/promotions.h"
#include "managers/assetbundles/quality_helper.h"
#include "server/files/download_image_interactor.h"
#include "server/rest/rest_interactor.h"

namespace plexo::lobby {

class RequestPromotionsInteractor final : public RestInteractor<RestRequestVo, PromotionsResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

using PromoPopupInfoResponseVo = PromotionPopupPoco;

class GetPromoPopupInfoInteractor final : public RestInteractor<RestRequestVo, PromoPopupInfoResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Where a promotion's picture lies for this device.
class PromotionImages final {
public:
    // The device decides between the hd and sd quality, and the hash comes from the same quality
    // as the address. The slash is added here: resources root "R" and url "promo/a.png" give
    // "R/promo/a.png".
    DownloadImageRequestVo RequestFor(const shop::GraphicalAssetPoco& asset) const {
        const shop::GraphicQualityPoco& quality = asset.Quality(_quality->IsHdDevice());
        return {_application->resourcesUrl + "/" + quality.url, quality.hash};
    }

private:
    Inject<InitializeApplicationConfiguration> _application;
    Inject<QualityHelper> _quality;
};

}  // namespace plexo::lobby
