#pragma once

#include "engine/graphics/screen.h"
#include "engine/scene/installer.h"
#include "engine/scene/template.h"
#include "plexo.h"

namespace plexo::foundation {

/// The names end those of the templates that come in three shapes.
enum class AspectRatioType { W3H2, W4H3, W16H9 };

/// Whatever is neither wide nor close to 4:3 counts as 3:2.
constexpr AspectRatioType ClassifyAspectRatio(float aspect) {
    if (aspect >= 1.77) return AspectRatioType::W16H9;
    return aspect >= 1.3 && aspect <= 1.49 ? AspectRatioType::W4H3 : AspectRatioType::W3H2;
}

/// The screen's class, decided when first asked and again each time the window is resized. What was made by it keeps
/// the class it was made for, unless it listens for the resize itself, as the plain AspectRatioInstaller does.
class IAspectRatioGetter {
public:
    virtual AspectRatioType Get() const = 0;

protected:
    ~IAspectRatioGetter() = default;
};

/// Decided once, when first asked, by the screen's diagonal.
class ITabletDetector {
public:
    virtual bool IsTablet() const = 0;

protected:
    ~ITabletDetector() = default;
};

/// Binds the two interfaces above.
void InstallScreenClasses(Container& container);

/// A template for each class of screen, and where the chosen one goes. Given a T, each template carries one.
template <class T = void>
struct AspectRatioConfiguration {
    Asset<Template> w3h2;
    Asset<Template> w4h3;
    Asset<Template> w16h9;
    Handle<Node> parent;

    void Describe(Fields& fields) {
        fields.Required("W3H2", w3h2);
        fields.Required("W4H3", w4h3);
        fields.Required("W16H9", w16h9);
        fields.Optional("parent", parent);
    }
    const Template& Pick(AspectRatioType type) const {
        if (type == AspectRatioType::W3H2) return *w3h2;
        return type == AspectRatioType::W4H3 ? *w4h3 : *w16h9;
    }
};

namespace detail {

[[noreturn]] void ThrowMissingComponent(const Template& picked, const TypeInfo& type);

}  // namespace detail

/// Makes the template for this screen as its container starts, and binds the T that the template carries, on its root
/// or below it, as itself and as each of the contracts: one T, made under the parent once. Given a TConfig too, the T
/// gets `Construct(shared_ptr<const TConfig>)` before it wakes when the field `configuration` is set, and is bound as
/// without one when it is not. A feature registers a class of its own derived from it, such as
/// `class CanalInstaller final : public AspectRatioInstaller<CanalView, CanalConfiguration, ICanal> {};`.
///
/// A resize leaves this template as it was made, whatever the new shape: those who were handed the T hold it for as
/// long as the container lives, so it is not made again in another shape's template as the plain installer's is. Give
/// it a parent that no plain installer makes again, or put it on the root of that installer's template, whose
/// container goes with it and whose successor binds its own T.
template <class T = void, class TConfig = void, class... Contracts>
class AspectRatioInstaller : public Installer {
public:
    void Describe(Fields& fields) override {
        _configuration.Describe(fields);
        if constexpr (!std::is_void_v<TConfig>) fields.Optional("configuration", _given);
    }

    void InstallBindings(Container& container) override {
        const auto make = [configuration = _configuration, given = MakeGiven()](
                              Container& owner, const engine::detail::Publish& publish) {
            const Template& picked = configuration.Pick(owner.Resolve<IAspectRatioGetter>().Get());
            T* component = nullptr;
            const auto found = [&](Node& root) {
                component = root.GetComponentInChildren<T>(true).Peek();
                if (!component) detail::ThrowMissingComponent(picked, kTypeOf<T>);
                publish(component, nullptr);
            };
            const auto construct = [&](Node& /*root*/) {
                if constexpr (!std::is_void_v<TConfig>) {
                    if (given) component->Construct(given);
                }
            };
            Instantiate(owner, picked, configuration.parent.Get(), found, construct);
        };
        container.BindProvider<T, Contracts...>(make).Cached().Eager();
    }

private:
    using Given = std::conditional_t<std::is_void_v<TConfig>, std::nullptr_t, std::shared_ptr<const TConfig>>;

    Given MakeGiven() const {
        if constexpr (std::is_void_v<TConfig>) {
            return nullptr;
        } else {
            return _given ? std::make_shared<const TConfig>(*_given) : nullptr;
        }
    }

    AspectRatioConfiguration<T> _configuration;
    std::conditional_t<std::is_void_v<TConfig>, std::nullptr_t, std::optional<TConfig>> _given{};
};

/// A component of a template that the plain AspectRatioInstaller makes. When a resize makes another shape's template
/// in its place, each one that this template carries is handed the root of the template that goes, to carry on what
/// that one held; a throw leaves the old template where it was.
class IAspectRatioSuccessor {
public:
    virtual void TakeOver(Node& previous) = 0;

protected:
    ~IAspectRatioSuccessor() = default;
};

/// Makes the template for this screen, and binds nothing. A resize to a shape that has another template makes that
/// one in its place, as a view made at that shape has it.
template <>
class AspectRatioInstaller<> final : public Installer {
public:
    void Describe(Fields& fields) override { _configuration.Describe(fields); }
    void InstallBindings(Container& container) override;

private:
    Node& Make(Container& owner);
    void MakeForNewShape();

    Inject<Screen> _screen;
    Inject<IAspectRatioGetter> _shapes;
    AspectRatioConfiguration<> _configuration;
    std::string _picked;
    Handle<Node> _made;
};

}  // namespace plexo::foundation
