#pragma once

#include <string>

namespace plexo::server {

struct DeviceInfo {
    static constexpr char kNotInitialized[] = "not-initialized";

    /// The manufacturer's id as the last registration stored it.
    std::string oldManufacturerDeviceId = kNotInitialized;
    /// The first manufacturer's id that this installation ever saw.
    std::string deviceId = kNotInitialized;
    std::string manufacturerDeviceId = kNotInitialized;
    std::string deviceModel = kNotInitialized;
    std::string platform = kNotInitialized;
    std::string userAgent = kNotInitialized;
    std::string track = kNotInitialized;

    std::string ToString() const {
        return "OldDeviceId: " + oldManufacturerDeviceId + ", DeviceId: " + deviceId + ", DeviceModel: " + deviceModel +
               ", Platform: " + platform + ", AgentUser: " + userAgent + ", Track: " + track;
    }

    /// Ends every error report.
    std::string DeviceInfoLog() const {
        return "DeviceID: " + deviceId + ", ManufacturerDeviceId: " + manufacturerDeviceId +
               ", OldManufacturerDeviceId: " + oldManufacturerDeviceId;
    }
};

/// The device information of this run, once start-up has read it.
class IDeviceInfoData {
public:
    virtual const DeviceInfo& GetDeviceInfo() const = 0;
    virtual void SetDeviceInfo(DeviceInfo info) = 0;

protected:
    ~IDeviceInfoData() = default;
};

}  // namespace plexo::server
