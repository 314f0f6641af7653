// The two lists of products: the ids that the store is given, and the catalogue of the game server.
#include "app/configuration/get_json_data_interactor.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "marketing/marketing_signals.h"
#include "server/session/end_points.h"
#include "shop/data/in_app_purchase_service.h"
#include "shop/domain/shop_interactors.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/presentation/shop_model.h"

namespace plexo::shop {
namespace {

using ProductIds = std::vector<std::string>;

// Carries the store ids from the start-up step that reads them to the controller that starts the
// store.
struct InitializeInAppPurchasesAction : Signal<ProductIds> {};

struct GetInAppPurchaseProductsResponseDto {
    std::optional<ProductIds> products;

    void Describe(JsonFields& fields) { fields("Products", products); }
};

ProductIds ToProductIds(const GetInAppPurchaseProductsResponseDto& dto) {
    return Required(dto.products);
}

/// Start-up never waits for the store, and goes on without one.
class GetInAppPurchaseProductsController final : public StartupController<> {
    void Execute() override {
        // The last two handlers are the same, so the step ends through OnFailed whichever way the
        // read fails.
        _interactor.Call(this, ToRequest(_configuration->inAppPurchaseProducts),
                         &GetInAppPurchaseProductsController::OnRead, &GetInAppPurchaseProductsController::OnFailed,
                         &GetInAppPurchaseProductsController::OnFailed);
    }

    void OnRead(const ProductIds& ids) {
        // The step ends right after the signal is fired. How the store fared is told later, to the
        // handlers of InitializeInAppPurchasesController.
        _initializeStore->Fire(ids);
        EndedHandler();
    }

    void OnFailed(const ResponseErrorVo& error) {
        Report("error getting (from json) Store Product Ids: " + error.message);
        // A failed read ends the step like a good one, while the server's catalogue below goes to
        // Fail. No ids are fired on this path.
        EndedHandler();
    }

    GetJsonDataInteractor<ProductIds, GetInAppPurchaseProductsResponseDto, ToProductIds> _interactor;
    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<InitializeInAppPurchasesAction> _initializeStore;
};

// Keeps the shop model's initializing flag in step with the store: raised by Execute, lowered by
// whichever of the service's two events comes.
class InitializeInAppPurchasesController final : public Object {
public:
    void Execute(const ProductIds& ids) {
        // Raised before the service is called. Were the order reversed, an end or an error
        // reported from inside Initialize would lower the flag first and leave it raised.
        _shop->SetInitializing(true);
        _service->Initialize(ids);
    }

private:
    void OnInjected() override {
        // Both handlers are added once, at injection. Added in Execute, they would pile up with
        // each run.
        _service->OnInitializeEnded.Add(this, [this] { _shop->SetInitializing(false); });
        _service->OnInitializeError.Add(this, &InitializeInAppPurchasesController::OnFailed);
    }

    void OnFailed(const ResponseErrorDto& error) {
        _shop->SetInitializing(false);
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                       "Error during IAP initialization " + error.ToString()});
        // Marketing gets the server's error code alone, the report above the whole error as text.
        _sendStoreFailed->Fire(error.serverErrorCode);
    }

    Inject<InAppPurchaseService> _service;
    Inject<IShopModel> _shop;
    Inject<DoAnErrorReportSignal> _report;
    Inject<marketing::SendStoreFailedInitializingEventAction> _sendStoreFailed;
};

// Unlike the store ids, this catalogue is needed: the step ends with the products, and both
// failure paths go to Fail.
class GetAvailableProductsController final : public StartupController<> {
    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) {
            Fail("error getting available products from Server", error);
        };
        _interactor.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().allAvailableProducts},
            [this](const AvailableProductsResponseVo& products) {
                // The model is filled before the step ends, so that what start-up does next finds
                // the products there.
                _shop->SetAvailableProducts(products, false);
                EndedHandler(products);
            },
            failed, failed);
    }

    GetAvailableProductsInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IShopModel> _shop;
};

// Reads the catalogue again and lets the shop model update its mega packs from it. Calls that come
// during a request are folded into one repeat: of three quick calls the first sends, the second
// and third only set the flag, and the answer runs Execute once more, not twice.
class RefreshMegaPacksController final : public Object {
public:
    void Execute() {
        // The answer under way may be older than what this call is about.
        _askedMeanwhile = _interactor.IsBusy();
        if (_askedMeanwhile) return;
        _interactor.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().allAvailableProducts},
            &RefreshMegaPacksController::OnAnswer,
            [this](const ResponseErrorVo& error) {
                Log::Error("{}", error.message);
                RestoreOffers();
            },
            &RefreshMegaPacksController::RestoreOffers);
    }

private:
    void OnAnswer(const AvailableProductsResponseVo& products) {
        _shop->UpdateMegaPacks(products);
        // Runs after the model is updated, so the offers at hand are shown while the newer ones
        // are fetched.
        if (_askedMeanwhile) Execute();
    }

    /// An open window is waiting for offers, so it gets the old ones back.
    void RestoreOffers() {
        // Goes through OnAnswer and not straight to the model, so a refresh asked for meanwhile is
        // run after a failure too.
        if (const auto& products = _shop->AvailableProducts()) OnAnswer(*products);
    }

    GetAvailableProductsInteractor _interactor;
    Inject<IEndPointsModel> _endPoints;
    Inject<IShopModel> _shop;
    // Written by Execute alone, on each call: true when that call found a request under way.
    bool _askedMeanwhile = false;
};

class GetMegapackIsAvailableController final {
public:
    void Execute() { _shop->GetMegapackIsAvailable(); }

private:
    Inject<IShopModel> _shop;
};

}  // namespace

void BindCatalogue(Container& project) {
    BindStep<GetInAppPurchaseProductsController>(project, StartupStep::GetInAppPurchaseProducts);
    BindStep<GetAvailableProductsController>(project, StartupStep::GetAvailableProducts);
    project.BindHandler<InitializeInAppPurchasesAction, InitializeInAppPurchasesController>();
    project.BindHandler<UpdateNewMegapackAction, RefreshMegaPacksController>();
    project.BindHandler<GetMegapackIsAvailableAction, GetMegapackIsAvailableController>();
}

}  // namespace plexo::shop
