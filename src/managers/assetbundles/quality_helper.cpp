/*
 * Picks the device's quality from a packaged setting and, where that leaves the choice open, from
 * the hardware. The answer is kept after the first call, so the file is read and the device
 * measured once per helper.
 */
#include "managers/assetbundles/quality_helper.h"

#include "engine/packages/packages.h"
#include "foundation/global_constants.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace plexo::managers {
namespace {

constexpr int kLeastShaderLevel = 30;
constexpr int kLeastMemoryMegabytes = 1024;
constexpr int kLeastMegahertz = 1250;

}  // namespace

QualityHelper::QualityHelper() = default;

DeviceQualities QualityHelper::DeviceQuality() {
    if (!_deviceQuality) {
        _deviceQuality = SelectQuality();
        Log::Info("{} quality has been selected for the device", EnumName(*_deviceQuality));
    }
    return *_deviceQuality;
}

DeviceQualities QualityHelper::SelectQuality() const {
    const DeviceFacts& device = _device->Facts();
    Log::Info(
        "{} - System memory size\n{} - Graphics memory size\n{}MHz - Processor frequency\n{} cores\n"
        "{} - Graphics shader level",
        device.memoryMegabytes, device.graphicsMemoryMegabytes, device.processorMegahertz, device.processorCount,
        device.graphicsShaderLevel);

    const std::string_view fileName = GlobalConstants::AssetBundles::kAssetBundleAndroidQualityFileName;
    const std::optional<std::string> setting = _packages->ReadText(fileName);
    if (!setting) Log::Error("{} File not found ERROR", fileName);

    // The three minimums are inclusive and must all be met: 1249 MHz fails whatever the memory.
    // Graphics memory and core count are only logged.
    const bool isStrong = device.graphicsShaderLevel >= kLeastShaderLevel &&
                          device.memoryMegabytes >= kLeastMemoryMegabytes &&
                          device.processorMegahertz >= kLeastMegahertz;
    // A missing file counts as "All", which lets the hardware decide. "Hd" forces High even on a
    // weak device, and other text, an empty file included, gives Low even on a strong one.
    const bool isHd = !setting || Trim(*setting) == "All" ? isStrong : Trim(*setting) == "Hd";
    return isHd ? DeviceQualities::High : DeviceQualities::Low;
}

}  // namespace plexo::managers
