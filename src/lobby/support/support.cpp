/*
 * Opens the support popup and, on its submit button, the support site with the player's encrypted
 * identity in the address. The popup only fires a signal and closes itself; one controller builds
 * the address from the language, the external addresses and the user, and another turns the
 * configured popup into an open request. The installer binds the configuration and both handlers,
 * so it has to run before either signal is of use.
 */
#include "app/configuration/deployment_settings.h"
#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_signals.h"
#include "engine/scene/installer.h"
#include "engine/ui/button.h"
#include "foundation/configuration.h"
#include "foundation/encryption.h"
#include "lobby/settings/settings_menu_configuration.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/support/support_signals.h"
#include "platform/text/strings.h"
#include "server/files/open_url_service.h"
#include "server/session/external_urls.h"
#include "userzone/user_detail_model.h"

namespace plexo::lobby {
namespace {

/// Content: "SupportConfiguration", bound by the support installer.
struct SupportConfiguration {
    PopupTable<PopupConfiguration> popups;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("popups", popups);
        fields.Required("sortingLayer", sortingLayer);
    }

    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const {
        return popups.Get<UserZoneException>(name, kDontExitOnPopupDictionary);
    }
};

class OpenSupportPopupController final : public Object {
public:
    void Execute() {
        // With no popup to open, the early return also leaves the language list and its
        // confirmation as they are.
        const PopupConfiguration* const popup = PopupOrLog(*_configuration, PopupNames::Support, "support popup");
        if (!popup) return;
        _openPopup->Fire({.prefabUrl = popup->prefabName,
                          .moduleType = ModuleType::Support,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kSupportPopup,
                          .sortingLayer = _configuration->sortingLayer});
        // The list and its confirmation have separate flags, so closing one does not close the
        // other.
        _languagePopups->SetLanguagePopupOpen(false);
        _languagePopups->SetLanguagePopupConfirmationOpen(false);
    }

private:
    Inject<SupportConfiguration> _configuration;
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<ILanguagePopupsUserSettingsModel> _languagePopups;
};

class SupportPopupSubmitController final : public Object {
public:
    void Execute() {
        // Without an address nothing is sent, and Site has already logged why. For a pt_BR player
        // the support_pt address is followed by "?var=", the identity and "/#zform".
        if (const std::optional<std::string> site = Site()) {
            _openUrl.Send({fmt::format("{}?var={}/#zform", *site, Identity())});
        }
    }

private:
    std::optional<std::string> Site() const {
        const LanguageType language = _settings->Language();
        try {
            // English serves every language other than pt_BR and es_ES, so a new language falls
            // back to it until it gets a branch here.
            return _urls->Get(language == LanguageType::pt_BR   ? UrlType::support_pt
                              : language == LanguageType::es_ES ? UrlType::support_es
                                                                : UrlType::support_en);
        } catch (const std::exception& error) {
            Log::Error("The support site has no address: {}", error.what());
            return std::nullopt;
        }
    }

    /// The site reads exactly this form, lower-case escapes included.
    std::string Identity() const {
        // User 42 with the nick Ana is encrypted as "42-Ana-android".
        std::string text = Encryption::EncryptForSupport(fmt::format("{}-{}-android", _user->UserId(), _user->Nick()),
                                                         _deployment->supportPassPhrase);
        // These signs have meanings of their own in an address; a plus in a query is commonly read
        // as a space. "a+b/c=" becomes "a%2bb%2fc%3d". No escape contains a sign that is replaced
        // after it, so nothing is escaped twice.
        for (const auto& [sign, escape] : {std::pair{"+", "%2b"}, {"/", "%2f"}, {"=", "%3d"}}) {
            text = ReplaceAll(text, sign, escape);
        }
        return text;
    }

    Inject<userzone::IUserDetailModel> _user;
    Inject<IUserSettingsModel> _settings;
    Inject<IExternalUrlsModel> _urls;
    Inject<DeploymentSettings> _deployment;
    OpenUrlService _openUrl;
};

class SupportPopupView final : public ColoredPopup {
public:
    void Describe(Fields& fields) override {
        ColoredPopup::Describe(fields);
        fields.Required("background", _background);
        fields.Required("submit", _submit);
    }

private:
    void OnConstructed() override {
        // The background closes the popup without a sound; submit asks for the site first and then
        // goes through OnClosePopup, which plays the sound before closing.
        _background->OnClick.Add(this, [this] { ClosePopup(); });
        _submit->OnClick.Add(this, [this] {
            _openSite->Fire();
            OnClosePopup();
        });
    }

    void OnClosePopup() override {
        _sound.Play();
        ClosePopup();
    }

    /// This popup is locked, so others may have been held back for it.
    void OnDestroy() override {
        // A popup can also be destroyed without having been closed, for instance along with its
        // scene; the held-back popups are let through only after a real close.
        if (IsClosed()) _showDelayed->Fire();
    }

    Inject<SupportPopupSubmitAction> _openSite;
    Inject<ShowDelayedPriorizedPopupAction> _showDelayed;
    SettingsButtonSound _sound;
    Handle<Button> _background;
    Handle<Button> _submit;
};
PLEXO_COMPONENT(SupportPopupView);

class SupportInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // OpenSupportPopupController injects this value, so the binding belongs with its handler.
        container.BindValue(_configuration);
        container.BindHandler<OpenSupportPopupAction, OpenSupportPopupController>();
        container.BindHandler<SupportPopupSubmitAction, SupportPopupSubmitController>();
    }

private:
    SupportConfiguration _configuration;
};
PLEXO_COMPONENT(SupportInstaller);

}  // namespace
}  // namespace plexo::lobby
