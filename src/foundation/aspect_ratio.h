#pragma once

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

/// The screen's class, decided once: resizing the window does not change it until a restart.
class IAspectRatioGetter {
public:
    virtual AspectRatioType Get() const = 0;

protected:
    ~IAspectRatioGetter() = default;
};

/// Decided once too, by the screen's diagonal.
class ITabletDetector {
public:
    virtual bool IsTablet() const = 0;

protected:
    ~ITabletDetector() = default;
};

/// Binds the two interfaces above.
void InstallScreenClasses(Container& container);

/// A template for each class of screen, and where the chosen one goes.
struct AspectRatioConfiguration {
    Asset<Template> w3h2;
    Asset<Template> w4h3;
    Asset<Template> w16h9;
    Handle<Node> parent;

    void Describe(Fields& fields);
    const Template& Pick(Container& container) const;
};

}  // namespace plexo::foundation
