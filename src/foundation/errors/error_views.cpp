#include "app/popups/generic_popups.h"
#include "app/popups/message_popup.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "engine/ui/button.h"
#include "foundation/culture.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/scenes/task_manager.h"

namespace plexo::foundation {
namespace {

/// The player's close restarts the application. Being replaced by another popup does not.
class RestartPopupView : public MessagePopup {
    void OnClosePopup() override {
        ClosePopup();
        _tasks->ExecuteTaskInmediately(SignalContainer(_restart));
    }

    Inject<ITaskManager> _tasks;
    Inject<RestartAppAction> _restart;
};
PLEXO_COMPONENT(RestartPopupView);

class GeneralErrorPopUpView final : public RestartPopupView {
    void OnConstructed() override { Translate(_message, GetPoco<GeneralErrorPoco>().messageId); }
};
PLEXO_COMPONENT(GeneralErrorPopUpView);

class NewLoginPopupView final : public RestartPopupView {
    // It holds the name that the other device gave itself.
    void OnConstructed() override { _message->SetPlainText(GetPoco<InfoPopupPoco>().text); }
};
PLEXO_COMPONENT(NewLoginPopupView);

class RetryBundlesPopupView final : public MessagePopup {
    // Closed first: a retry that fails at once opens a popup of its own.
    void OnClosePopup() override {
        ClosePopup();
        _retry->Fire();
    }

    Inject<RetryAssetBundleDownloadAction> _retry;
};
PLEXO_COMPONENT(RetryBundlesPopupView);

/// For a failure before any package is open. It is always there, hidden, and carries its own texts.
class GeneralErrorPopupNoAssetBundles final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("popup", _popup);
        fields.Required("button", _button);
        fields.Required("labels", _labels);
    }

private:
    struct Label {
        Handle<Text> label;
        /// In the order of LanguageType.
        std::array<std::string, 3> texts;

        void Describe(Fields& fields) {
            fields.Required("label", label);
            fields.Required("texts", texts);
        }
    };

    void Awake() override {
        _open->Add(this, &GeneralErrorPopupNoAssetBundles::Show);
        _button->OnClick.Add(this, [this] { _restart->Fire(); });
    }

    void Show() {
        for (const auto& [label, texts] : _labels)
            label->SetText(texts.at(static_cast<std::size_t>(_culture->Language())));
        _popup->SetActive(true);
    }

    Inject<OpenGeneralErrorPopupNoAssetBundlesNotification> _open;
    Inject<RestartAppAction> _restart;
    Inject<Culture> _culture;
    Handle<Node> _popup;
    Handle<Button> _button;
    std::vector<Label> _labels;
};
PLEXO_COMPONENT(GeneralErrorPopupNoAssetBundles);

}  // namespace
}  // namespace plexo::foundation
