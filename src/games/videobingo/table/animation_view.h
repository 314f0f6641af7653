#pragma once

#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"

namespace plexo::games::videobingo {

/// The root of a template that only plays its own animation, for as long as whoever made it keeps it.
class AnimationView final : public DynamicMono<AssetBundleSceneInfo> {};

/// Destroys a view's node, if it is still there, and forgets the view.
template <class View>
void Discard(Handle<View>& view) {
    if (view) view->GetNode().Destroy();
    view = {};
}

}  // namespace plexo::games::videobingo
