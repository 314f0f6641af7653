/*
 * Gives three link buttons one behaviour: a press fires the signal named by the class's template
 * argument, so another link needs just a class and its registration, and opening the page is left
 * to the signal's handler.
 */
#include "app/popups/legal_links.h"
#include "engine/ui/button.h"

namespace plexo::lobby {
namespace {

/// A button that asks for a web page.
template <class OpenAction>
class LinkButton : public Button {
    void Start() override {
        OnClick.Add(this, [this] { _open->Fire(); });
    }

    Inject<OpenAction> _open;
};

class Community final : public LinkButton<OpenCommunityAction> {};
PLEXO_COMPONENT(Community);

class TermsAndConditions final : public LinkButton<OpenTermsAndConditionsAction> {};
PLEXO_COMPONENT(TermsAndConditions);

class PrivacyPolicy final : public LinkButton<OpenPrivacyPolicyAction> {};
PLEXO_COMPONENT(PrivacyPolicy);

}  // namespace
}  // namespace plexo::lobby
