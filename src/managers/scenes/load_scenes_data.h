#pragma once

#include "foundation/language.h"
#include "foundation/scene_name.h"

namespace plexo::managers {

/// One change of scene. The language chooses the packages that are opened for it.
struct LoadScenesData {
    foundation::SceneName previousSceneName = foundation::SceneName::Splash;
    foundation::SceneName transitionSceneName = foundation::SceneName::Transition;
    foundation::SceneName targetSceneName = foundation::SceneName::Splash;
    foundation::LanguageType language = foundation::LanguageType::en_US;
};

}  // namespace plexo::managers
