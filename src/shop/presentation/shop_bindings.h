// The parts of the shop's installer, each beside its classes.
#pragma once

#include "plexo.h"

namespace plexo::shop {

void BindShopModel(Container& project);
void BindCatalogue(Container& project);
void BindShopWindow(Container& project);
void BindPurchases(Container& project);
void BindPendingPurchases(Container& project);

/// For each world and each room: what brings a purchase or the free tickets into the player's balance.
void BindCollecting(Container& scene);

}  // namespace plexo::shop
