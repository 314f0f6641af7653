/*
 * Handles opening and closing the settings menu, hiding its tutorial, and the entry that leads to
 * the other kind of world. Opening sets the model's flag and pauses the game in the name of the
 * settings; closing clears the flag and resumes under the same name, so the two must stay paired.
 */
#include "foundation/global_constants.h"
#include "foundation/scenes_properties.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/worlds/world_chooser_buttons_model.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/storage/local_storage.h"

namespace plexo::lobby {
namespace {

class OpenUserSettingsController final : public Object {
public:
    void Execute() {
        using GlobalConstants::PlayerPrefsKeys::kSettingsTutorialSeen;

        _settings->SetSettingsOpened(true);
        _pause->Fire(PauseAgent::SETTINGS);

        // Read before it is written, so that the first opening gets true and later ones false. The
        // flag is stored at the opening, not at the tutorial's end: a menu closed early does not
        // bring the tutorial back.
        const bool firstTime = !_storage->GetBool(kSettingsTutorialSeen);
        _settings->SetTutorialEnabled(firstTime);
        if (firstTime) _storage->SetBool(kSettingsTutorialSeen, true);
    }

private:
    Inject<IUserSettingsModel> _settings;
    Inject<PauseGameAction> _pause;
    Inject<PlayerPrefStorageInteractor> _storage;
};

class CloseUserSettingsController final : public Object {
public:
    void Execute() {
        // An open language list takes the close for itself: the menu stays open and the game
        // paused, and closing the menu takes a second signal.
        if (_languagePopups->LanguagePopupOpen()) return _languagePopups->SetLanguagePopupOpen(false);
        _settings->SetSettingsOpened(false);
        _resume->Fire(PauseAgent::SETTINGS);
    }

private:
    Inject<IUserSettingsModel> _settings;
    Inject<ILanguagePopupsUserSettingsModel> _languagePopups;
    Inject<ResumeGameAction> _resume;
};

class HideSettingsTutorialController final : public Object {
public:
    void Execute() { _settings->SetTutorialEnabled(false); }

private:
    Inject<IUserSettingsModel> _settings;
};

class SettingsGoToWorldButtonController final : public Object {
public:
    void Execute() {
        const SceneType type = _properties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
        // Both the bingo world and a bingo game lead to the slots. A scene of any other type leads
        // to the bingo world, also one that has nothing to do with slots.
        const bool inBingo = type == SceneType::VideobingoWorld || type == SceneType::VideobingoGame;
        // All three buttons are switched off before the scene load is asked for.
        _buttons->SetSlots(false);
        _buttons->SetSettings(false);
        _buttons->SetVideoBingo(false);
        _loadScene->Fire(inBingo ? SceneName::SlotsWorld : SceneName::VideoBingoWorld);
    }

private:
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
    Inject<IWorldChooserButtonsModel> _buttons;
    Inject<LoadSceneAction> _loadScene;
};

}  // namespace

void BindSettingsMenu(Container& container) {
    container.BindHandler<OpenUserSettingsAction, OpenUserSettingsController>();
    container.BindHandler<CloseUserSettingsAction, CloseUserSettingsController>();
    container.BindHandler<HideSettingsTutorialAction, HideSettingsTutorialController>();
    container.BindHandler<SettingsGoToWorldButtonAction, SettingsGoToWorldButtonController>();
}

}  // namespace plexo::lobby
