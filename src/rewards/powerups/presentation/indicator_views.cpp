// The active power-up in the gamification bar: its icon, its countdown and its help bubble.
#include "app/popups/dynamic_game_object.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/exceptions.h"
#include "foundation/scenes_properties.h"
#include "foundation/show_remaining_time.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/powerups/power_up_item_view.h"
#include "rewards/powerups/presentation/power_up_flows.h"

namespace plexo::rewards {
namespace {

using PowerUpEnums::Scope;

/// Where the player is, as far as a power-up cares.
class Whereabouts final {
public:
    bool IsAtSlots() const { return Type() == SceneType::SlotsWorld || Type() == SceneType::SlotsGame; }

    // A common power-up suits every scene, and the main scene suits every scope. Otherwise the
    // scope must match the scene's game: one for slots fails in a video bingo room. A scope that
    // is neither common nor slots is treated as video bingo's.
    bool Suits(Scope scope) const {
        if (scope == Scope::common || Type() == SceneType::Main) return true;
        return scope == Scope::slots ? IsAtSlots()
                                     : Type() == SceneType::VideobingoWorld || Type() == SceneType::VideobingoGame;
    }

    Color SceneColor() const { return _properties->GetColorFromScene(_scenes->GetCurrentScene()); }

private:
    SceneType Type() const { return _properties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type; }

    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _properties;
};

/// Empties in real time, also behind a window that has paused the room.
class PowerUpIconView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("fill", _fill);
        fields.Required("shine", _shine);
    }

    void Construct(const PowerUpResponseVo& powerUp) {
        // An expiry that has already passed gives 0, not a negative time, so both the fill and the
        // tween's length stay at or above zero.
        const float left = std::max(0.0f, static_cast<float>(powerUp.expiresTimeInSeconds - _clock->RealTime()));
        // The part of the whole duration that is left: 150 seconds of 600 start the fill at 0.25.
        // A duration of 0 gives an empty icon instead of a division by zero.
        const float share = powerUp.durationInSeconds > 0 ? left / powerUp.durationInSeconds : 0;
        _fill->SetFillAmount(share);
        // The tween lasts exactly the time left and runs linearly, so the fill stays in proportion
        // to it without further updates. It must be unscaled because the time left was measured on
        // the real clock.
        _tweens->Value(this, share, 0, left, [this](float amount) { _fill->SetFillAmount(amount); })
            .SetEase(Ease::Linear)
            .SetUnscaled();
        _shine->SetColor(_here.SceneColor());
    }

    // Swings between the present scale and 1.1 times that, half a second each way. Nothing here
    // stops it: the alert lasts as long as the icon, which the bar destroys when it draws anew.
    void EnableAlert() {
        _tweens->Scale(this, GetNode(), GetNode().Scale() * 1.1f, 0.5f)
            .SetLoops(Tween::kForever, Tween::LoopType::Yoyo)
            .SetUnscaled();
    }

private:
    Inject<Clock> _clock;
    Inject<Tweens> _tweens;
    Whereabouts _here;
    Handle<Image> _fill;
    Handle<Image> _shine;
};
PLEXO_COMPONENT(PowerUpIconView);

class GamificationBarHelpPowerUpView final : public DynamicGameObject {
public:
    void Describe(Fields& fields) override {
        fields.Required("item", _item);
        fields.Required("valid", _valid);
        fields.Required("invalid", _invalid);
        fields.Required("onlyInSlots", _multiLanguageInvalidSlotsId);
        fields.Required("onlyInVideoBingo", _multiLanguageInvalidVBId);
    }

private:
    void OnConstructed() override {
        const auto& powerUp = GetPoco<PowerUpResponseVo>();
        const bool isValid = _here.Suits(powerUp.scope);
        _item->Show(powerUp);
        _valid->SetActive(isValid);
        _invalid->GetNode().SetActive(!isValid);
        // Chosen by the place, not by the scope: at the slots a power-up that does not suit is the
        // video bingo's, so the text says where it does work. The text is set for a valid power-up
        // too, but its node is then hidden.
        _invalid->SetText(
            _texts->GetText(_here.IsAtSlots() ? _multiLanguageInvalidVBId : _multiLanguageInvalidSlotsId));
    }

    Inject<ITextManager> _texts;
    Whereabouts _here;
    Handle<PowerUpItemView> _item;
    Handle<Node> _valid;
    Handle<Text> _invalid;
    TextId _multiLanguageInvalidSlotsId;
    TextId _multiLanguageInvalidVBId;
};
PLEXO_COMPONENT(GamificationBarHelpPowerUpView);

// Shows one power-up at a time. An activation leads to Show; the end of the countdown and a logout
// both lead to Remove, which brings back the generic picture. The help bubble opens and closes by
// notifications of its own.
class GamificationPowerUpView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("generic", _genericImage);
        fields.Required("iconPlace", _iconPlace);
        fields.Required("timer", _timer);
        fields.Required("timerText", _timerText);
        fields.Required("notAllowed", _notAllowed);
        fields.Required("help", _helpPowerupPrefab);
        fields.Required("helpSortingLayer", _helpPowerupSortingLayer);
    }

private:
    void Awake() override {
        // Kept from the template, since the alert overwrites the colour and Draw has to put it
        // back for the next power-up.
        _timerColor = _timerText->GetColor();
        _activated->Add(this, &GamificationPowerUpView::Show);
        _endsOnLogout->Add(this, &GamificationPowerUpView::Remove);
        _openHelp->Add(this, &GamificationPowerUpView::OpenHelp);
        _closeHelp->Add(this, &GamificationPowerUpView::CloseHelp);
        // The icon is missing when the power-up does not suit the scene, so the timer can turn to
        // the alert's colour without one.
        _countdown.OnAlertHandler.Add(this, [this] {
            _timerText->SetColor(_configuration->alertColor);
            if (_icon) _icon->EnableAlert();
        });
        // A countdown that runs out is reported to marketing before the view is cleared. The
        // logout goes straight to Remove and sends no such report.
        _countdown.OnEndedHandler.Add(this, [this] {
            _reportEnd->Fire();
            Remove();
        });
    }

    // The countdown's handlers capture this view, so it must not run on after the view is gone.
    void OnDestroy() override { _countdown.Stop(); }

    void Show(const PowerUpResponseVo& powerUp) {
        // Comes before the countdown is configured, because it resets the timer's colour: done
        // afterwards, it could wipe out an alert that the new countdown had already raised.
        Draw(powerUp);
        _countdown.Configure(_timerText, powerUp.expiresTimeInSeconds, powerUp.alertTimeInSeconds,
                             ShowRemainingTime::Mode::MinutesAndSeconds);
    }

    // The countdown stops first, so that it cannot write over the dashes. The end is announced
    // last, when the view already holds no power-up.
    void Remove() {
        _countdown.Stop();
        CloseHelp();
        Draw(std::nullopt);
        _timerText->SetText("-- : --");
        _ended->Fire();
    }

    // Redraws everything from the given power-up, or from none. One that does not suit the scene
    // keeps its timer and gets the mark for not allowed, but has no icon: a slots power-up in a
    // video bingo room looks like that.
    void Draw(const std::optional<PowerUpResponseVo>& powerUp) {
        _powerUp = powerUp;
        if (_icon) _icon->GetNode().Destroy();
        const bool isValid = powerUp && _here.Suits(powerUp->scope);
        _timerText->SetColor(_timerColor);
        _timer->SetActive(powerUp.has_value());
        _genericImage->SetActive(!powerUp);
        _notAllowed->SetActive(powerUp && !isValid);
        if (isValid) _icon = CreateIcon(*powerUp);
    }

    Handle<PowerUpIconView> CreateIcon(const PowerUpResponseVo& powerUp) {
        const std::string& name = _configuration->GetGamificationIconName(powerUp.type);
        const auto icon = _packages->GetAssetFromCommonAssetBundle<Template>(AssetBundleTypes::WithoutVariant,
                                                                             ModuleType::GamificationBar, name);
        if (!icon) throw PresentationLayerException(name + " don't exist on AB");
        return Instantiate<PowerUpIconView>(GetContainer(), *icon, _iconPlace.Peek(), powerUp);
    }

    void OpenHelp() {
        // Does nothing when a bubble is open, when no power-up is active or when the package that
        // holds the bubble's template is not downloaded. It does not start a download.
        if (_help || !_powerUp || !_downloads->AreDependenciesDownloaded(ModuleType::PowerUps)) return;
        _help = _creator->Create(
            SystemPopupCreatorData(_helpPowerupPrefab, *_powerUp, ModuleType::PowerUps, _helpPowerupSortingLayer),
            GetNode());
        _button->SetActive(false);
    }

    // Remove calls this whether or not a bubble is open, so the button that OpenHelp hid comes
    // back in either case.
    void CloseHelp() {
        if (_help) _help->Close();
        _button->SetActive(true);
    }

    Inject<PowerUpsConfiguration> _configuration;
    Inject<IAssetBundleManager> _packages;
    Inject<IAbDownloadManager> _downloads;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<ActivePowerUpNotification> _activated;
    Inject<PowerUpEndsOnLogoutNotification> _endsOnLogout;
    Inject<OpenPowerUpGamificationHelpNotification> _openHelp;
    Inject<ClosePowerUpGamificationNotification> _closeHelp;
    Inject<PowerUpEndedAction> _ended;
    Inject<marketing::SendPowerUpEndedEventAction> _reportEnd;
    Whereabouts _here;
    ShowRemainingTime _countdown;

    Handle<Node> _button;
    Handle<Node> _genericImage;
    Handle<Node> _iconPlace;
    Handle<Node> _timer;
    Handle<Text> _timerText;
    Handle<Node> _notAllowed;
    TemplateName _helpPowerupPrefab;
    SortingLayer _helpPowerupSortingLayer = SortingLayer::Hud;

    Color _timerColor;
    // Kept after the drawing because the help bubble may be asked for at any later moment. Empty
    // means that no power-up is active.
    std::optional<PowerUpResponseVo> _powerUp;
    Handle<PowerUpIconView> _icon;
    Handle<DynamicGameObject> _help;
};
PLEXO_COMPONENT(GamificationPowerUpView);

}  // namespace
}  // namespace plexo::rewards
