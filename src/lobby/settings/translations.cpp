/*
 * Loads the two translation files and hands their texts to the text manager in the language the
 * settings model holds. A shared base builds the request and routes the outcome to two hooks, one
 * for a parsed file and one for a failure. The subclasses differ in what a failure costs: the main
 * file's step ends when its texts are in place, or fails, while the extra file's trouble is just
 * reported. The language is read when a file arrives, so the settings have to be applied before
 * then for the player's own language to count.
 */
#include "app/configuration/get_json_data_interactor.h"
#include "app/popups/popup_models.h"
#include "app/startup/steps.h"
#include "app/texts/text_manager.h"
#include "engine/packages/packages.h"
#include "foundation/exceptions.h"
#include "foundation/global_constants.h"
#include "lobby/settings/settings_bindings.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "platform/text/strings.h"

namespace plexo::lobby {
namespace {

/// Its entries are read as they stand, not as texts: a key or a text written as a number would pass for one.
struct TranslationsFile {
    Json translations;

    void Describe(JsonFields& fields) { fields("translations", translations); }

    /// One missing or mistyped text rejects the whole file, and so does an empty one where texts are wanted.
    Texts GetTexts(LanguageType language, bool mayBeEmpty) const {
        // A null list passes and counts as empty, so the caller's flag decides about it; an object
        // or a string in its place throws even where an empty list is allowed.
        if (!translations.IsArray() && !translations.IsNull())
            throw TextManagerException("The translations are no list");
        const Json::Array entries = translations.IsArray() ? translations.AsArray() : Json::Array();
        if (entries.empty() && !mayBeEmpty) throw TextManagerException("The file holds no translations");
        Texts texts;
        for (const Json& item : entries) {
            const Translation entry = Read(item);
            const std::string& text = entry.GetTextByLanguage(language);
            // Only the wanted language is checked, so an entry may lack one of the other texts and
            // still load.
            if (text.empty()) {
                throw TextManagerException(fmt::format("The key '{}' value does not exist or it is empty", entry.id));
            }
            // emplace leaves an existing key alone, so the first entry wins: "ok" as "Yes"
            // followed by "ok" as "Fine" keeps "Yes" and logs the second.
            if (!texts.emplace(entry.id, text).second) Log::Error("The '{}' its duplicated", entry.id);
        }
        return texts;
    }

private:
    static Translation Read(const Json& item) {
        // The id has to be present and a string, while a text may also be null or absent: {"id":
        // "ok", "en_US": "Yes"} passes, {"id": "ok", "en_US": 5} does not.
        const auto isText = [&item](std::string_view key) {
            const Json* const value = item.Find(key);
            return value ? value->IsString() || (value->IsNull() && key != "id") : key != "id";
        };
        // IsObject comes first so that Find runs on objects alone. The message takes at most 80
        // characters of the entry.
        if (!item.IsObject() || !std::ranges::all_of(std::array{"id", "en_US", "es_ES", "pt_BR"}, isText)) {
            throw TextManagerException(fmt::format("The entry {:.80} is not a key with its texts", item.Dump()));
        }
        return FromJson<Translation>(item);
    }
};

/// What the steps of the two files share.
class TranslationsController : public SequentialController<> {
protected:
    void Load(const JsonDataConfiguration& file) {
        // The resource server keeps the texts of each version of the content apart.
        const std::string version =
            _packages->ReadText(GlobalConstants::AssetBundles::kAssetBundleVersionFileName).value();
        JsonDataRequestVo request = ToRequest(file);
        // The version text may end in a line break, which would otherwise land inside the address.
        // With version "12", ".../Translations/main.json" becomes ".../Translations/12/main.json";
        // an address without that folder stays as it is.
        request.remoteUrl =
            ReplaceAll(request.remoteUrl, "/Translations/", fmt::format("/Translations/{}/", Trim(version, "\r\n")));
        _interactor.Call(this, request, &TranslationsController::OnLoaded, &TranslationsController::OnFailed,
                         &TranslationsController::OnFailed);
    }

    void Report(std::string message) {
        _report->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, std::move(message)});
    }

    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<IUserSettingsModel> _settings;
    Inject<ITextManager> _texts;

private:
    // The file is parsed by now but its entries are unchecked: GetTexts may still throw, so an
    // implementation has to catch TextManagerException.
    virtual void OnLoaded(const TranslationsFile& file) = 0;
    virtual void OnFailed(const ResponseErrorVo& error) = 0;

    Inject<Packages> _packages;
    Inject<DoAnErrorReportSignal> _report;
    GetJsonDataInteractor<TranslationsFile, TranslationsFile, std::identity{}> _interactor;
};

/// The main file, which start-up cannot do without.
class LoadTranslationsController final : public TranslationsController {
public:
    void Execute() override { Load(_configuration->translations); }

private:
    void OnLoaded(const TranslationsFile& file) override {
        try {
            // GetTexts finishes before Initialize is entered, so a rejected file leaves the text
            // manager untouched.
            _texts->Initialize(file.GetTexts(_settings->Language(), false));
        } catch (const TextManagerException& exception) {
            const std::string message = fmt::format("(TRANSLATIONS) Error: Couldn't get text {}", exception.what());
            Report(message);
            // An unusable file ends like one that never arrived, with the popup and a failed step.
            // The return keeps EndedHandler from running after ErrorHandler.
            return OnFailed({.message = message});
        }
        EndedHandler();
    }

    void OnFailed(const ResponseErrorVo& error) override {
        _systemPopups->OpenGeneralErrorNoAssetBundles();
        Report("INIT_APP: (TRANSLATIONS) Error initializing the app, error loading translations: " + error.ToString());
        ErrorHandler(error);
    }

    Inject<ISystemPopupModel> _systemPopups;
};

/// The extra file, merged over the main one while start-up goes on.
class GetTranslationsController final : public TranslationsController {
public:
    void Execute() override {
        // Ending the step before the request is made lets start-up go on without waiting, and it
        // is why neither hook below calls EndedHandler or ErrorHandler.
        EndedHandler();
        Load(_configuration->translationsExtra);
    }

private:
    void OnLoaded(const TranslationsFile& file) override {
        try {
            _texts->MergeTranslations(file.GetTexts(_settings->Language(), true));
        } catch (const TextManagerException& exception) {
            Report(fmt::format("(TRANSLATIONS) INIT_APP: Error initializing the app, error merging translations: {}",
                               exception.what()));
        }
    }

    void OnFailed(const ResponseErrorVo& error) override {
        Report("(TRANSLATIONS) INIT_APP: Error initializing the app, error loading extra translations: " +
               error.ToString());
    }
};

}  // namespace

void BindTranslations(Container& container) {
    BindStep<LoadTranslationsController>(container, StartupStep::LoadTranslations);
    BindStep<GetTranslationsController>(container, StartupStep::GetTranslations);
    container.BindHandler<GetTranslationsAction, GetTranslationsController>();
}

}  // namespace plexo::lobby
