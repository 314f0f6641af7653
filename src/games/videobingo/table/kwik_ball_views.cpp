// The wild ball: its announcement, and the big ball that stands for it while the player chooses its number.
#include "engine/graphics/image.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/animation_view.h"

namespace plexo::games::videobingo {

/// Lasts exactly as long as its sound.
class KwikBallFullScreenAnimationView final : public DynamicMono<AssetBundleSceneInfo> {
    void OnInitialize() override {
        // The sound is created first and played only once the end handler is attached, so its end
        // cannot be missed.
        _sound = _sounds->Create(_audio->kwikBallAnimation, SoundType::Fx, false);
        _sound->OnEnd.Add(this, &KwikBallFullScreenAnimationView::OnAudioEnded);
        _sound->Play();
    }

    void OnDispose() override {
        if (!_sound) return;
        // The handler goes before the sound is disposed of, so that a view on its way out cannot
        // report an ended announcement.
        _sound->OnEnd.RemoveAll(this);
        _sound->Dispose();
    }

    void OnAudioEnded() {
        GetNode().Destroy();
        _ended->Fire();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<KwikBallFullScreenAnimationEndedAction> _ended;
    SoundPtr _sound;
};
PLEXO_COMPONENT(KwikBallFullScreenAnimationView);

// Stands in the big ball's place with a looped sound that lasts as long as the view. It gives its
// entry sound when initialized and its exit sound only through Leave.
class KwikBallView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("background", _background); }

    void Leave() {
        // Played as a separate sound that the view does not keep, so disposing of the view ends
        // the loop and not this one.
        _sounds->PlayOnce(_audio->kwikBallOut);
        GetNode().Destroy();
    }

private:
    void OnInitialize() override {
        // Without a configured sprite the background keeps the image it has from the content.
        if (_balls->kwikBallBackgroundSprite) _background->SetSprite(_balls->kwikBallBackgroundSprite);
        _loop = _sounds->Create(_audio->kwikBallLoop, SoundType::Fx, false);
        _loop->Play(true);
        _sounds->PlayOnce(_audio->kwikBallIn);
    }

    void OnDispose() override {
        if (_loop) _loop->Dispose();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<VideoBingoBallsConfiguration> _balls;
    Handle<Image> _background;
    SoundPtr _loop;
};
PLEXO_COMPONENT(KwikBallView);

/// The big wild ball appears under its node.
class KwikBallMediator final : public Component {
    void OnInjected() override {
        // No handle is kept, because the announcement destroys its own node when its sound ends.
        _announced->Add(this, [this] { _announcements.Create(_prefabs->kwikBallFullScreenAnimation); });
        _started->Add(this, &KwikBallMediator::StartKwikBallInteraction);
        _stopped->Add(this, &KwikBallMediator::StopKwikBallInteraction);
    }

    void StartKwikBallInteraction() {
        // A start that comes while a ball is still there replaces it, so there are never two under
        // the node.
        Discard(_kwikBall);
        _kwikBall = _kwikBalls.Create(_prefabs->kwikBall, GetNode());
    }

    void StopKwikBallInteraction() {
        // The handle is emptied before the ball leaves, so a second stop finds nothing and does
        // not repeat the exit sound. A stop without a start does nothing.
        if (const Handle<KwikBallView> ball = std::exchange(_kwikBall, {})) ball->Leave();
    }

    FromSceneAssetBundles<KwikBallFullScreenAnimationView> _announcements;
    FromSceneAssetBundles<KwikBallView> _kwikBalls;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<ShowKwikBallFullScreenNotification> _announced;
    Inject<StartKwikBallInteractionNotification> _started;
    Inject<StopKwikBallInteractionNotification> _stopped;
    Handle<KwikBallView> _kwikBall;
};
PLEXO_COMPONENT(KwikBallMediator);

}  // namespace plexo::games::videobingo
