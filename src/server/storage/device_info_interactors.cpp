/*
 * Gathers what identifies the installation into a DeviceInfo, and records the manufacturer's id
 * for a later comparison. Two preferences are involved: kDeviceId, written while it is still
 * empty, and the configured deviceIdKey, which the setter overwrites and the getter hands back as
 * oldManufacturerDeviceId. A caller sees a changed platform id when that differs from
 * manufacturerDeviceId.
 */
#include "server/storage/device_info_interactors.h"

#include "foundation/global_constants.h"

namespace plexo::server {
namespace {

/// The server knows two stores, and this client follows the rules of this one.
constexpr char kPlatformName[] = "ANDROID";

}  // namespace

void DeviceInfoConfiguration::Describe(Fields& fields) {
    fields.Optional("deviceIdKey", deviceIdKey);
    fields.Required("track", track);
    fields.Required("agentUser", agentUser);
}

void GetDeviceInfoInteractor::Interact(const NothingRequestVo&) {
    DeviceInfo info;
    try {
        info = ReadDevice();
    } catch (const std::exception& failure) {
        _report->Fire({ReportErrorExceptionTypes::kDeviceInfoError,
                       fmt::format("Error getting the device info. ErrorMessage: {}", failure.what())});
        return RaiseError({.message = failure.what()});
    }
    // ReadDevice leaves deviceId unset, so it is filled in here. With "A" kept from the first run
    // and "B" reported now, deviceId is "A" and manufacturerDeviceId is "B".
    info.deviceId = KeepFirstId(info.manufacturerDeviceId);
    EndedHandler({info});
}

DeviceInfo GetDeviceInfoInteractor::ReadDevice() const {
    const DeviceFacts& facts = _device->Facts();
    return {.oldManufacturerDeviceId = _storage->GetString(_configuration->deviceIdKey),
            .manufacturerDeviceId = facts.id,
            .deviceModel = facts.model,
            .platform = kPlatformName,
            .userAgent = _configuration->agentUser,
            .track = _configuration->track};
}

std::string GetDeviceInfoInteractor::KeepFirstId(const std::string& current) {
    using GlobalConstants::PlayerPrefsKeys::kDeviceId;
    if (std::string stored = _storage->GetString(kDeviceId); !stored.empty()) return stored;

    Log::Info("Storing Device ID: {}", current);
    // A failed write does not fail the lookup: the current id serves for now, and the next call
    // finds nothing stored and tries again.
    if (const StorageError error = _storage->SetString(kDeviceId, current)) {
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError,
                       "Error setting Device ID on player prefs. Message: " + *error});
    }
    return current;
}

void SetDeviceInfoInteractor::Interact(const SetDeviceInfoRequestVo& request) {
    bool stored = false;
    try {
        _preferences->SetString(_configuration->deviceIdKey, request.deviceInfo.manufacturerDeviceId);
        _preferences->Save();
        // Reached only if both calls above returned, so a true result means saved, not merely set.
        stored = true;
    } catch (const std::exception& failure) {
        _report->Fire({ReportErrorExceptionTypes::kDeviceInfoError,
                       fmt::format("Error setting DeviceInfo in player prefs :{}", failure.what())});
    }
    EndedHandler({stored});
}

}  // namespace plexo::server
