#include "foundation/aspect_ratio.h"

#include "engine/graphics/screen.h"
#include "engine/scene/installer.h"
#include "platform/device/device.h"

namespace plexo::foundation {
namespace {

class AspectRatio final : public Object, public IAspectRatioGetter {
public:
    AspectRatioType Get() const override { return _type; }

private:
    void OnInjected() override {
        _type = ClassifyAspectRatio(_screen->Aspect());
        Log::Info("AspectRatio AspectRatio is: {} type returned: {}", _screen->Aspect(), EnumName(_type));
    }

    Inject<Screen> _screen;
    AspectRatioType _type = AspectRatioType::W16H9;
};

class TabletDetector final : public Object, public ITabletDetector {
public:
    bool IsTablet() const override { return _isTablet; }

private:
    static constexpr float kLargestPhoneInches = 6.5f;

    void OnInjected() override {
        _isTablet = std::hypot(_screen->Width(), _screen->Height()) / _device->Facts().dpi > kLargestPhoneInches;
        if (_isTablet) Log::Info("Device detected as tablet");
    }

    Inject<Screen> _screen;
    Inject<IDevice> _device;
    bool _isTablet = false;
};

}  // namespace

void InstallScreenClasses(Container& container) {
    container.Bind<AspectRatio, IAspectRatioGetter>();
    container.Bind<TabletDetector, ITabletDetector>();
}

void AspectRatioConfiguration::Describe(Fields& fields) {
    fields.Required("W3H2", w3h2);
    fields.Required("W4H3", w4h3);
    fields.Required("W16H9", w16h9);
    fields.Optional("parent", parent);
}

const Template& AspectRatioConfiguration::Pick(Container& container) const {
    const AspectRatioType type = container.Resolve<IAspectRatioGetter>().Get();
    if (type == AspectRatioType::W3H2) return *w3h2;
    return type == AspectRatioType::W4H3 ? *w4h3 : *w16h9;
}

/// Makes the template for this screen as its container starts, once all that it may inject has been bound.
class AspectRatioInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { _configuration.Describe(fields); }

    void InstallBindings(Container& container) override {
        const auto make = [configuration = _configuration](Container& owner) {
            return std::make_shared<Made>(Instantiate(owner, configuration.Pick(owner), configuration.parent.Get()));
        };
        container.BindMethod<Made>(make).Eager();
    }

private:
    using Made = Handle<Node>;

    AspectRatioConfiguration _configuration;
};
PLEXO_COMPONENT(AspectRatioInstaller);

class TabletDependantView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("tabletView", _tabletView);
        fields.Required("phoneView", _phoneView);
    }

private:
    void Start() override {
        _tabletView->SetActive(_detector->IsTablet());
        _phoneView->SetActive(!_detector->IsTablet());
    }

    Inject<ITabletDetector> _detector;
    Handle<Node> _tabletView;
    Handle<Node> _phoneView;
};
PLEXO_COMPONENT(TabletDependantView);

}  // namespace plexo::foundation
