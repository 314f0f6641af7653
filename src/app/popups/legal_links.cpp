/*
 * Binds each link action to a handler that picks a page for the player's language, looks up its
 * address and passes it to the opener. The pages are fixed per action at compile time, but the
 * language is read on each Execute, so a changed setting counts from the next click. The button
 * component fires the terms action through the task manager instead of calling a handler.
 */
#include "app/popups/legal_links.h"

#include "app/popups/popup_bindings.h"
#include "engine/ui/button.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/task_manager.h"
#include "platform/device/url_opener.h"
#include "server/session/external_urls.h"

namespace plexo::app {
namespace {

// Pages left out fall back to the English one: with community alone, all three languages open the
// same page.
template <UrlType kEnglish, UrlType kSpanish = kEnglish, UrlType kPortuguese = kEnglish>
class OpenPageController final {
public:
    void Execute() { _opener->Open(_urls->Get(Page())); }

private:
    UrlType Page() const {
        const LanguageType language = _settings->Language();
        // The match is exact: a language other than es_ES and pt_BR gets the English page.
        if (language == LanguageType::es_ES) return kSpanish;
        return language == LanguageType::pt_BR ? kPortuguese : kEnglish;
    }

    Inject<IExternalUrlsModel> _urls;
    Inject<IUrlOpener> _opener;
    Inject<lobby::IUserSettingsModel> _settings;
};

class TermsAndConditionsView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("button", _button); }

private:
    void Awake() override {
        _button->OnClick.Add(this, [this] { _tasks->ExecuteTaskInmediately(SignalContainer(_openTerms)); });
    }

    Inject<ITaskManager> _tasks;
    Inject<OpenTermsAndConditionsAction> _openTerms;
    Handle<Button> _button;
};
PLEXO_COMPONENT(TermsAndConditionsView);

}  // namespace

void BindLegalLinks(Container& container) {
    using enum UrlType;
    container.BindHandler<OpenTermsAndConditionsAction, OpenPageController<terms_en, terms_es, terms_pt>>();
    container.BindHandler<OpenPrivacyPolicyAction,
                          OpenPageController<privacy_policy_en, privacy_policy_es, privacy_policy_pt>>();
    container.BindHandler<OpenCommunityAction, OpenPageController<community>>();
}

}  // namespace plexo::app
