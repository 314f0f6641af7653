/*
 * Plays event shows one after another, in order of arrival and apart from the popup queues. The
 * manager model keeps the queue and fires a signal to create or remove a show; the instantiator
 * listens, builds the view and closes it. Whoever ends a show calls RemoveCurrentShow, which
 * starts the next one.
 */
#include <deque>

#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_bindings.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "managers/assetbundles/resources_manager.h"

namespace plexo::app {
namespace {

class EventShowManagerModel final : public Object, public IEventShowManagerModel {
public:
    void InsertShow(const ManagedDynamicObjectCreatorData& request) override {
        _queue.push_back(request);
        // Size 1 means the queue was empty, so the show starts at once. A second one makes it 2
        // and waits for RemoveCurrentShow.
        if (_queue.size() == 1) ShowHead();
    }

    void RemoveCurrentShow() override {
        _removeShow->Fire();
        // Popped after the signal, so a show inserted by a listener queues behind the old head and
        // is started below, not twice.
        if (!_queue.empty()) _queue.pop_front();
        if (!_queue.empty()) ShowHead();
    }

private:
    void ShowHead() {
        try {
            _createShow->Fire(_queue.front());
        } catch (...) {
            // Without this the failed show would stay at the head, and later ones would wait
            // behind it.
            RemoveCurrentShow();
            throw;
        }
    }

    Inject<CreateEventShowNotification> _createShow;
    Inject<RemoveEventShowNotification> _removeShow;
    /// Its head is the show on screen.
    std::deque<ManagedDynamicObjectCreatorData> _queue;
};

/// A show has no touch blocker behind it.
class EventShowDynamicInstantiator final : public Object, public IInitializable {
public:
    void Initialize() override {
        _createShow->Add(this, &EventShowDynamicInstantiator::CreateShow);
        _removeShow->Add(this, &EventShowDynamicInstantiator::RemoveShow);
    }

private:
    void CreateShow(const DynamicGameObjectCreatorData& request) { _view = _creator->Create(request); }

    void RemoveShow() {
        // The handle is emptied before closing, so a repeated removal finds no view and returns.
        const Handle<DynamicGameObject> view = std::exchange(_view, nullptr);
        if (!view) return;
        view->Close();
        if (view->Request().options.unloadUnusedAssetsOnDestroy)
            _resources->UnloadUnusedAssetsFromDynamicInstantiation();
    }

    Inject<IDynamicGameObjectCreator> _creator;
    Inject<IResourcesManager> _resources;
    Inject<CreateEventShowNotification> _createShow;
    Inject<RemoveEventShowNotification> _removeShow;
    Handle<DynamicGameObject> _view;
};

}  // namespace

void BindEventShows(Container& container) {
    container.Bind<EventShowManagerModel, IEventShowManagerModel>();
    container.Bind<EventShowDynamicInstantiator>();
}

}  // namespace plexo::app
