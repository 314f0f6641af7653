/*
 * Fills the chute's slots with drawn balls and paces the draw. An extraction notification shows
 * its ball, then starts a timed routine that ends by firing the request for the next one, so the
 * loop runs on only while notifications keep answering. Restored balls are laid out without a
 * sound or a request. The near count arrives by its own notification and stretches the wait. A
 * separate component creates the chute from its prefab on start.
 */
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/ball_view.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::games::videobingo {

/// The chute of the base balls, and the clock of the draw: the round draws a ball only when the chute asks for one.
class CanalMediator final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("smallBalls", _smallBalls); }

private:
    void OnInitialize() override {
        _extracted->Add(this, &CanalMediator::OnUpdatedBallsExtraction);
        _restored->Add(this, &CanalMediator::OnRestoredBalls);
        _reset->Add(this, &CanalMediator::PrepareBallsForExtraction);
        _nearsUpdated->Add(this, [this](Int nears) { _nears = nears; });
    }

    void OnUpdatedBallsExtraction(Int number, Int index) {
        if (ShowSmallBall(number, index)) _sounds->PlayOnce(_audio->extractBall);
        // Only one request may be pending: a ball that comes early replaces the running wait
        // instead of adding a second request. The interval is worked out here, so a later change
        // of the near count affects the next wait, not this one.
        _pacing.Stop();
        _pacing = _routines->StartCoroutine(this, ExtractNextBall(Interval()));
    }

    void OnRestoredBalls(const std::vector<Int>& balls) {
        PrepareBallsForExtraction();
        for (Int index = 0; index < std::ssize(balls); ++index) {
            // A negative number marks a slot to leave empty: {12, -1, 40} fills slots 0 and 2.
            if (balls[index] >= 0) ShowSmallBall(balls[index], index);
        }
    }

    void PrepareBallsForExtraction() {
        for (const Handle<SmallBallView>& ball : _smallBalls) ball->ShowBall(false);
    }

    /// A ball that cannot be shown must not stop the draw.
    bool ShowSmallBall(Int number, Int index) {
        // at() throws for an index outside the chute, a negative one included, so a bad slot ends
        // in the log and the caller goes on.
        try {
            SmallBallView& ball = *_smallBalls.at(index);
            ball.SetBall(number);
            ball.ShowBall(true);
            return true;
        } catch (const std::exception& error) {
            Log::Error("Index: {} number {} error {}", index, number, error.what());
            return false;
        }
    }

    /// Each near win slows the draw by one step, for as many steps as there are sounds for them.
    Float Interval() const {
        // With four sounds the limit is 3: no near wins give the plain interval, 2 give three
        // times as much, and 7 are clamped to 3 and give four times.
        const Int slowest = static_cast<Int>(_audio->markNears.size()) - 1;
        return _general->extractionInterval * static_cast<Float>(std::clamp(_nears, 0, slowest) + 1);
    }

    Routine ExtractNextBall(Float seconds) {
        co_await Wait::Seconds(seconds);
        _extractNext->Fire();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<UpdatedBallsExtractionNotification> _extracted;
    Inject<RestoredBaseBallsExtractionNotification> _restored;
    Inject<ResetBallsForNextExtractionNotification> _reset;
    Inject<UpdatedBallExtractionIntervalNotification> _nearsUpdated;
    Inject<ExtractNextBallAction> _extractNext;
    std::vector<Handle<SmallBallView>> _smallBalls;
    RoutineHandle _pacing;
    Int _nears = 0;
};
PLEXO_COMPONENT(CanalMediator);

class CanalInstantiator final : public Component {
    void Start() override { _factory.Create(_prefabs->canal, GetNode()); }

    FromSceneAssetBundles<CanalMediator> _factory;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
};
PLEXO_COMPONENT(CanalInstantiator);

}  // namespace plexo::games::videobingo
