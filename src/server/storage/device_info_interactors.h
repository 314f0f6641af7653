// How the installation learns, and records, the ids by which the server knows it. Both answer inside the call.
#pragma once

#include "foundation/global_constants.h"
#include "platform/device/device.h"
#include "server/device/device_info.h"
#include "server/rest/interactor.h"
#include "server/storage/local_storage.h"

namespace plexo::server {

struct DeviceInfoConfiguration {
    /// The preference that holds the manufacturer's id of the last registration.
    std::string deviceIdKey = GlobalConstants::PlayerPrefsKeys::kManufacturerDeviceId;
    std::string track;
    std::string agentUser;

    void Describe(Fields& fields);
};

struct GetDeviceInfoResponseVo {
    DeviceInfo deviceInfo;
};

/// The first id that it ever sees stays the device's id, whatever the platform reports later.
class GetDeviceInfoInteractor final : public Interactor<NothingRequestVo, GetDeviceInfoResponseVo> {
public:
    void Interact(const NothingRequestVo& = {}) override;

private:
    DeviceInfo ReadDevice() const;
    std::string KeepFirstId(const std::string& current);

    Inject<IDevice> _device;
    Inject<DeviceInfoConfiguration> _configuration;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<DoAnErrorReportSignal> _report;
};

struct SetDeviceInfoRequestVo {
    DeviceInfo deviceInfo;
};

struct SetDeviceInfoResponseVo {
    bool result = false;
};

/// Records the manufacturer's id for the next start. It always ends; a failure is reported and gives a false result.
class SetDeviceInfoInteractor final : public Interactor<SetDeviceInfoRequestVo, SetDeviceInfoResponseVo> {
public:
    void Interact(const SetDeviceInfoRequestVo& request) override;

private:
    Inject<DeviceInfoConfiguration> _configuration;
    Inject<IPreferences> _preferences;
    Inject<DoAnErrorReportSignal> _report;
};

}  // namespace plexo::server
