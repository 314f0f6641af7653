#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace plexo::platform {

/// The initial values describe an ordinary machine, which is what tests run on.
struct DeviceFacts {
    /// Random, and the same for as long as the installation lasts.
    std::string id = "00000000000000000000000000000001";
    std::string model = "Desktop";
    std::string name = "desktop";
    std::string operatingSystem = "Linux";
    /// The two-letter code of the system's language.
    std::string language = "en";
    int memoryMegabytes = 8192;
    int processorCount = 4;
    int processorMegahertz = 2400;
    int graphicsMemoryMegabytes = 1024;
    /// Ten times the shader model.
    int graphicsShaderLevel = 45;
    float dpi = 96;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
};

/// A device that is what it is told to be: `Device(ProbeDevice(folder))` for the real one.
class Device final : public IDevice {
public:
    Device() = default;
    explicit Device(DeviceFacts facts) : _facts(std::move(facts)) {}

    const DeviceFacts& Facts() const override { return _facts; }
    /// For tests, and for the window's owner, who knows the screen's dpi.
    DeviceFacts& Edit() { return _facts; }

private:
    DeviceFacts _facts;
};

/// The id kept in the data folder, made at the first call. Throws FileError when it cannot be kept.
std::string InstallationId(const std::filesystem::path& dataFolder);

/// Asks the operating system. What it does not tell (graphics, dpi) keeps its initial value.
DeviceFacts ProbeDevice(const std::filesystem::path& dataFolder);

}  // namespace plexo::platform
