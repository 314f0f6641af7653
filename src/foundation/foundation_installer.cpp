#include "foundation/foundation_installer.h"

#include "engine/scene/installer.h"
#include "foundation/aspect_ratio.h"
#include "foundation/count_down_popup.h"
#include "foundation/error_report.h"
#include "foundation/main_thread_dispatcher.h"
#include "foundation/scenes_properties.h"
#include "foundation/zur_parser.h"
#include "server/device/device_info.h"

namespace plexo::foundation {
namespace {

class ReportErrorController final : public Object {
public:
    void Execute(const ReportErrorVO& report) const {
        const DeviceInfo device = _device ? _device->GetDeviceInfo() : DeviceInfo();
        Log::Error("ReportErrorException: ExceptionType: [{}] . {}. DeviceInfo Ids: {}", report.exceptionType,
                   report.message, device.DeviceInfoLog());
    }

private:
    InjectOptional<IDeviceInfoData> _device;
};

}  // namespace

void InstallFoundation(Container& container, const ZurConfiguration& textTypes) {
    container.BindValue(textTypes);
    container.Bind<Culture>();
    container.Bind<ZurParser>();
    container.Bind<MainThreadDispatcher>();
    container.Bind<CountDownPopupDisplayHelperView>();
    container.BindHandler<DoAnErrorReportSignal, ReportErrorController>();
    InstallScreenClasses(container);
}

class FoundationInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Required("textTypes", _textTypes);
        fields.Required("scenes", _scenes);
    }

    void InstallBindings(Container& container) override {
        InstallFoundation(container, _textTypes);
        container.BindValue(_scenes);
    }

private:
    ZurConfiguration _textTypes;
    ScenesPropertiesConfiguration _scenes;
};
PLEXO_COMPONENT(FoundationInstaller);

}  // namespace plexo::foundation
