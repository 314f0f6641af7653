// Reads the server's answers about products. Each function throws at anything that it cannot take.
#pragma once

#include "shop/domain/products.h"

namespace plexo::shop {

AvailableProductsResponseVo MapAvailableProducts(const Json& answer);
InAppConsumePurchaseResponseVo MapValidatedPurchase(const Json& answer, ProductType type);

}  // namespace plexo::shop
