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
        Classify(true);
        _screen->OnResized.Add(this, [this] { Classify(false); });
    }

    // A window's edge dragged across the screen resizes it many times, most of them within one class.
    void Classify(bool first) {
        const AspectRatioType type = ClassifyAspectRatio(_screen->Aspect());
        if (std::exchange(_type, type) == type && !first) return;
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

void detail::ThrowMissingComponent(const Template& picked, const TypeInfo& type) {
    throw ContentError(picked.Entry().file + ": " + picked.Name() + ", the template for this screen, has no " +
                       type.Name());
}

void AspectRatioInstaller<>::InstallBindings(Container& container) {
    using Made = Handle<Node>;
    const auto make = [installer = Handle<AspectRatioInstaller<>>(this)](Container& owner) {
        return std::make_shared<Made>(installer->Make(owner));
    };
    container.BindMethod<Made>(make).Eager();
}

// Also on a node that is not active yet, whose components have not woken.
Node& AspectRatioInstaller<>::Make(Container& owner) {
    const Template& picked = _configuration.Pick(_shapes->Get());
    _picked = picked.Name();
    _made = Instantiate(owner, picked, _configuration.parent.Get());
    _screen->OnResized.Add(this, &AspectRatioInstaller<>::MakeForNewShape);
    return *_made;
}

// A window's edge dragged across the screen resizes it many times, most of them within one shape, and a scene that is
// going may still hear of a resize in its last frame. What could not be made for a shape is tried again at the next.
void AspectRatioInstaller<>::MakeForNewShape() {
    if (IsDestroyed() || !_made) return;
    const Template& picked = _configuration.Pick(_shapes->Get());
    if (std::exchange(_picked, picked.Name()) == picked.Name()) return;
    Node& made = Instantiate(GetContainer(), picked, _configuration.parent.Get());
    try {
        for (const Handle<IAspectRatioSuccessor>& successor :
             made.GetComponentsInChildren<IAspectRatioSuccessor>(true)) {
            successor->TakeOver(*_made);
        }
    } catch (...) {
        made.Destroy();
        throw;
    }
    if (made.Parent() == _made->Parent()) made.SetSiblingIndex(_made->SiblingIndex());
    std::exchange(_made, made)->Destroy();
}

// Content names it without its template arguments.
[[maybe_unused]] static const bool kAspectRatioInstallerRegistered =
    engine::detail::RegisterComponent("AspectRatioInstaller", &engine::detail::MakeComponent<AspectRatioInstaller<>>);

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
