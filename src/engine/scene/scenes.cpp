/*
 * Loads and unloads share one queue, and Advance, called in the loop's Scenes phase, works only on
 * the entry at its front. A load needs at least two calls: one finds its asset, a later one builds
 * its nodes below the inactive Waiting node. Once activation is allowed and the preparation is
 * done, the nodes move under the tree's root and are launched. The project is built on demand, and
 * its container is the parent of each scene's.
 */
#include "engine/scene/scenes.h"

#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/tree.h"

namespace plexo::engine {

Scenes::Scenes(Loop& loop, Tree& tree, AssetLibrary& assets) : _loop(loop), _tree(tree), _assets(assets) {
    loop.On(Phase::Scenes).Add(this, &Scenes::Advance);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
    const auto load = _queue.emplace_back(std::make_shared<SceneLoad>());
    load->_name = std::move(name);
    load->_mode = mode;
    return load;
}

std::shared_ptr<AsyncOperation> Scenes::Unload(std::string name) {
    // The mode stays unset, which is how Advance tells an unload from a load.
    const auto unload = _queue.emplace_back(std::make_shared<SceneLoad>());
    unload->_name = std::move(name);
    return unload;
}

Handle<Node> Scenes::Find(std::string_view name) const {
    // Handles in the list may have gone empty, hence the test. Of two scenes with the same name,
    // the one loaded first is found.
    const auto place =
        std::ranges::find_if(_loaded, [&](const Handle<Node>& root) { return root && root->Name() == name; });
    return place != _loaded.end() ? *place : nullptr;
}

Handle<Node> Scenes::Active() const {
    if (_active) return _active;
    const auto oldest = std::ranges::find_if(_loaded, [](const Handle<Node>& root) { return bool(root); });
    return oldest != _loaded.end() ? *oldest : nullptr;
}

void Scenes::SetActive(std::string_view name) {
    // An unknown name leaves the active scene as it was.
    if (const Handle<Node> root = Find(name)) _active = root;
}

Node& Scenes::Project() {
    if (_project) return *_project;

    Container& services = _tree.Root().GetContainer();
    _project = _tree.Root().CreateChild("Project");
    try {
        Container& container = TemplateBuilder::OpenContext(*_project, services);
        container.HoldSignals();
        for (const std::string& name : _assets.BuiltInNames(Template::kKind)) {
            if (!name.starts_with("Project/")) continue;
            Node& part = TemplateBuilder::Build(*_assets.FindBuiltIn<Template>(name), *_project);
            // The installers bind straight into the project's container, before the next part is
            // built. Launch later finds them injected, so it neither runs them again nor opens a
            // container for the part.
            TemplateBuilder::RunInstallers(part, services, container);
        }
    } catch (...) {
        _project->Destroy();
        throw;
    }
    // Stands outside the try block because Launch destroys the root itself when it fails.
    TemplateBuilder::Launch(*_project, services, {});
    return *_project;
}

void Scenes::DestroyProject() {
    DestroyScenes();
    if (_project) _project->Destroy();
    if (_waiting) _waiting->Destroy();
}

Node& Scenes::Waiting() {
    if (!_waiting) {
        _waiting = _tree.Root().CreateChild("Waiting");
        _waiting->SetActive(false);
    }
    return *_waiting;
}

void Scenes::DestroyScenes() {
    // The list is emptied before the first scene is destroyed, so whatever runs meanwhile finds no
    // scene in it.
    for (const Handle<Node>& root : std::exchange(_loaded, {})) {
        if (root) root->Destroy();
    }
}

void Scenes::Advance() {
    if (_queue.empty()) return;
    // A copy, so that the load outlives its removal from the queue.
    const std::shared_ptr<SceneLoad> load = _queue.front();
    std::optional<std::string> error;
    try {
        if (!load->_mode) {
            if (const Handle<Node> root = Find(load->_name)) {
                root->Destroy();
                _loop.Collect();
            } else {
                error = "The scene " + load->_name + " is not loaded";
            }
        } else if (!load->_scene) {
            load->_scene = _assets.Find<Scene>(load->_name);
            // Returning here keeps the load at the front, and the next call goes on to build it.
            if (load->_scene) return load->SetProgress(SceneLoad::kHeldProgress);
            error = "No open package holds the scene " + load->_name;
        } else {
            if (!load->_built) Prepare(*load);
            // A load that must wait is tried again on the next call, where `_built` keeps its
            // nodes from being made twice.
            if (!load->_allowActivation || !IsPrepared(*load)) return;
            Activate(*load);
        }
    } catch (...) {
        error = CurrentExceptionText();
        _loop.ReportCurrentException();
    }
    _queue.pop_front();
    load->_scene.reset();
    load->_preparing.clear();
    if (load->_root && error) load->_root->Destroy();
    load->Complete(std::move(error));
}

// Built while the scenes before it still show, in a frame of its own, so that what its first frame draws can be
// readied meanwhile.
void Scenes::Prepare(SceneLoad& load) {
    load._built = true;
    // Comes before Record, so that assets named by the project's own templates are not taken for
    // the scene's.
    Project();
    const auto preparation = std::make_shared<ScenePreparation>();
    preparation->named = _assets.Record([&] { load._root = TemplateBuilder::Build(*load._scene, Waiting()); });
    _loop.FireGuarded(OnPreparing, preparation);
    // Taken once the handlers have run: work added to the preparation later is not waited for.
    load._preparing = std::move(preparation->work);
}

bool Scenes::IsPrepared(SceneLoad& load) {
    std::erase_if(load._preparing, [](const auto& work) { return !work || work->IsDone(); });
    return load._preparing.empty();
}

void Scenes::Activate(const SceneLoad& load) {
    if (load._mode == LoadMode::Single) DestroyScenes();
    // Nothing is on the stack here, so the old scene can be gone, handlers and all, before the new one wakes.
    _loop.Collect();

    // Asked for again, since the project may have been destroyed while the load waited.
    Container& project = Project().GetContainer();
    // A restart meanwhile took the nodes made ahead along with it.
    Node& root = load._root ? *load._root : TemplateBuilder::Build(*load._scene, _tree.Root());
    root.SetParent(_tree.Root(), Keep::Local);
    root.SetName(load._name);
    std::erase_if(_loaded, [](const Handle<Node>& loaded) { return !loaded; });
    // Listed before Launch, so that components can find their scene by name as they wake.
    _loaded.emplace_back(root);
    if (load._mode == LoadMode::Single) _active = root;
    // Gives even a scene without installers a container of its own. Launch uses this one instead
    // of opening another.
    TemplateBuilder::OpenContext(root, project);
    TemplateBuilder::Launch(root, project, {});
    _loop.FireGuarded(OnLoaded, load._name);
}

}  // namespace plexo::engine
