#pragma once

#include <deque>

#include "engine/core/async_operation.h"
#include "engine/scene/template.h"

namespace plexo::engine {

class Loop;

/// A template that is loaded by name, with a container of its own below the project's.
class Scene : public Template {
public:
    static constexpr std::string_view kKind = "scene";
    using Template::Template;
};

enum class LoadMode { Single, Additive };

/// A scene that has been built and waits to be shown. Whoever readies something for it first adds the work to wait
/// for.
struct ScenePreparation {
    /// Every asset that the scene's content named.
    std::vector<NamedAsset> named;
    std::vector<std::shared_ptr<AsyncOperation>> work;
};

class SceneLoad final : public AsyncOperation {
public:
    /// Where Progress stays, exactly, while activation is held.
    static constexpr float kHeldProgress = 0.9f;

    /// A held load also holds the loads and unloads queued behind it.
    void SetAllowActivation(bool allow) { _allowActivation = allow; }

private:
    friend class Scenes;

    std::string _name;
    /// Nothing for an unload.
    std::optional<LoadMode> _mode;
    Asset<Scene> _scene;
    bool _allowActivation = true;
    bool _built = false;
    /// Its nodes, made ahead and not yet injected or awake.
    Handle<Node> _root;
    std::vector<std::shared_ptr<AsyncOperation>> _preparing;
};

/// The project and the scenes loaded below it.
///
/// The project is every built-in template whose name starts with "Project/", in order of name: their installers share
/// one container and their nodes survive scene loads. It is built when a scene first needs it.
class Scenes final : public Object {
public:
    Scenes(Loop& loop, Tree& tree, AssetLibrary& assets);

    /// Loads and unloads run in order, from the next frame. One that fails completes with an error.
    ///
    /// A load finds its scene in one frame and builds it in the next, under the scenes that show. It is woken and shown
    /// once its activation is allowed and what OnPreparing started is done; the scenes that it replaces go then.
    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> Unload(std::string name);
    /// A scene has been built, and waits to be woken and shown.
    Event<std::shared_ptr<ScenePreparation>> OnPreparing;
    /// A scene has been built, injected and woken.
    Event<std::string> OnLoaded;

    /// The root of a loaded scene; empty for any other.
    Handle<Node> Find(std::string_view name) const;
    /// The scene last loaded alone or made active, else the oldest; empty when none is loaded.
    Handle<Node> Active() const;
    void SetActive(std::string_view name);

    /// Put a node here for it to survive scene loads.
    Node& Project();
    /// Destroys the project and every scene. The next scene to load builds a new project.
    void DestroyProject();

private:
    void Advance();
    void Prepare(SceneLoad& load);
    static bool IsPrepared(SceneLoad& load);
    void Activate(const SceneLoad& load);
    /// Where scenes wait to be shown: never active.
    Node& Waiting();
    void DestroyScenes();

    Loop& _loop;
    Tree& _tree;
    AssetLibrary& _assets;
    Handle<Node> _project;
    Handle<Node> _waiting;
    Handle<Node> _active;
    std::vector<Handle<Node>> _loaded;
    std::deque<std::shared_ptr<SceneLoad>> _queue;
};

}  // namespace plexo::engine
