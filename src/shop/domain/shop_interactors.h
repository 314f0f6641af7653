// The shop's plain requests, each a GET.
#pragma once

#include "server/rest/rest_interactor.h"
#include "shop/domain/products.h"

namespace plexo::shop {

class GetAvailableProductsInteractor final : public RestInteractor<RestRequestVo, AvailableProductsResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

class ShopBonusAvailabilityInteractor final : public RestInteractor<RestRequestVo, ShopBonusAvailabilityResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    ResponseErrorVo ParseResponseError(const ResponseErrorDto& error) override;
};

/// Ends with the counters of the balance after the bonus that the answer told.
class ShopBonusRedeemInteractor final : public RestInteractor<RestRequestVo, ToldBalance> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::shop
