/*
 * Provides the three start-up steps that deal with the device. One refreshes the last touch time
 * and ends at once, one begins a session and reads the device info into the shared
 * IDeviceInfoData, and one hands that info to its storing interactor and then fills the request
 * headers. The reading step has to run before the storing one, which knows nothing but what
 * IDeviceInfoData holds.
 */
#include "app/startup/startup_bindings.h"
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "managers/input/last_touch_clock.h"
#include "marketing/session_data_manager.h"
#include "server/rest/headers_info.h"
#include "server/storage/device_info_interactors.h"

namespace plexo::app {
namespace {

class ResetLastTouchTimeController final : public SequentialController<> {
    void Execute() override {
        _lastTouch->UpdateLastTouchTime();
        EndedHandler();
    }

    Inject<LastTouchClock> _lastTouch;
};

class GetDeviceInfoController final : public StartupController<> {
    void Execute() override {
        // Made before the read starts, so a new session id is there even when the read fails.
        _sessionData->GenerateNewSessionId();
        // Both failure callbacks lead to the same handler, so either kind of failure stops the
        // step in the same way.
        _interactor.Call(this, {}, &GetDeviceInfoController::OnRead, &GetDeviceInfoController::OnFailed,
                         &GetDeviceInfoController::OnFailed);
    }

    void OnRead(const GetDeviceInfoResponseVo& response) {
        _device->SetDeviceInfo(response.deviceInfo);
        Log::Info("Device ID: {}", response.deviceInfo.deviceId);
        EndedHandler(response);
    }

    void OnFailed(const ResponseErrorVo& error) {
        Report("error getting deviceInfo: " + error.ToString());
        // No package is open this early.
        _systemPopups->OpenGeneralErrorNoAssetBundles();
        ErrorHandler(error);
    }

    GetDeviceInfoInteractor _interactor;
    Inject<IDeviceInfoData> _device;
    Inject<marketing::SessionDataManager> _sessionData;
};

class SetDeviceInfoController final : public StartupController<> {
    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) { Fail("error saving deviceInfo", error); };
        _interactor.Call(this, {_device->GetDeviceInfo()}, &SetDeviceInfoController::OnStored, failed, failed);
    }

    void OnStored(const SetDeviceInfoResponseVo& response) {
        DeviceInfo info = _device->GetDeviceInfo();
        // Moved only once the store has succeeded. With old id "A" and current id "B" the request
        // still carries both, and afterwards both fields hold "B"; after a failure the old id
        // stays "A".
        info.oldManufacturerDeviceId = info.manufacturerDeviceId;
        // The info above is a local copy, so without this write the new old id would be lost.
        _device->SetDeviceInfo(info);
        _headers->manufacturerDeviceId = info.manufacturerDeviceId;
        _headers->platform = info.platform;
        _headers->deviceModel = info.deviceModel;
        EndedHandler(response);
    }

    SetDeviceInfoInteractor _interactor;
    Inject<IDeviceInfoData> _device;
    Inject<HeadersInfo> _headers;
};

}  // namespace

void BindDeviceSteps(Container& container) {
    BindStep<ResetLastTouchTimeController>(container, StartupStep::ResetLastTouchTime);
    BindStep<GetDeviceInfoController>(container, StartupStep::GetDeviceInfo);
    BindStep<SetDeviceInfoController>(container, StartupStep::SetDeviceInfo);
}

}  // namespace plexo::app
