// The window, which is packed, and its content, which comes on demand.
#include "app/popups/dynamic_game_object.h"
#include "app/popups/window_to_window.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/methods.h"
#include "engine/ui/button.h"
#include "foundation/configuration.h"
#include "push/push_signals.h"
#include "userzone/presentation/editor_signals.h"
#include "userzone/presentation/user_zone_sounds.h"
#include "userzone/user_detail_signals.h"

namespace plexo::userzone {
namespace {

// The outer window, which stands on its own while the profile loads. It asks for the data when it
// is instantiated and creates the heavier content once the data arrives.
class UserZoneMediator final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        DynamicWindow::Describe(fields);
        fields.Required("animator", _animator);
        fields.Required("content", _contentTemplate);
        fields.Required("holder", _holder);
    }

private:
    void OnInstanciated() override {
        // Listening comes before the request, so an answer given while the action is still firing
        // is not missed.
        _dataArrived->Add(this, &UserZoneMediator::ChangeLoadingAnimation);
        _load->Fire(this);
    }

    void OnDeInstanciated() override {
        // Stops listening first, so that a profile arriving late cannot create content in a window
        // that is going away.
        _dataArrived->RemoveAll(this);
        // Without content there is nothing else to lift the block of the opening.
        _content ? _content->Close() : _enableUi->Fire();
    }

    void OnClosePopup() override {
        Log::Info("SendCloseUserZoneEventToUserZoneView");
        // While the data is loading there is no content to leave, so the request is only logged.
        // With content, the exit action is fired with closeUserZone set, and the window is not
        // closed here.
        if (!_content) return;
        _sounds.PlayButton();
        _exit->Fire({.closeUserZone = true});
    }

    void ChangeLoadingAnimation() {
        // The model sends this notification each time a whole profile is stored. Only the first
        // one may create content; a second would put another copy under the holder.
        if (_content) return;
        _sounds.PlayOpenSection();
        _animator->SetTrigger("DataLoaded");
        _content = _creator->Create({_contentTemplate, ModuleType::UserZone}, _holder);
    }

    UserZoneSounds _sounds;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<LoadUserZoneAction> _load;
    Inject<ChangeUserZoneLoadingAnimationNotification> _dataArrived;
    Inject<ShowExitWithoutClosePopUpAction> _exit;
    Inject<EnableUiAction> _enableUi;
    Handle<Animator> _animator;
    TemplateName _contentTemplate;
    Handle<Node> _holder;
    // Null until the data arrives. It decides whether a close request is acted on, whether a new
    // arrival is ignored, and who lifts the UI block at the end.
    Handle<DynamicGameObject> _content;
};
PLEXO_COMPONENT(UserZoneMediator);

/// Turns between the profile and the editor. The views below it follow the models by themselves.
class UserZoneContentMediator final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override { fields.Required("animator", _animator); }

    void Expose(Methods& methods) override {
        // The method is registered under this string, so renaming the C++ method does not change
        // the name that callers use.
        methods.Add("ShowUserZoneAnimationEnded", this, &UserZoneContentMediator::ShowUserZoneAnimationEnded);
    }

private:
    void OnConstructed() override {
        _editorShown->Add(this, &UserZoneContentMediator::ShowEditor);
        _editorHidden->Add(this, &UserZoneContentMediator::HideEditor);
        _saving->Add(this, &UserZoneContentMediator::Save);
        // The way to the shop may have left it open.
        _closeAvatarInfo->Fire();
        _sendAck->Fire(push::FastToString(push::MessageBrokerType::UserZone));
    }

    // The transition screen and the UI block stay until the show animation has ended, so the
    // player cannot press anything halfway through it. This is the counterpart of the window's own
    // EnableUi for the case without content.
    void ShowUserZoneAnimationEnded() {
        _closeTransitionScreen->Fire();
        _enableUi->Fire();
    }

    void ShowEditor() {
        _sounds.PlayOpenTabs();
        _isEditing = true;
        _animator->SetTrigger("ShowEditor");
    }

    void HideEditor() {
        _closeAvatarInfo->Fire();
        // The avatar info is closed on every hide, but the trigger is set only if the editor was
        // shown before. A second hide in a row therefore leaves the animator alone.
        if (std::exchange(_isEditing, false)) _animator->SetTrigger("HideEditor");
    }

    // Passes the model's save notification on as the action that saves, after closing the avatar
    // info.
    void Save() {
        _closeAvatarInfo->Fire();
        _saveOnServer->Fire();
    }

    UserZoneSounds _sounds;
    Inject<ShowUserZoneEditorNotification> _editorShown;
    Inject<HideUserZoneEditorNotification> _editorHidden;
    Inject<SaveUserZoneDefaultsOnServerNotification> _saving;
    Inject<CloseAvatarInfoVisibilityAction> _closeAvatarInfo;
    Inject<SetDefaultAvatarOnHideAvatarEditorAction> _saveOnServer;
    Inject<CloseTransitionScreenBetweenWindowsAction> _closeTransitionScreen;
    Inject<EnableUiAction> _enableUi;
    Inject<push::SendAckAction> _sendAck;
    Handle<Animator> _animator;
    bool _isEditing = false;
};
PLEXO_COMPONENT(UserZoneContentMediator);

}  // namespace
}  // namespace plexo::userzone
