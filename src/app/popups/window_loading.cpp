/*
 * Connects a window's animator and its package downloads with the rest of the game through
 * signals. An animator state announces that it was entered, which ends the sequence step waiting
 * for it, and a component on the window shows a notice on a timeout and takes it away again.
 */
#include "app/popups/window_loading.h"

#include "app/popups/dynamic_game_object.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_configuration.h"
#include "engine/animation/animator.h"
#include "foundation/errors/error_signals.h"
#include "managers/assetbundles/ab_download_manager.h"

namespace plexo::app {
namespace {

class ShowAnimationEndedBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { _animationEnded->Fire(); }

    Inject<ShowAnimationEndedSignal> _animationEnded;
};
PLEXO_COMPONENT(ShowAnimationEndedBehaviour);

class WindowTimeoutNotice final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("module", _module); }

private:
    void Awake() override {
        _timedOut->Add(this, &WindowTimeoutNotice::Show);
        _downloads->OnDependenciesReady.Add(this, [this](ModuleType module) {
            // Other modules finish downloading too, and must not take this window's notice away.
            if (module == _module) Remove();
        });
    }

    void OnDestroy() override { Remove(); }

    void Show() {
        // A repeated timeout keeps the notice that is already up.
        if (_notice) return;
        _notice = _creator->Create(
            ErrorSlotPopup(*_popUps, _popUps->customTimeoutErrorPopup, _popUps->customTimeoutErrorTitle));
    }

    void Remove() {
        if (_notice) _notice->Close();
    }

    Inject<PopUpConfiguration> _popUps;
    Inject<OpenCustomWindowTimeoutErrorSignal> _timedOut;
    Inject<IAbDownloadManager> _downloads;
    Inject<IDynamicGameObjectCreator> _creator;
    ModuleType _module = ModuleType::None;
    Handle<DynamicGameObject> _notice;
};
PLEXO_COMPONENT(WindowTimeoutNotice);

}  // namespace

void WaitForAnimationEndedSequentialController::Execute() {
    // Executing again before the animation has ended must not leave two listeners, which would end
    // the step twice.
    _animationEnded->RemoveAll(this);
    _animationEnded->Add(this, [this] {
        _animationEnded->RemoveAll(this);
        EndedHandler();
    });
}

}  // namespace plexo::app
