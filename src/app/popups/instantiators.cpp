// From the models' notifications to views on screen, and back.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_bindings.h"
#include "app/popups/popup_signals.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/template.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/resources_manager.h"

namespace plexo::app {
namespace {

// Builds a view from a request: finds its template in the asset bundles, instantiates it below the
// given parent and applies the requested sorting layer. It keeps no record of the view; the
// instantiators below do that.
class DynamicGameObjectCreator final : public Object, public IDynamicGameObjectCreator {
public:
    Handle<DynamicGameObject> Create(const DynamicGameObjectCreatorData& request, const Handle<Node>& parent) override {
        constexpr AssetBundleTypes kPlain = AssetBundleTypes::WithoutVariant;
        // Without a module the template comes from the current scene's bundle, otherwise from that
        // module's common bundle. A request such as {"Wifi"}, whose module defaults to
        // SystemPopup, takes the second way.
        const Asset<Template> source =
            request.moduleType == ModuleType::None
                ? _packages->GetAssetFromSceneAssetBundle<Template>(kPlain, request.prefabUrl)
                : _packages->GetAssetFromCommonAssetBundle<Template>(kPlain, request.moduleType, request.prefabUrl);
        if (!source) throw PresentationLayerException("can't load prefab " + request.prefabUrl + " from Assetbundles");

        // The first star opens the optional and the second the handle, so a container that is
        // given must not be null.
        Container& container = request.container ? **request.container : *_container;
        Handle<DynamicGameObject> view = Instantiate<DynamicGameObject>(container, *source, parent.Get(), request);
        if (request.sortingLayer) {
            if (const Handle<Canvas> canvas = view->GetNode().GetComponentInChildren<Canvas>())
                canvas->SetSortingLayer(*request.sortingLayer);
        }
        return view;
    }

private:
    Inject<IAssetBundleManager> _packages;
    Inject<Container> _container;
};

/// Keeps the one view of its kind below its node, with a touch blocker just behind it.
class DynamicObjectInstantiatorBase : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("blocker", _blocker); }

protected:
    // The order matters: remove the old view, take a number, announce, build, then store. If
    // Create throws, neither _view nor the blocker has been touched.
    void InstantiateDynamicObject(const DynamicGameObjectCreatorData& request) {
        if (_view) {
            Log::Error(
                "WindowInstantiator Error: InstantiatePopup window has been called and there is still a window "
                "present.Current prefab opened {}  Prefab pending to be instantiated: {}",
                _view->GetNode().Name(), request.ToString());
            if (ReplacesTheHeldView()) DeinstantiateDynamicObject();
        }
        // Taken after the removal above, which counts as a change too and would otherwise make the
        // new view look outdated. For example, this open sets 1; a close that arrives during
        // Create makes it 2, and the finished view is closed instead of stored.
        const int change = ++_changes;
        _opens->Fire();
        const Handle<DynamicGameObject> view = _creator->Create(request, GetNode());
        // It was closed or replaced while it was being built.
        if (change != _changes) return view->Close();

        _view = view;
        if (const Handle<Canvas> canvas = view->GetNode().GetComponentInChildren<Canvas>()) {
            Sort(*canvas);
            // Repeated although Create has already set it, because Sort may just have replaced the
            // layer.
            if (request.sortingLayer) canvas->SetSortingLayer(*request.sortingLayer);
            // Copied only once the canvas has its final sorting. Layer and order are equal, so the
            // distance alone puts the blocker behind: a canvas at 5 gets its blocker at 6.
            _blocker->SetSortingLayer(canvas->GetSortingLayer());
            _blocker->SetSortingOrder(canvas->SortingOrder());
            _blocker->SetPlaneDistance(canvas->PlaneDistance() + 1);
        }
        _blocker->GetNode().SetActive(true);
    }

    // With no view held this logs an error, yet still hides the blocker and fires the closing
    // signal. The count goes up first, so that a build in progress notices the close.
    void DeinstantiateDynamicObject() {
        ++_changes;
        if (!_view) Log::Error("WindowInstantiator Error: Deintantiate window is called and there isnt any window");
        _blocker->GetNode().SetActive(false);
        // Empties _view before closing, so code that runs during Close finds no view held.
        if (const Handle<DynamicGameObject> view = std::exchange(_view, nullptr)) {
            view->Close();
            if (view->Request().options.unloadUnusedAssetsOnDestroy) {
                _resources->UnloadUnusedAssetsFromDynamicInstantiation();
            }
        }
        _closes->Fire();
    }

private:
    /// As a rule the template says where its view is drawn.
    virtual void Sort(Canvas&) const {}
    /// Whether a build that finds a view still held removes it first, rather than leave it to whoever built it.
    virtual bool ReplacesTheHeldView() const { return false; }

    Inject<IDynamicGameObjectCreator> _creator;
    Inject<IResourcesManager> _resources;
    Inject<ADynamicObjectOpensAction> _opens;
    Inject<ADynamicObjectClosesAction> _closes;
    Handle<Canvas> _blocker;
    Handle<DynamicGameObject> _view;
    int _changes = 0;
};

// Connects one pair of notifications to the base; the payload of Open becomes the request to
// build.
template <class Open, class Close>
class Instantiator : public DynamicObjectInstantiatorBase {
protected:
    void Awake() override {
        _open->Add(this, &Instantiator::InstantiateDynamicObject);
        _close->Add(this, &Instantiator::DeinstantiateDynamicObject);
    }

    Inject<Open> _open;
    Inject<Close> _close;
};

using ApplicationPopupInstantiator = Instantiator<OpenApplicationPopupNotification, CloseApplicationPopupNotification>;
PLEXO_COMPONENT(ApplicationPopupInstantiator);

class SystemPopupInstantiator final : public Instantiator<OpenSystemPopupNotification, CloseSystemPopupNotification> {
    static constexpr int kAboveUiBlocker = 10;

    // A second open therefore logs the error, removes the old view and fires its closing signal
    // before the new one is announced.
    bool ReplacesTheHeldView() const override { return true; }

    // The UI blocker is up during all of start-up, which is when most of these appear.
    void Sort(Canvas& canvas) const override {
        // Only a default: a layer in the request overrides it afterwards, while the order set
        // below stays.
        canvas.SetSortingLayer(SortingLayer::System);
        canvas.SetSortingOrder(kAboveUiBlocker);
    }
};
PLEXO_COMPONENT(SystemPopupInstantiator);

class DynamicWindowInstantiator final : public Instantiator<OpenWindowNotification, CloseWindowNotification> {
    void Awake() override {
        // Without this call the override would hide the base's Awake, and windows would neither
        // open nor close.
        Instantiator::Awake();
        _close->Add(this, [this] { _showDelayedPopups->Fire(); });
    }

    Inject<ShowDelayedPriorizedPopupAction> _showDelayedPopups;
};
PLEXO_COMPONENT(DynamicWindowInstantiator);

}  // namespace

// The creator's class is local to this file, so other code reaches it through this binding, as the
// instantiators do by injecting the interface.
void BindViewCreator(Container& container) {
    container.Bind<DynamicGameObjectCreator, IDynamicGameObjectCreator>();
}

}  // namespace plexo::app
