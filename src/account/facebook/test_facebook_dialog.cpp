/*
 * Stands in for the platform's login screen by letting someone pick a test user, cancel or fail.
 * On waking it replaces the test platform's users with those described in the scene and ties each
 * button to one answer. From then on it polls the platform each frame and shows the dialog while a
 * login waits for an answer.
 */
#include "app/configuration/deployment_settings.h"
#include "engine/ui/button.h"
#include "platform/facebook/test_facebook.h"

namespace plexo::account {
namespace {

/// The login dialog of the desktop's Facebook, which has no screen of its own. With any other it never shows.
class TestFacebookDialog final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("dialog", _dialog);
        fields.Required("users", _users);
        fields.Required("cancel", _cancel);
        fields.Required("fail", _fail);
    }

private:
    struct Choice {
        TestFacebook::User user;
        /// On the resource server.
        std::string picture;
        Handle<Button> button;

        void Describe(Fields& fields) {
            fields.Required("id", user.id);
            fields.Required("firstName", user.firstName);
            fields.Required("lastName", user.lastName);
            fields.Required("picture", picture);
            fields.Required("button", button);
        }
    };

    void Awake() override {
        // With another platform the cast gives null, and the component is disabled so that Update
        // does not use the pointer.
        _facebook = dynamic_cast<TestFacebook*>(&*_platform);
        if (!_facebook) return SetEnabled(false);
        // The platform may already hold users from an earlier dialog; without this they would be
        // listed twice.
        _facebook->Users().clear();
        for (Choice& choice : _users) {
            choice.user.pictureUrl = _application->resourcesUrl + "/" + choice.picture;
            _facebook->Users().push_back(choice.user);
            // The id is captured by value, so the handler does not depend on the loop's reference.
            choice.button->OnClick.Add(this, [this, id = choice.user.id] { _facebook->Accept(id); });
        }
        _cancel->OnClick.Add(this, [this] { _facebook->Cancel(); });
        _fail->OnClick.Add(this, [this] { _facebook->Fail(); });
    }

    void Update() override { _dialog->SetActive(_facebook->IsAsking()); }

    Inject<IFacebook> _platform;
    Inject<InitializeApplicationConfiguration> _application;
    TestFacebook* _facebook = nullptr;
    Handle<Node> _dialog;
    std::vector<Choice> _users;
    Handle<Button> _cancel;
    Handle<Button> _fail;
};
PLEXO_COMPONENT(TestFacebookDialog);

}  // namespace
}  // namespace plexo::account
