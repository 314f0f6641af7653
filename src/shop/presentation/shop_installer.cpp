/*
 * Puts the shop together in two scopes: one installer hands over the configuration and binds the
 * shop's model, catalogue, window and purchases, the other binds the collecting of what was
 * bought.
 */
#include "engine/scene/installer.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {
namespace {

class ShopInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // The scene's field fills this value, which the shop's views and controllers inject.
        container.BindValue(_configuration);
        BindShopModel(container);
        BindCatalogue(container);
        BindShopWindow(container);
        BindPurchases(container);
        BindPendingPurchases(container);
    }

private:
    ShopConfiguration _configuration;
};
PLEXO_COMPONENT(ShopInstaller);

class ShopWorldInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { BindCollecting(container); }
};
PLEXO_COMPONENT(ShopWorldInstaller);

}  // namespace
}  // namespace plexo::shop
