// Purchases that were paid for but never validated are settled here, and shown as if they had just been made.
#include "app/popups/popup_models.h"
#include "app/startup/steps.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "shop/domain/purchase_interactors.h"
#include "shop/presentation/megapack_delivery.h"
#include "shop/presentation/shop_bindings.h"

namespace plexo::shop {
namespace {

using Settled = std::vector<ConsumePendingPurchaseResponseVo>;

/// As a step, it never fails its sequence.
class ConsumePendingPurchasesController final : public SequentialController<> {
public:
    void Execute() override {
        // The run under way ends the step as well.
        if (std::exchange(_consuming, true)) return;
        Log::Info("Check init pending products");
        // Without a catalogue the call gets an empty product list. The two outcomes other than
        // success go straight to End, so the startup sequence carries on whatever happens.
        _interactor.Call(this,
                         _shop->AvailableProducts().value_or(AvailableProductsResponseVo()).GetAllAvailableProducts(),
                         &ConsumePendingPurchasesController::OnSettled, &ConsumePendingPurchasesController::End,
                         &ConsumePendingPurchasesController::End);
    }

private:
    void OnInjected() override {
        _downloads->OnDependenciesReady.Add(this, &ConsumePendingPurchasesController::OnPackagesReady);
        // The results keep waiting for their packages, but the lobby does not.
        _downloads->OnCustomTimeoutError.Add(this, [this](ModuleType module) {
            // Only the shop's packages hold the step open, so a timeout of another module changes
            // nothing here.
            if (module == ModuleType::Shop) EndIfWaiting();
        });
    }

    void OnSettled(const Settled& purchases) {
        if (purchases.empty()) return End();
        // Must be set before WaitFor: with the packages already there, OnPackagesReady runs inside
        // that call and EndIfWaiting reads this flag.
        _waitsForShop = true;
        WaitFor(ModuleType::Shop, purchases);
    }

    void WaitFor(ModuleType module, const Settled& purchases) {
        Settled& waiting = _waiting[module];
        // Appended, not assigned, because results of an earlier run may still be waiting. If two
        // were left after a timeout and a new run settles one more, all three are shown when the
        // packages arrive.
        waiting.insert(waiting.end(), purchases.begin(), purchases.end());
        _downloads->AreDependenciesDownloaded(module) ? OnPackagesReady(module)
                                                      : _downloads->DownloadDependencies(module);
    }

    // Called directly by WaitFor or by the download manager's event. For a module with nothing
    // waiting the loop has nothing to do.
    void OnPackagesReady(ModuleType module) {
        // The list is taken out before any of it is shown, so a repeated ready event shows nothing
        // twice, and showing an entry may itself call WaitFor.
        for (const ConsumePendingPurchaseResponseVo& settled : std::exchange(_waiting[module], {})) {
            // One that cannot be shown must hold up neither the others nor the lobby.
            _loop->Guard([&] {
                module == ModuleType::Shop ? TriggerConfirmPurchaseAction(settled) : _openAllGifts->Fire(settled);
            });
        }
        // Comes after the loop, so the step ends once every shop result has been handed on.
        // Purchases moved to the gift zone's list do not delay it.
        if (module == ModuleType::Shop) EndIfWaiting();
    }

    // Picks the confirmation by product type. std::get throws when the content is of another kind,
    // which is why the caller runs this inside Guard.
    void TriggerConfirmPurchaseAction(const ConsumePendingPurchaseResponseVo& settled) {
        const ShopProductResponseVo& product = settled.product;
        switch (product.productType) {
            case ProductType::Pack:
                return _confirmCredits->Fire({product.Pack(), std::get<ToldBalance>(settled.purchase.content), false,
                                              settled.purchase.answeredRequest});
            case ProductType::PowerUp: return _confirmPowerUp->Fire(product.PowerUp());
            case ProductType::MegaPack: return _consumeMegaPack->Fire(settled);
            // Waits a second time, now for the gift zone's packages. OnPackagesReady then fires
            // the open-all signal for it instead of coming back here.
            case ProductType::OpenAllGifts: return WaitFor(ModuleType::GiftZone, {settled});
            case ProductType::PinoraFire: return _dailyBonus->IAPPurchasedPinoraFireProduct();
        }
    }

    void EndIfWaiting() {
        // Clearing the flag as it is read ends the step once: if the timeout comes first and the
        // packages later, the second call finds false and does nothing.
        if (std::exchange(_waitsForShop, false)) End();
    }

    void End() {
        // Cleared before the handler, so that a new run started from it is not turned away by
        // Execute.
        _consuming = false;
        EndedHandler();
    }

    ConsumePendingPurchasesInteractor _interactor;
    Inject<Loop> _loop;
    Inject<IShopModel> _shop;
    Inject<IAbDownloadManager> _downloads;
    Inject<rewards::IDailyBonusModel> _dailyBonus;
    Inject<OpenConfirmationCreditsPurchaseAction> _confirmCredits;
    Inject<OpenConfirmationPowerUpsPurchaseAction> _confirmPowerUp;
    Inject<ConsumePendingMegaPackAction> _consumeMegaPack;
    Inject<ConsumePendingOpenAllGiftsAction> _openAllGifts;

    /// By the module whose packages they need.
    std::map<ModuleType, Settled> _waiting;
    bool _consuming = false;
    bool _waitsForShop = false;
};

/// One for each megapack, since a run may settle several.
class ConsumePendingMegaPackController final : public Object {
public:
    void Execute(const ConsumePendingPurchaseResponseVo& settled) {
        _delivery.Deliver(std::get<MegapackPurchaseContentPoco>(settled.purchase.content),
                          [this](MegapackDelivery::Popup popup) {
                              _container->Release(*this);
                              if (!popup) return;
                              popup->dynamicType = _popups->PriorizedUnlessBlocked();
                              _popups->OpenDynamicObject(*popup);
                          });
    }

private:
    MegapackDelivery _delivery;
    Inject<Container> _container;
    Inject<IApplicationDynamicObjectsModel> _popups;
};

}  // namespace

void BindPendingPurchases(Container& project) {
    // The controller serves both as a startup step and as the handler of an action, so Execute can
    // be asked for while a run is under way.
    BindStep<ConsumePendingPurchasesController>(project, FirstSceneStep::ConsumePendingPurchases);
    project.BindHandler<ConsumePendingPurchasesAction, ConsumePendingPurchasesController>();
    // Transient gives each settled megapack its own controller and delivery; Execute releases it
    // when the delivery calls back.
    project.BindHandler<ConsumePendingMegaPackAction, ConsumePendingMegaPackController>().Transient();
}

}  // namespace plexo::shop
