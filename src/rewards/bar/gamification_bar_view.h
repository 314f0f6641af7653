#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "foundation/signal_container.h"
#include "lobby/settings/settings_open_button_view.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/input/input_manager.h"
#include "push/push_signals.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/user_signals.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::rewards {

/// The strip at the top of the worlds and the rooms. It draws the player's picture, and decides nothing: each of its
/// buttons fires the action of another feature.
class GamificationBarView : public Component {
public:
    void Describe(Fields& fields) override;

    /// What a press on any button of the bar does: ends the counts, then fires the action.
    void Press(const SignalContainer& action);

protected:
    void Awake() override;

    template <class Action, class... Payload>
    void Wire(const Handle<Button>& button, Payload... payload) {
        if (!button) return;
        const SignalContainer action(Handle<Action>(GetContainer().Resolve<Action>()), payload...);
        button->OnClick.Add(this, [this, action] { Press(action); });
    }

private:
    virtual void FireButtonClickedAction(const SignalContainer& action) { action.Fire(); }

    void AddButtonListeners();
    void OnSettingsPressed();
    void SetNotificationHandlers();
    void ShowPicture(const userzone::CurrentAvatarImagePoco& picture);

    Inject<IAssetBundleManager> _packages;
    Inject<userzone::AvatarOnGamificationBarConfiguration> _pictures;
    Inject<InputManager> _input;
    Inject<StopCollectAnimationAction> _stopCollecting;
    Inject<lobby::OpenUserSettingsAction> _openSettings;
    Inject<PowerUpGamificationBarOnCloseAction> _closePowerUpHelp;
    Inject<userzone::GetCurrentAvatarImagePocoAction> _getPicture;
    Inject<userzone::CurrentAvatarImagePocoNotification> _pictureAnswered;
    Inject<userzone::RefreshAvatarValuesOnGameBarNotification> _pictureRefreshed;
    Inject<push::UserZoneChangeNotification> _userZoneChanged;
    Inject<CleanNotificationsNotification> _cleanNotifications;

    Handle<Image> _avatarImage;
    Handle<Image> _frameImage;
    Handle<Image> _levelImage;
    Handle<Node> _photoBadge;
    Handle<lobby::SettingsOpenButtonView> _settings;
    Handle<Button> _userPhotoButton;
    Handle<Button> _creditsButton;
    Handle<Button> _ticketsButton;
    Handle<Button> _inventoryButton;
    Handle<Button> _powerUpsButton;
};

}  // namespace plexo::rewards
