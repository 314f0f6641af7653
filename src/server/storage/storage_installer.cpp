/*
 * Makes the storage services available through the container, from one function that the scene
 * component below also calls with its own settings. The DeviceInfo holder starts out empty:
 * nothing here runs GetDeviceInfoInteractor, so its result has to be passed to SetDeviceInfo
 * before the data means anything.
 */
#include "server/storage/storage_installer.h"

#include "engine/scene/installer.h"
#include "server/storage/country.h"
#include "server/storage/device_info_interactors.h"

namespace plexo::server {
namespace {

class DeviceInfoData final : public IDeviceInfoData {
public:
    const DeviceInfo& GetDeviceInfo() const override { return _info; }
    void SetDeviceInfo(DeviceInfo info) override { _info = std::move(info); }

private:
    DeviceInfo _info;
};

}  // namespace

void InstallStorage(Container& container, const DeviceInfoConfiguration& device) {
    container.Bind<PlayerPrefStorageInteractor>();
    container.BindValue(device);
    container.Bind<DeviceInfoData, IDeviceInfoData>();
    container.Bind<GetDeviceInfoInteractor>();
    container.Bind<SetDeviceInfoInteractor>();
    BindCountry(container);
}

class StorageInstaller final : public Installer {
public:
    // InstallBindings passes these settings on, so they must have been read before it runs.
    void Describe(Fields& fields) override { fields.Required("device", _device); }
    void InstallBindings(Container& container) override { InstallStorage(container, _device); }

private:
    DeviceInfoConfiguration _device;
};
PLEXO_COMPONENT(StorageInstaller);

}  // namespace plexo::server
