// The two world scenes. Another feature joins them with an installer of its own on the scene's root.
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "engine/ui/button.h"
#include "lobby/lobby_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/worlds/world_configuration.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scene_signals.h"
#include "managers/sound/button_sound.h"
#include "push/push_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "social/social_signals.h"

namespace plexo::lobby {
namespace {

// Starts the slots world once its scene is loaded. It fires the first-scene action and not
// InitializeWorldAction, because the slots rooms are fetched by a step of that sequence.
class SlotsWorldView final : public Object, public IInitializable {
public:
    void Initialize() override {
        _sceneLoaded->Add(this, [this] { _initializeFirstScene->Fire(); });
        _referralUser->Add(this, [this] { _showReferralPopup->Fire(); });
    }

private:
    Inject<TargetSceneIsLoadedNotification> _sceneLoaded;
    Inject<InitializeFirstSceneDataAction> _initializeFirstScene;
    Inject<push::ReferralUserNotification> _referralUser;
    Inject<social::ShowReferralUserPopupAction> _showReferralPopup;
};

// Starts the video bingo world once its scene is loaded. No first-scene sequence runs here, so
// LoadData asks for the rooms, the credits, the bonus check and the pending messages itself, one
// signal after the other.
class VideoBingoWorldView final : public Object, public IInitializable {
public:
    void Initialize() override { _sceneLoaded->Add(this, &VideoBingoWorldView::LoadData); }

private:
    void LoadData() {
        _initializeWorld->Fire(GameTypeQueryString::vb);
        _refreshCredits->Fire();
        _checkBono4H->Fire();
        _getPendingMessages->Fire();
    }

    Inject<TargetSceneIsLoadedNotification> _sceneLoaded;
    Inject<InitializeWorldAction> _initializeWorld;
    Inject<RefreshUserCreditsAction> _refreshCredits;
    Inject<rewards::CheckIfAvaiableBono4HAction> _checkBono4H;
    Inject<push::GetPendingMessagesAction> _getPendingMessages;
};

// A button whose target world is set in the scene's data. A press only fires GoToWorldAction;
// closing the friends zone, turning off the buttons and loading the scene are left to
// GoToWorldController.
class GoToWorldButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("world", _world);
    }

private:
    void Start() override {
        _button->OnClick.Add(this, [this] {
            _pressSound.Play();
            _goToWorld->Fire(_world);
        });
    }
    // The sound is released together with the component that plays it.
    void OnDestroy() override { _pressSound.Dispose(); }

    Inject<GoToWorldAction> _goToWorld;
    ButtonSound _pressSound;
    Handle<Button> _button;
    // The value here is only a start: the field is required, so the scene's data replaces it.
    SceneName _world = SceneName::SlotsWorld;
};
PLEXO_COMPONENT(GoToWorldButton);

// Both worlds need the same bindings and differ only in their view, which is therefore the
// template's parameter.
template <class View>
class WorldBindingsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _worldConfiguration); }

    void InstallBindings(Container& container) override {
        // Describe must have read the configuration by now, since this is the value that the
        // world's objects get injected.
        container.BindValue(_worldConfiguration);
        container.Bind<View>();
        BindDownloadCancelling(container);
    }

private:
    WorldConfiguration _worldConfiguration;
};

using SlotsWorldBindingsInstaller = WorldBindingsInstaller<SlotsWorldView>;
using VideoBingoWorldBindingsInstaller = WorldBindingsInstaller<VideoBingoWorldView>;
PLEXO_COMPONENT(SlotsWorldBindingsInstaller);
PLEXO_COMPONENT(VideoBingoWorldBindingsInstaller);

}  // namespace
}  // namespace plexo::lobby
