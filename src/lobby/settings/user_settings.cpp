/*
 * Keeps the player's settings in memory, reads and writes them in local storage, and announces
 * changes to the rest of the program. Start-up takes two steps: the first reads what is stored,
 * gaps included, and ends with it as its result; the second fills the gaps, writes the whole back
 * and applies it. Later changes come through the save action as partial settings. In both paths
 * storage comes before the model, so after a failed write the model and the sounds stay as they
 * were.
 */
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/startup/steps.h"
#include "foundation/culture.h"
#include "foundation/global_constants.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/load_scenes_data.h"
#include "managers/sound/sound_settings.h"
#include "platform/base/enum_names.h"
#include "server/storage/local_storage.h"

namespace plexo::lobby {
namespace {

namespace Keys = GlobalConstants::PlayerPrefsKeys;

class UserSettingsModel final : public IUserSettingsModel {
public:
    LanguageType Language() const override { return _settings.language.value_or(LanguageType::en_US); }
    const UserSettings& Settings() const override { return _settings; }

    // The merged settings are in place before a signal goes out, so a listener that reads the
    // model back sees the new values. A change of {music off} over {fx on, music on} leaves {fx
    // on, music off}.
    void SetProperties(const UserSettings& settings) override {
        // Has to be taken before the merge, which overwrites it. A model without a language counts
        // as en_US here, so a first pt_BR fires the language notification and a first en_US does
        // not.
        const LanguageType previous = Language();
        _settings = settings.Over(_settings);
        // Numbers follow the chosen language even when it is the one the model starts with, which a device in
        // another language would otherwise go on writing them in.
        if (settings.language) _culture->Set(Language());
        if (Language() != previous) _languageChanged->Fire(Language());
        RefreshDefaultSettings();
    }

    void RefreshDefaultSettings() override { _updated->Fire(_settings); }

    bool SettingsOpened() const override { return _settingsOpened; }

    void SetSettingsOpened(bool opened) override {
        _settingsOpened = opened;
        _menuToggled->Fire(opened);
        _chooserCovered->Fire(opened);
    }

    void SetOpenButtonInteractable(bool interactable) override { _buttonInteractable->Fire(interactable); }

    // Showing fires on every call, hiding only after a show: the calls false, true, true, false,
    // false fire for the second, third and fourth.
    void SetTutorialEnabled(bool enabled) override {
        if (enabled || _tutorialEnabled) _showTutorial->Fire(enabled);
        _tutorialEnabled = enabled;
    }

    const std::optional<account::FacebookUserInfoPoco>& FacebookUserInfo() const override { return _facebookUser; }
    void SetFacebookUserInfo(std::optional<account::FacebookUserInfoPoco> user) override {
        _facebookUser = std::move(user);
    }

private:
    Inject<Culture> _culture;
    Inject<UserSettingsUpdatedNotification> _updated;
    Inject<LanguageSettingNotification> _languageChanged;
    Inject<SettingsPopupMenuNotification> _menuToggled;
    Inject<OnPauseGameChooserTutorialNotification> _chooserCovered;
    Inject<UserSettingsButtonInteractableNotification> _buttonInteractable;
    Inject<ShowSettingsTutorialNotification> _showTutorial;

    UserSettings _settings;
    std::optional<account::FacebookUserInfoPoco> _facebookUser;
    bool _settingsOpened = false;
    bool _tutorialEnabled = false;
};

class UserSettingsStorage final {
public:
    // A switch that was never stored stays without a value, which lets the next step tell "not
    // chosen yet" from "off".
    UserSettings Read() const {
        UserSettings settings;
        for (const auto& [key, setting] : kSwitches) settings.*setting = _bools.Get(key);
        // A name that is no language counts as none, so the default takes its place.
        if (const auto name = _strings.Get(Keys::kLanguage)) {
            // An empty name is settled as en_US here, whereas a missing one stays a gap and later
            // takes the device's language.
            settings.language = name->empty() ? LanguageType::en_US : ParseEnum<LanguageType>(*name, true);
        }
        return settings;
    }

    // Stores the fields that have a value and returns nothing on success. It stops at the first
    // error and undoes nothing: if music fails, fx stays stored, and notifications, privacy and
    // the language are not tried.
    StorageError Write(const UserSettings& settings) {
        for (const auto& [key, setting] : kSwitches) {
            const std::optional<bool>& value = settings.*setting;
            if (!value) continue;
            if (StorageError error = _bools.Set(key, *value)) return error;
        }
        return settings.language ? _strings.Set(Keys::kLanguage, EnumName(*settings.language)) : std::nullopt;
    }

private:
    // One table serves both Read and Write, so the two cannot disagree about a key. A new switch
    // needs a row here, a line in UserSettings::Over and a default in SetUserSettingsController.
    static constexpr std::pair<const char*, std::optional<bool> UserSettings::*> kSwitches[] = {
        {Keys::kFxEnabled, &UserSettings::fxEnabled},
        {Keys::kMusicEnabled, &UserSettings::musicEnabled},
        {Keys::kNotificationsEnabled, &UserSettings::notificationsEnabled},
        {Keys::kPrivacyEnabled, &UserSettings::privacyEnabled},
    };

    LocalStorageServiceOld<bool> _bools;
    LocalStorageServiceOld<std::string> _strings;
};

class GetUserSettingsController final : public SequentialController<> {
public:
    void Execute() override {
        _languagePopups->SetLanguagePopupOpen(false);
        EndedHandler(_storage.Read());
    }

private:
    Inject<ILanguagePopupsUserSettingsModel> _languagePopups;
    UserSettingsStorage _storage;
};

/// Completes what was read with the defaults, stores and applies it, and names the first change of scene.
class SetUserSettingsController final : public SequentialController<UserSettings> {
public:
    void Execute(const UserSettings& stored) override {
        // Stored values win and the defaults fill the gaps: a stored "music off" survives a
        // default of on. From here on each switch has a value, which the menu relies on when it
        // flips one.
        const UserSettings settings = stored.Over({.fxEnabled = DefaultSetting::kFxEnabled,
                                                   .musicEnabled = DefaultSetting::kMusicEnabled,
                                                   .notificationsEnabled = DefaultSetting::kNotificationsEnabled,
                                                   .privacyEnabled = DefaultSetting::kPrivacyEnabled,
                                                   .language = _culture->DeviceLanguage()});
        // Returning here skips the model, the mutes and EndedHandler, so start-up gets a failure
        // and no half-applied settings.
        if (const StorageError error = _storage.Write(settings)) return Fail({.message = *error});

        _model->SetProperties(settings);
        // Effects cover two sound types, so both are muted. A switch that is on calls nothing
        // here.
        if (settings.fxEnabled == false) {
            _sounds->Mute(SoundType::Fx);
            _sounds->Mute(SoundType::UnPausable);
        }
        if (settings.musicEnabled == false) _sounds->Mute(SoundType::Music);
        // The language is read back from the model, so this has to follow SetProperties.
        EndedHandler(LoadScenesData{.previousSceneName = SceneName::Splash,
                                    .transitionSceneName = SceneName::LoaderPlexo,
                                    .targetSceneName = SceneName::SlotsWorld,
                                    .language = _model->Language()});
    }

private:
    void Fail(const ResponseErrorVo& error) {
        _systemPopups->OpenGeneralErrorNoAssetBundles();
        _report->Fire(
            {ReportErrorExceptionTypes::kInitializeApplicationError,
             "INIT_APP: Error initializing the app, error during the set initial user settings: " + error.ToString()});
        ErrorHandler(error);
    }

    Inject<IUserSettingsModel> _model;
    Inject<Culture> _culture;
    Inject<ISoundManagerForController> _sounds;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<DoAnErrorReportSignal> _report;
    UserSettingsStorage _storage;
};

class SaveUserSettingsController final : public Object {
public:
    // `change` may hold a single field. Write skips the missing ones and the model keeps its own
    // values for them, but both sound signals go out whatever changed: a change of language alone
    // sends them switches without a value.
    void Execute(const UserSettings& change) {
        if (_storage.Write(change)) return;
        _setFx->Fire({change.fxEnabled, SoundType::Fx});
        _setMusic->Fire({change.musicEnabled, SoundType::Music});
        _model->SetProperties(change);
    }

private:
    Inject<IUserSettingsModel> _model;
    Inject<SetFxSoundStateAction> _setFx;
    Inject<SetMusicSoundStateAction> _setMusic;
    UserSettingsStorage _storage;
};

}  // namespace

void BindUserSettings(Container& container) {
    container.Bind<UserSettingsModel, IUserSettingsModel>();
    BindStep<GetUserSettingsController>(container, StartupStep::GetUserSettings);
    BindStep<SetUserSettingsController>(container, StartupStep::SetUserSettings);
    container.BindHandler<InitializeUserSettingsAction, GetUserSettingsController>();
    container.BindHandler<SaveSettingsAction, SaveUserSettingsController>();
}

}  // namespace plexo::lobby
