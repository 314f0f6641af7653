/*
 * Draws the player's level and the fill of the experience bar from the profiles that the user
 * model's signals carry. Awake subscribes first and then draws what the model already holds. After
 * that a signal either sets the fill at once or runs a tween towards it. Both ways share one
 * tween, which is killed before a new amount is set, and both write the same amount to the
 * standard and the double line.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/bar/gamification_bar_configuration.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::rewards {

/// The level and the experience bar.
class GamificationBarUserProfileView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("level", _level);
        fields.Required("levelLine", _levelLine);
        fields.Required("doubleXpLevelLine", _doubleXpLevelLine);
        fields.Required("standard", _standard);
        fields.Required("doubleXp", _doubleXp);
        fields.Required("animator", _animator);
    }

private:
    using Self = GamificationBarUserProfileView;

    void Awake() override {
        _values->Add(this, &Self::Show);
        _refreshed->Add(this, &Self::Refill);
        _experienceWon->Add(this, &Self::AnimateExperience);
        _levelledUp->Add(this, &Self::AnimateLevelUp);
        _doubleXpShown->Add(this, [this] { SetDoubleXp(true); });
        _doubleXpHidden->Add(this, [this] { SetDoubleXp(false); });
        _powerUpEndedOnLogout->Add(this, [this] { SetDoubleXp(false); });

        // A bar may wake after the model got its values and would then hear no signal for them.
        // Without a level there is nothing to draw yet, and the first signal fills the bar.
        if (_user->Level() != IUserModel::kValueNotInitialized) {
            Show({_user->Xps(), _user->XpsToNextLevel(), _user->Level()});
        }
    }

    void Show(const DirEvaUserProfilePoco& profile) {
        ShowLevel(profile.level);
        Refill(profile);
    }

    void Refill(const DirEvaUserProfilePoco& profile) {
        // A tween left running would write over the amount set on the next line.
        _fill.Kill();
        SetFill(profile.GetNormalizedXp(_doubleXpActive));
    }

    void AnimateExperience(const DirEvaUserProfilePoco& profile) {
        // Starts from the fill on show, even in the middle of a tween, so the bar does not jump.
        Animate(profile, _levelLine->FillAmount());
        _animator->SetTrigger("IncreaseInLevel");
    }

    void AnimateLevelUp(const DirEvaUserProfilePoco& profile) {
        // The new level's bar fills from empty, whatever the old level had reached.
        Animate(profile, 0);
        _animator->SetTrigger("LevelUp");
        _sounds->PlayOnce(_configuration->levelUpExperiencenBarClip);
    }

    void Animate(const DirEvaUserProfilePoco& profile, float from) {
        ShowLevel(profile.level);
        const float to = profile.GetNormalizedXp(_doubleXpActive);
        // The time grows with the distance: if a whole fill takes 2 seconds, going from 0.25 to
        // 0.75 takes 1. When the end lies below the start the product is negative, and the minimum
        // applies.
        const float seconds = std::max((to - from) * _configuration->experienceAnimationPlayingTime,
                                       _configuration->minExperienceAnimationPlayingTime);
        _fill.Kill();
        _fill = _tweens->Value(this, from, to, seconds, [this](float amount) { SetFill(amount); });
    }

    void SetDoubleXp(bool active) {
        // Set before the action fires, since Refill and Animate reckon the normalized amount with
        // this flag, and an answer may come while the action is still firing.
        _doubleXpActive = active;
        _doubleXp->SetActive(active);
        _standard->SetActive(!active);
        _getNormalizedXps->Fire();
    }

    void ShowLevel(Long level) const {
        // An unknown level leaves the text empty, so that the marker value is never shown as a
        // number.
        if (level == IUserModel::kValueNotInitialized) return _level->SetText("");
        _zur->SetFormattedText(*_level, level, _zur->Types().common.gamificationBar.userLevel);
    }

    void SetFill(float amount) const {
        _levelLine->SetFillAmount(amount);
        _doubleXpLevelLine->SetFillAmount(amount);
    }

    Inject<IUserModel> _user;
    Inject<GamificationBarConfiguration> _configuration;
    Inject<ZurParser> _zur;
    Inject<Tweens> _tweens;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ExperienceViewValuesNotification> _values;
    Inject<UpdateNormalizedXpsNotification> _refreshed;
    Inject<AnimateExperienceNotification> _experienceWon;
    Inject<AnimateLevelUpExperienceBlinkNotification> _levelledUp;
    Inject<ShowXpPowerUpAnimatorNotification> _doubleXpShown;
    Inject<HideXpPowerUpAnimatorNotification> _doubleXpHidden;
    Inject<PowerUpEndsOnLogoutNotification> _powerUpEndedOnLogout;
    Inject<GetNormalizedXpsAction> _getNormalizedXps;

    Handle<Text> _level;
    Handle<Image> _levelLine;
    Handle<Image> _doubleXpLevelLine;
    Handle<Node> _standard;
    Handle<Node> _doubleXp;
    Handle<Animator> _animator;
    Tween _fill;
    bool _doubleXpActive = false;
};
PLEXO_COMPONENT(GamificationBarUserProfileView);

}  // namespace plexo::rewards
