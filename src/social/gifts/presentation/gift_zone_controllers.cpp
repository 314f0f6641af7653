// Opening and closing the window, and keeping its slots and the count of gifts up to date.
#include "app/popups/popup_signals.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "foundation/error_report.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "push/push_signals.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "social/gifts/domain/gift_interactors.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_bindings.h"
#include "social/gifts/presentation/gift_zone_model.h"

namespace plexo::social {
namespace {

/// The lobby's button is only there once the packages are, but a promotion may lead here sooner.
class OpenGiftZoneController final : public Object {
public:
    void Execute() {
        if (_downloads->AreDependenciesDownloaded(ModuleType::GiftZone)) return Open();
        _isWaiting = true;
        _disableUi->Fire(true);
        _downloads->DownloadDependencies(ModuleType::GiftZone);
    }

private:
    void OnInjected() override {
        _downloads->OnCustomTimeoutError.Add(this, [this](ModuleType module) { EndWait(module); });
        _downloads->OnDependenciesReady.Add(this, [this](ModuleType module) {
            if (!EndWait(module)) return;
            Open();
            _getGifts->Fire();
        });
    }

    bool EndWait(ModuleType module) {
        if (module != ModuleType::GiftZone || !std::exchange(_isWaiting, false)) return false;
        _enableUi->Fire();
        return true;
    }

    void Open() {
        _openWindow->Fire({.prefabUrl = _configuration->prefabUrl,
                           .moduleType = ModuleType::GiftZone,
                           .dynamicType = DynamicObjectType::Window,
                           .options = DynamicObjectsConfiguration::kGiftZoneWindow,
                           .sortingLayer = _configuration->sortingLayer});
    }

    Inject<GiftZoneConfiguration> _configuration;
    Inject<IAbDownloadManager> _downloads;
    Inject<OpenWindowAction> _openWindow;
    Inject<GetGiftsAction> _getGifts;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    bool _isWaiting = false;
};

class CloseGiftZoneController final : public Object {
public:
    void Execute() {
        _closeHelp->Fire();
        _closed->Fire();
    }

private:
    Inject<GiftZoneHelpCloseAction> _closeHelp;
    Inject<ClosedGiftZoneNotification> _closed;
};

class GetGiftsController final : public Object {
public:
    void Execute() {
        const auto failed = [this](const ResponseErrorVo& error) {
            _report->Fire(
                {ReportErrorExceptionTypes::kGiftsError, "Error getting gifts from server " + error.ToString()});
        };
        _getSlots.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().gifts.showGifts},
            [this](const GiftZonePoco& zone) { _model->Init(zone); }, failed, failed);
    }

private:
    GetGiftSlotsInteractor _getSlots;
    Inject<IEndPointsModel> _endPoints;
    Inject<GiftZoneModel> _model;
    Inject<DoAnErrorReportSignal> _report;
};

/// Only a player who is signed in has gifts to count. The lobby's button asks as it appears, and it also appears for a
/// moment in a lobby that a start which ran out of time had been making: a restart lets that lobby open before it goes,
/// and its count, without the token that no sign-in gave, would only be refused.
class GetGiftsAmountController final : public Object {
public:
    void Execute() {
        if (_user->BearerToken().empty()) return Log::Info("The gifts are counted once the player is signed in");
        const auto failed = [](const ResponseErrorVo& error) {
            Log::Error("Error counting gifts: {}", error.ToString());
        };
        _getAmount.Call(
            this, {HttpRequestMethod::Get, _endPoints->Casino().gifts.giftsAmount},
            [this](const GiftsAmountResponseVo& waiting) { _model->SetGiftCount(waiting.amount); }, failed, failed);
    }

private:
    GetGiftsAmountInteractor _getAmount;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserModel> _user;
    Inject<GiftZoneModel> _model;
};

class NewGiftRecievedMessageController final : public Object {
public:
    void Execute() {
        if (_model->GiftCount() < std::numeric_limits<Int>::max()) _model->SetGiftCount(_model->GiftCount() + 1);
    }

private:
    Inject<GiftZoneModel> _model;
};

class EnableGiftSlotsViewsController final : public Object {
public:
    void Execute() { _enabled->Fire(); }

private:
    Inject<EnableGiftSlotsViewsNotification> _enabled;
};

}  // namespace

void BindGiftZone(Container& project) {
    project.Bind<GiftZoneModel>();
    project.BindHandler<OpenGiftZoneAction, OpenGiftZoneController>();
    project.BindHandler<CloseGiftZoneAction, CloseGiftZoneController>();
    project.BindHandler<GetGiftsAction, GetGiftsController>();
    project.BindHandler<GetGiftsAmountAction, GetGiftsAmountController>();
    project.BindHandler<push::NewGiftRecievedMessageAction, NewGiftRecievedMessageController>();
    project.BindHandler<EnableGiftSlotsViewsAction, EnableGiftSlotsViewsController>();
}

}  // namespace plexo::social
