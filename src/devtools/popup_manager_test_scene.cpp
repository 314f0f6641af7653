// A scene for trying the popup manager without the rest of the game: scripts/play --scene PopupManagerTest
#include "app/popups/dynamic_game_object.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/startup/startup_sequence.h"
#include "app/texts/text_manager.h"
#include "engine/input/input.h"
#include "engine/packages/packages.h"
#include "engine/scene/installer.h"
#include "engine/ui/button.h"
#include "foundation/culture.h"
#include "foundation/errors/error_signals.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "platform/json/json_mapping.h"
#include "rewards/levelup/level_up_configuration.h"
#include "rewards/levelup/level_up_model.h"
#include "rewards/powerups/free_play.h"
#include "rewards/powerups/presentation/power_up_flows.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::devtools {
namespace {

using enum DynamicObjectType;

struct TranslationsFile {
    std::vector<Translation> translations;

    void Describe(JsonFields& fields) { fields("translations", translations); }
};

/// The user zone window asks the server for the player's profile, so it needs what start-up gives every request: the
/// endpoint list and a signed-in player. These are start-up's own steps, and a failing one opens start-up's popup.
class SignInAsStartUpWould final : public app::StartupSequence<app::StartupStep> {
public:
    Event<> OnSignedIn;
    Event<> OnFailed;

private:
    void Configure() override {
        using enum app::StartupStep;
        Run({{GetDeviceInfo}, {GetEndpoints}, {GetFacebookToken}, {LoginSelector}});
    }

    void EndedHandler() override { OnSignedIn.Fire(); }

    void ErrorHandler(const ResponseErrorVo& error) override {
        StartupSequence::ErrorHandler(error);
        OnFailed.Fire();
    }
};

/// Each button runs the trial of its name. The keys: A a free-play popup, B two level-ups, C the dispatch. The
/// level-up, free-play and user zone records give the templates and the sorting layers, as they do in the game.
class PopupMangerTest final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("buttons", _buttons); }

private:
    void Awake() override {
        LoadWhatStartUpWould();
        for (auto& [name, trial] : Trials()) _buttons->Find(name)->GetComponent<Button>()->OnClick.Add(this, trial);
        _input->OnText.Add(this, &PopupMangerTest::OnText);
        _closeNotice->Add(this, &PopupMangerTest::CloseNotice);
        _closeNickNotice->Add(this, &PopupMangerTest::CloseNotice);
    }

    void Start() override {
        _scenes->SetDataReady();
        // The free-play popup is in a package that is fetched, not shipped. Start-up would have begun fetching.
        if (!_downloads->HasFinishedDownloading()) _downloads->StartDownloading();
        if (_downloads->AreDependenciesDownloaded(ModuleType::PowerUps)) return Test3();
        _downloads->OnDependenciesReady.Add(this, [this](ModuleType module) {
            if (module == ModuleType::PowerUps && !std::exchange(_started, true)) Test3();
        });
        _downloads->DownloadDependencies(ModuleType::PowerUps);
    }

    void LoadWhatStartUpWould() {
        const LanguageType language = _culture->Language();
        // The user zone's portraits draw their small pictures from the bar's package.
        for (const ModuleType module : {ModuleType::SystemPopup, ModuleType::CommonApplication, ModuleType::LevelUp,
                                        ModuleType::GamificationBar}) {
            _bundles->LoadAssetBundlesToCommonPackage(module, language);
        }
        const auto file =
            FromJson<TranslationsFile>(Json::Parse(_packages->ReadText("Translations/Translations").value()));
        Texts texts;
        for (const Translation& entry : file.translations) texts[entry.id] = entry.GetTextByLanguage(language);
        _texts->Initialize(std::move(texts));
    }

    std::map<std::string, std::function<void()>> Trials() {
        const GeneralTwoButtonsPoco question{"HEY", "GAMES_CREDITS_OFF_02", "", "BUTTON_YES", "BUTTON_NO"};
        const GeneralTwoButtonsPoco noCredits{"GENERAL_BECAREFUL_TITLE", "GAMES_CREDITS_OFF_01", "GAMES_CREDITS_OFF_02",
                                              "CONFIRM_MESSAGE", "NO_THANKS_MESSAGE"};
        const auto system = [this](SystemPopupCreatorData popup) {
            return [=, this] { _openSystemPopup->Fire(popup); };
        };
        const auto notice = [this](SystemPopupCreatorData popup) {
            return [=, this] { _notice = _creator->Create(popup); };
        };
        const auto priorized = [this](std::string name, ModuleType module, Poco poco = {}) {
            return [=, this] { _insertPopup->Fire({name, module, Priorized, {}, poco}); };
        };
        // clang-format off
        return {
            {"Test1", [this] { FreePlay(); }},
            {"Test2", [this] { LevelUps(0, 5), _dispatch->Fire(); }},
            {"Test3", [this] { Test3(); }},
            {"Test4", [this] { FreePlay(), FreePlay(); }},
            {"Test5", [this] { AfterSignIn([this] { LevelUps(1000, 2), OpenWindow(), _dispatch->Fire(); }); }},
            {"Error", system(GeneralErrorPopup(*_popUps))},
            {"Packageless", [this] { _systemPopups->OpenGeneralErrorNoAssetBundles(); }},
            {"Icon", system({_popUps->disconnectionIconPrefabName})},
            {"Connection", system({_popUps->disconnectionErrorPopupName})},
            {"Retry", system({_popUps->retryPopupPrefabName})},
            {"Info", system({_popUps->popUpInfoPrefabName, InfoPopupPoco{_popUps->popupInfoTitleId, _popUps->popupInfoTextId}})},
            {"NewLogin", system({_popUps->popUpNewLoginPrefab, InfoPopupPoco{"", _texts->GetTextWithValues(_popUps->popUpNewLoginText, "Tablet 9")}})},
            {"Maintenance", system({_popUps->popUpMaintenancePrefab, GeneralNonButtonPoco{_popUps->popupManteinanceTitle, _popUps->popupManteinanceText}})},
            {"Update", system({_popUps->updateAppPopUp, GeneralOneButtonPoco{"UPDATE_NEEDED_TITLE", "UPDATE_NEEDED_TEXT", "BUTTON_OK"}})},
            {"Notice", system({_popUps->genericMessagePrefabName, GeneralMessagePopupPoco{"HEY", _popUps->notEnoughSpace, "BUTTON_OK"}})},
            {"Question", priorized(_popUps->popUpGeneralTwoButtons, ModuleType::SystemPopup, question)},
            {"NoCredits", priorized(_popUps->popUpNoCredits, ModuleType::SystemPopup, noCredits)},
            {"Referral", priorized("ReferralUserPopup", ModuleType::CommonApplication)},
            {"Waiting", priorized(_popUps->fullScreenCharging, ModuleType::CommonApplication)},
            {"Timeout", notice({_popUps->customTimeoutErrorPopup, _popUps->customTimeoutErrorTitle})},
            {"ShopNotReady", notice({_popUps->shopInitializingPopup, "SHOP_INITIALIZING_TEXT"})},
            {"ChangeNick", notice({_popUps->changeNickPopup, "Lucky7"})},
        };
        // clang-format on
    }

    void OnText(const std::string& typed) {
        if (typed == "a") FreePlay();
        if (typed == "b") LevelUps(1000, 2);
        if (typed == "c") _dispatch->Fire();
    }

    void CloseNotice() { _notice->Close(); }

    /// Only the trial that opens the user zone needs the server, so the scene signs in when it is first asked for,
    /// and runs it then. Asked for again meanwhile, it still runs once; after a failure, a new ask tries again.
    void AfterSignIn(std::function<void()> trial) {
        if (_signedIn) return trial();
        const bool signingIn = _afterSignIn != nullptr;
        _afterSignIn = std::move(trial);
        if (signingIn) return;
        _signIn = _container->Create<SignInAsStartUpWould>();
        _signIn->OnSignedIn.Add(this, [this] {
            _signedIn = true;
            std::exchange(_afterSignIn, nullptr)();
        });
        _signIn->OnFailed.Add(this, [this] { _afterSignIn = nullptr; });
        _signIn->Execute();
    }

    void Test3() {
        LevelUps(0, 3);
        FreePlay();
        FreePlay();
        LevelUps(1000, 2);
        _dispatch->Fire();
    }

    void LevelUps(int first, int count) {
        for (Long level = first; level < first + count; ++level) {
            _insertPopup->Fire({.prefabUrl = _levelUp->GetPopupConfiguration(PopupNames::LevelUp).prefabName,
                                .moduleType = ModuleType::LevelUp,
                                .dynamicType = Dispatchable,
                                .options = {.locked = false, .unloadUnusedAssetsOnDestroy = true},
                                .poco = rewards::LevelUpPopupPresentationPoco{level, level, level, level, true},
                                .sortingLayer = _levelUp->sortingLayer});
        }
    }
    void FreePlay() {
        _openPopup->Fire({.prefabUrl = _freePlay->GetPopupConfiguration(PopupNames::FreePlay).prefabName,
                          .moduleType = ModuleType::PowerUps,
                          .dynamicType = Priorized,
                          .options = {.locked = false, .unloadUnusedAssetsOnDestroy = true},
                          .poco = rewards::FreePlayPopUpPoco{.rarity = 1, .freeSpins = 5},
                          .sortingLayer = _freePlay->sortingLayer});
    }
    // The window's template is in the common package, where the game's own opening finds it.
    void OpenWindow() {
        const userzone::UserZoneWindowConfiguration& window = _userZone->GetWindowConfiguration();
        _openWindow->Fire({.prefabUrl = window.prefabName,
                           .moduleType = ModuleType::CommonApplication,
                           .dynamicType = Window,
                           .options = {.locked = true, .unloadUnusedAssetsOnDestroy = true},
                           .sortingLayer = static_cast<SortingLayer>(window.sortingLayer)});
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<Input> _input;
    Inject<Packages> _packages;
    Inject<Culture> _culture;
    Inject<IAssetBundleManager> _bundles;
    Inject<IScenesManager> _scenes;
    Inject<ITextManager> _texts;
    Inject<ISystemPopupModel> _systemPopups;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<IAbDownloadManager> _downloads;
    Inject<rewards::LevelUpConfiguration> _levelUp;
    Inject<rewards::PowerUpFreePlayPopUpConfiguration> _freePlay;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<InsertPopupAction> _insertPopup;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<DequeueApplicationPopupAction> _dispatch;
    Inject<OpenWindowAction> _openWindow;
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<CloseWindowOnCustomTimeoutErrorSignal> _closeNotice;
    Inject<lobby::TutorialGoToNextStepAndCloseCurrentAction> _closeNickNotice;
    Inject<Container> _container;
    Handle<Node> _buttons;
    Handle<DynamicGameObject> _notice;
    std::shared_ptr<SignInAsStartUpWould> _signIn;
    /// Waiting for the sign-in.
    std::function<void()> _afterSignIn;
    bool _signedIn = false;
    bool _started = false;
};
PLEXO_COMPONENT(PopupMangerTest);

/// A level-up popup closes as it would once the server had paid it.
class CloseRedeemedLevelUpController final {
public:
    void Execute() { _popups->ClosePopupDelay(); }

private:
    Inject<IApplicationDynamicObjectsModel> _popups;
};

/// The window actions are the project's, so they are not bound again here.
class PopupManagerTestInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindHandler<rewards::RedeemLevelUpAction, CloseRedeemedLevelUpController>();
    }
};
PLEXO_COMPONENT(PopupManagerTestInstaller);

}  // namespace
}  // namespace plexo::devtools
