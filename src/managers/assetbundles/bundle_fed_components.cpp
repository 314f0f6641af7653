// Components that take one asset from a package when they are injected, and put it into the component beside them.
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/video_player.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/asset_bundle_manager.h"

namespace plexo::managers {
namespace {

// Module looks an asset up by package type, module and name; Scene by package type and name alone.
enum class From { Module, Scene };

// Where, the asset type and the setter are all template arguments, so another kind of fed
// component takes only an alias and a registration below. Assign must be a member of Target that
// takes an Asset<T>.
template <From Where, class T, class Target, void (Target::*Assign)(Asset<T>)>
class BundleFedComponent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("name", _name);
        fields.Optional("assetBundleType", _assetBundleType);
        // Scene components do not declare the field, so their _module stays None and is not used
        // in the lookup.
        if (Where == From::Module) fields.Required("module", _module);
    }

private:
    // OnInjected dereferences _target without a check, so this has to run first. Throwing here
    // stops a node that lacks the target component from getting that far.
    void OnLoaded() override {
        _target = GetNode().template GetComponent<Target>();
        if (!_target) throw ContentError(fmt::format("its node has no {}", TypeName<Target>()));
    }

    void OnInjected() override {
        // Where is a constant, but this is an ordinary conditional: both calls must compile for
        // each T.
        Asset<T> asset = Where == From::Module
                             ? _manager->GetAssetFromCommonAssetBundle<T>(_assetBundleType, _module, _name)
                             : _manager->GetAssetFromSceneAssetBundle<T>(_assetBundleType, _name);
        // An empty asset throws before the setter is called, so the target keeps what it had.
        if (!asset) throw AssetBundleException(fmt::format("Asset with name {} don't exist", _name));
        (*_target.*Assign)(std::move(asset));
    }

    Inject<IAssetBundleManager> _manager;
    std::string _name;
    // Holds when the content leaves out assetBundleType.
    AssetBundleTypes _assetBundleType = AssetBundleTypes::WithQuallityVariant;
    ModuleType _module = ModuleType::None;
    Handle<Target> _target;
};

template <From Where>
using SetAnimatorController = BundleFedComponent<Where, AnimatorGraph, Animator, &Animator::SetGraph>;
template <From Where>
using SetImage = BundleFedComponent<Where, Sprite, Image, &Image::SetSprite>;
template <From Where>
using SetVideo = BundleFedComponent<Where, Video, VideoPlayer, &VideoPlayer::SetVideo>;

using SetAnimatorControllerFromDynamicAssetBundle = SetAnimatorController<From::Module>;
using SetAnimatorControllerFromStaticAssetBundle = SetAnimatorController<From::Scene>;
using SetImageFromDynamicAssetBundle = SetImage<From::Module>;
using SetImageFromStaticAssetBundle = SetImage<From::Scene>;
using SetVideoFromDynamicAssetBundle = SetVideo<From::Module>;
using SetVideoFromSceneAssetBundle = SetVideo<From::Scene>;
// One component draws sprites, in the world as under a canvas.
using SetSpriteFromDynamicAssetBundle = SetImageFromDynamicAssetBundle;
using SetSpriteFromStaticAssetBundle = SetImageFromStaticAssetBundle;

PLEXO_COMPONENT(SetAnimatorControllerFromDynamicAssetBundle);
PLEXO_COMPONENT(SetAnimatorControllerFromStaticAssetBundle);
PLEXO_COMPONENT(SetImageFromDynamicAssetBundle);
PLEXO_COMPONENT(SetImageFromStaticAssetBundle);
// This is the same C++ type as SetImageFromDynamicAssetBundle; only the name given to the macro
// differs.
PLEXO_COMPONENT(SetSpriteFromDynamicAssetBundle);
PLEXO_COMPONENT(SetSpriteFromStaticAssetBundle);
PLEXO_COMPONENT(SetVideoFromDynamicAssetBundle);
PLEXO_COMPONENT(SetVideoFromSceneAssetBundle);

}  // namespace
}  // namespace plexo::managers
