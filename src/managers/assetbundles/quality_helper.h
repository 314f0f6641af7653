#pragma once

#include "plexo.h"

namespace plexo::platform {
class IDevice;
}
namespace plexo::engine {
class Packages;
}

namespace plexo::managers {

enum class DeviceQualities { Low, High };

/// Decides, when it is first asked, whether this device gets the "hd" or the "sd" variant of packages and pictures.
class QualityHelper final : public Object {
public:
    QualityHelper();

    DeviceQualities DeviceQuality();
    bool IsHdDevice() { return DeviceQuality() == DeviceQualities::High; }

private:
    DeviceQualities SelectQuality() const;

    Inject<IDevice> _device;
    Inject<Packages> _packages;
    std::optional<DeviceQualities> _deviceQuality;
};

}  // namespace plexo::managers
