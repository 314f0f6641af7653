#pragma once

#include "engine/animation/tweens.h"
#include "foundation/zur_parser.h"
#include "managers/sound/sound.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/bar/gamification_bar_configuration.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::rewards {

/// The bar's credits and their count-up. A room's view refers to it as "GamificationBar/Credits".
class CreditsGameBarView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows an amount that need not be the model's, as a room's recount does.
    void SetText(Long credits);
    /// The amount shown, whole, however the text shortens it.
    Long Shown() const { return _shown; }
    /// Whether a count-up runs, on its way to an amount that it has not shown yet.
    bool IsCounting() const { return static_cast<bool>(_tween); }

private:
    void Awake() override;
    void OnDestroy() override;

    void Collect(Long from, Long to);
    void StopCollecting(Long credits);
    void Count(const CollectCreditsPoco& count);
    void StopCount();
    void EndCount();

    Inject<IUserModel> _user;
    Inject<GamificationBarConfiguration> _configuration;
    Inject<ZurParser> _zur;
    Inject<Tweens> _tweens;
    Inject<ISoundManagerForViews> _sounds;
    Inject<UpdateCreditsNotification> _updated;
    Inject<SetCreditsFromModelNotification> _setFromModel;
    Inject<UpdateCreditsAnimationNotification> _collected;
    Inject<StopCreditsAnimationNotification> _collectStopped;
    Inject<PlayCollectSoundNotification> _playCollectSound;
    Inject<CollectCreditsTweenNotification> _count;
    Inject<CollectCreditsTweenStopNotification> _stopCount;
    Inject<CollectCreditsTweenCompletedNotification> _countCompleted;
    Inject<GetCreditsFromUserModelAction> _getCredits;

    Handle<Text> _amount;
    Handle<Node> _collectAnimation;
    SoundPtr _collectSound;
    Tween _tween;
    bool _hasCounted = false;
    Long _shown = 0;
};

}  // namespace plexo::rewards
