// Opening, loading and closing the shop's window.
#include "app/configuration/deployment_settings.h"
#include "app/popups/popup_signals.h"
#include "app/popups/window_to_window.h"
#include "app/sequences/sequence.h"
#include "app/ui/ui_blocker.h"
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"
#include "managers/assetbundles/quality_helper.h"
#include "marketing/marketing_signals.h"
#include "server/files/download_image_interactor.h"
#include "server/session/end_points.h"
#include "shop/domain/shop_interactors.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/presentation/shop_model.h"
#include "shop/presentation/window_signals.h"
#include "shop/shop_configuration.h"

namespace plexo::shop {
namespace {

using marketing::EventsNames;
using marketing::EventsTokens;

// Turns the place the player came from into the name sent with the go-to-shop event. UserZone adds
// the product: PowerUps gives "UserZone_Icon_Velmaro", others put their enum name after the same
// prefix. A zone without a case is sent under its own enum name.
std::string GetShopAccessZoneName(const ShopPositionPresetPoco& opening) {
    using enum ShopAccessZones;
    const UserZoneProductType product = opening.userZoneProductType;
    switch (opening.shopAccessZone) {
        case NotEnoughCredits: return "Popup_No_Balance";
        case SettingsMenu: return "Settings_Shop";
        case CreditsIcon: return "Icon_Credits";
        case TicketsIcon: return "Icon_Tickets";
        case PowerUpIcon: return "Icon_Velmaro";
        case UserZone:
            return "UserZone_Icon_" + (product == UserZoneProductType::PowerUps ? "Velmaro" : EnumName(product));
        case InAppPromos: return "Popup_InApp_Button";
        default: return EnumName(opening.shopAccessZone);
    }
}

/// The window asks for its own loading, because it may have to wait behind another one first.
class OpenShopController final {
public:
    void Execute(const ShopPositionPresetPoco& opening) {
        const auto window = _configuration->FindPopupOrReport(ShopConfiguration::PopupNames::Shop, *_report);
        if (!window) {
            // Coming from another window, the screen between the two would otherwise wait for the shop for ever.
            _windowToWindow->ResetReturnConditions();
            return _closeTransitionScreen->Fire();
        }
        // The section is kept twice: the model fires it when the catalogue is drawn, and the
        // window's payload gives it to a bar each time one is shown.
        _shop->SetInitialShopPosition(opening.shopPositionPreset);
        _openWindow->Fire(ShopConfiguration::Request(*window, ModuleType::CommonApplication, DynamicObjectType::Window,
                                                     DynamicObjectsConfiguration::kShopWindow,
                                                     WindowShopPoco{opening.shopPositionPreset}));
        // None marks an opening that sends no event. A missing window has already returned above,
        // so it sends none either.
        if (opening.shopAccessZone != ShopAccessZones::None) _sendGoToShop->Fire(GetShopAccessZoneName(opening));
    }

private:
    Inject<IShopModel> _shop;
    Inject<ShopConfiguration> _configuration;
    Inject<DoAnErrorReportSignal> _report;
    Inject<IWindowToWindowModel> _windowToWindow;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeTransitionScreen;
    Inject<OpenWindowAction> _openWindow;
    Inject<marketing::SendGoToShopEventAction> _sendGoToShop;
};

/// A step of the loading that is one request.
template <class RequestInteractor>
class LoadShopStep : public SequentialController<> {
protected:
    // Sends the step's single request. The answer goes to the caller's handler, which must pass it
    // to EndedHandler, and both failure arguments lead to Fail.
    template <class OnAnswer>
    void Get(const std::string& url, OnAnswer onAnswer) {
        // A loading that failed may have left its request behind, whose answer ends this step as well.
        if (_interactor.IsBusy()) return;
        // A loading that is left (the servers closing, a restart) ends with the screen, and reports nothing.
        const auto failed = [this](const ResponseErrorVo& error) { Fail(error); };
        _interactor.Call(this, {HttpRequestMethod::Get, url}, onAnswer, failed, failed);
    }

    // An override must still call ErrorHandler, as that is how the sequence learns that the step
    // has failed.
    virtual void Fail(const ResponseErrorVo& error) { ErrorHandler(error); }

    Inject<IEndPointsModel> _endPoints;

private:
    // Belongs to the step and not to one Execute, so a later loading can find the earlier request
    // still busy.
    RequestInteractor _interactor;
};

class GetAvailableProductsToOpenShopController final : public LoadShopStep<GetAvailableProductsInteractor> {
    void Execute() override {
        // LoadShopSequence enables the interface again, in both its EndedHandler and its
        // ErrorHandler. The helper's loader stays hidden because the window has its own spinner,
        // switched on by the next line.
        _ui->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _shop->SetLoadingVisible(true);
        Get(_endPoints->Common().allAvailableProducts,
            [this](const AvailableProductsResponseVo& products) { EndedHandler(products); });
    }

    Inject<IBlockingUiHelper> _ui;
    Inject<IShopModel> _shop;
};

class ShopBonusAvailabilityController final : public LoadShopStep<ShopBonusAvailabilityInteractor> {
    void Execute() override {
        Get(_endPoints->Common().shopBonusAvailability, [this](const ShopBonusAvailabilityResponseVo& bonus) {
            // Only the marketing event depends on the tickets. The answer is passed on either way,
            // since LoadShopSequence reads it with value().
            if (bonus.available) {
                _sendEvents->Fire({EventsTokens::StoreBonoTicketsReady, EventsNames::StoreBonoTicketsReady});
            }
            EndedHandler(bonus);
        });
    }

    void Fail(const ResponseErrorVo& error) override {
        Log::Error("Error on ShopBonusAvailabilityInteractor: {}", error.message);
        ErrorHandler(error);
    }

    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;
};

class LoadShopSequence final : public Sequence {
    void Configure() override {
        // The catalogue and the free tickets are steps whose responses EndedHandler later finds by
        // type; the download of the shop's packages joins them.
        StartsWith<GetAvailableProductsToOpenShopController>().With<ShopBonusAvailabilityController>();
        With(_download, ModuleType::Shop);
    }

    // Ending the loading comes first: it makes ShopView create the content, which has to be
    // listening before the catalogue is fired. The bonus comes last, so the content shows the
    // ticket row and fits the list once more with the offers already shown or hidden.
    void EndedHandler() override {
        _shop->SetLoadingVisible(false);
        _shop->SetAvailableProducts(GetControllerResponseOfType<AvailableProductsResponseVo>().value(), true);
        _enableUi->Fire();
        _shop->UpdateShopBonus(GetControllerResponseOfType<ShopBonusAvailabilityResponseVo>().value());
    }

    // Undoes what the loading began or held up: the blocked interface, the return conditions, the
    // transition screen. The last notification closes the window, so the spinner needs no reset.
    void ErrorHandler(const ResponseErrorVo& error) override {
        _report->Fire({ReportErrorExceptionTypes::kOpenShopError, "Error opening shop :" + error.ToString()});
        _enableUi->Fire();
        _windowToWindow->ResetReturnConditions();
        _closeTransitionScreen->Fire();
        _loadFailed->Fire();
    }

    DownloadAssetBundlesSequentialController _download;
    Inject<IShopModel> _shop;
    Inject<IWindowToWindowModel> _windowToWindow;
    Inject<EnableUiAction> _enableUi;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeTransitionScreen;
    Inject<ShopLoadFailedNotification> _loadFailed;
    Inject<DoAnErrorReportSignal> _report;
};

class CloseShopController final {
public:
    // Handles CloseShopAction. The bar's close button goes another way: it fires
    // ReturnToOriginAction and sends StoreExit itself.
    void Execute() {
        _closeWindow->Fire();
        _windowToWindow->ResetReturnConditions();
        _sendMarketingEvent->Fire(EventsTokens::StoreExit);
    }

private:
    Inject<CloseWindowAction> _closeWindow;
    Inject<IWindowToWindowModel> _windowToWindow;
    Inject<marketing::SendMarketingEventAction> _sendMarketingEvent;
};

/// Keeps one download for each tile, so that a picture that is no longer wanted never arrives after its successor.
class GetMegapackImageDownloadController final : public Object {
public:
    void Execute(const MegapackImageDownloadPoco& request) {
        const Int id = request.id;
        // The resources' address and the picture's path are joined with a slash: "res" and "a.png"
        // give "res/a.png". The path is picked by whether the device is HD.
        const std::string url = _servers->resourcesUrl + "/" + request.picture.Quality(_quality->IsHdDevice()).url;
        // The map keeps the download beyond this call. A new request for tile 2 replaces entry 2
        // and leaves the other tiles' downloads alone.
        const auto download = _downloads[id] = _container->Create<DownloadImageInteractor>();
        const auto failed = [this, id, url](const ResponseErrorVo& error) {
            // The picture's service does not say which it was.
            Log::Warning("Error getting megapack image: {} Error code: {} Url: {}", error.message, error.netErrorCode,
                         error.url.empty() ? url : error.url);
            // A failure is passed on under the tile's id as well, so the tile can fall back to the
            // default picture.
            _shop->SetDefaultBackgroundImage(id);
        };
        download->Call(
            this, {.url = url, .timeout = _configuration->megapacksBackgroundTimeout},
            [this, id](const DownloadImageResponseVo& picture) { _shop->SetBackgroundImage(picture.texture, id); },
            failed, failed);
    }

private:
    Inject<Container> _container;
    Inject<InitializeApplicationConfiguration> _servers;
    Inject<ShopConfiguration> _configuration;
    Inject<QualityHelper> _quality;
    Inject<IShopModel> _shop;
    std::map<Int, std::shared_ptr<DownloadImageInteractor>> _downloads;
};

class ShowCollectCreditsShopAnimationController final {
public:
    void Execute() { _shop->ShowCreditsCollectAnimation(); }

private:
    Inject<IShopModel> _shop;
};

}  // namespace

void BindShopWindow(Container& project) {
    // LoadShopSequence names these two steps by type, so they are bound by themselves and not to
    // an action.
    project.Bind<GetAvailableProductsToOpenShopController>();
    project.Bind<ShopBonusAvailabilityController>();
    project.BindHandler<OpenShopAction, OpenShopController>();
    project.BindHandler<InitializeShopAction, LoadShopSequence>();
    project.BindHandler<CloseShopAction, CloseShopController>();
    project.BindHandler<GetMegapackImageAction, GetMegapackImageDownloadController>();
    project.BindHandler<ShowCollectCreditsShopAnimationAction, ShowCollectCreditsShopAnimationController>();
}

}  // namespace plexo::shop
