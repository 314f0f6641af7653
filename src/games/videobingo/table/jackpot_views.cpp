/*
 * Shows the room's jackpots one at a time and keeps their values fresh. Initialization builds a
 * view for each jackpot that has a look, shows the first and starts a routine that asks for one
 * jackpot's value every few seconds. The answer updates the matching view and brings it to the
 * front, so the display turns with the answers, not with the requests. A forced update changes a
 * value without changing which view is on show.
 */
#include "engine/text/text.h"
#include "foundation/exceptions.h"
#include "foundation/view_factory.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/table/slide.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::games::videobingo {

class JackpotInGameView final : public DynamicMono<JackpotAssetBundleInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

    /// Only a rise is counted; anything else jumps.
    void ForceUpdateCurrentJackpot(const JackpotViewValue& jackpot) {
        // A count still running would go on writing its own values over the new one.
        _count.Kill();
        if (!jackpot.hasAnimation || jackpot.valueToShow <= _current) return Show(jackpot.valueToShow);
        // Each step goes through Show, which stores the value, so a new rise starts from what is
        // on screen. Counting from 1000 to 1600, the text reads 1300 halfway; if 1900 arrives
        // then, the next count runs from 1300 to 1900 and again takes the full three seconds.
        _count = _tweens->Count(this, _current, jackpot.valueToShow, kCountSeconds, [this](Long value) { Show(value); })
                     .SetEase(Ease::Linear)
                     .SetUnscaled();
    }

private:
    static constexpr float kCountSeconds = 3;

    void Show(Long value) {
        _current = value;
        _zur->SetFormattedText(*_text, value, _zur->Types().videoBingo.game.jackpotInView);
    }

    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Handle<Text> _text;
    Tween _count;
    Long _current = 0;
};
PLEXO_COMPONENT(JackpotInGameView);

/// Asks for the room's jackpots in turn, and shows the one that was answered last.
class JackpotInGameMediator final : public PaytableDodgingView {
    static constexpr double kFetchSeconds = 5;

    void OnInjected() override {
        _initialized->Add(this, &JackpotInGameMediator::OnInitializeJackpots);
        _updated->Add(this, &JackpotInGameMediator::OnNewJackpotData);
        _forced->Add(this, &JackpotInGameMediator::UpdateJackpot);
    }

    void OnInitializeJackpots(const std::vector<JackpotViewValue>& jackpots) {
        // The routine indexes _views by turn, so it must be stopped before the list is emptied.
        _fetching.Stop();
        for (const Handle<JackpotInGameView>& view : std::exchange(_views, {})) view->GetNode().Destroy();

        for (const JackpotViewValue& jackpot : jackpots) {
            // A jackpot that the room has no look for is left out, and the others are shown.
            const JackpotAssetBundleInfo* look = nullptr;
            try {
                look = &_prefabs->GetJackpotConfiguration(jackpot.jackpotId);
            } catch (const PresentationLayerException& error) {
                Log::Error("{}", error.what());
                continue;
            }
            _views.push_back(_factory.Create(*look, GetNode()));
            _views.back()->ForceUpdateCurrentJackpot(jackpot);
        }
        // With no views there is nothing to ask for, and the routine's remainder by the list's
        // size would divide by zero.
        if (_views.empty()) return;
        ShowOnly(_views.front());
        _fetching = _routines->StartCoroutine(this, FetchJackpots());
    }

    void OnNewJackpotData(const JackpotViewValue& jackpot) {
        // An unknown id gives an empty handle. Passing that on would hide every view, so the one
        // on show is left as it is.
        if (const Handle<JackpotInGameView> view = UpdateJackpot(jackpot)) ShowOnly(view);
    }

    Handle<JackpotInGameView> UpdateJackpot(const JackpotViewValue& jackpot) {
        for (const Handle<JackpotInGameView>& view : _views) {
            // Views are matched by id and the first match wins, so ids need to be unique for each
            // view to get its updates.
            if (view->Configuration().id != jackpot.jackpotId) continue;
            view->ForceUpdateCurrentJackpot(jackpot);
            return view;
        }
        Log::Error("JackpotInGameView is not initialized for {} jackpot id", jackpot.jackpotId);
        return {};
    }

    void ShowOnly(const Handle<JackpotInGameView>& shown) {
        for (const Handle<JackpotInGameView>& view : _views) view->GetNode().SetActive(view == shown);
    }

    /// The first is on show already, so it begins with the second.
    Routine FetchJackpots() {
        // With three views the turns 1, 2, 3, 4 ask for views 1, 2, 0, 1. With one view every turn
        // asks for that one. The loop has no end of its own and runs until it is stopped.
        for (std::size_t turn = 1;; ++turn) {
            co_await Wait::RealSeconds(kFetchSeconds);
            // Does not wait for the answer: if none comes, the current view stays and the next
            // turn asks for the next jackpot.
            _getJackpotValue->Fire(_views[turn % _views.size()]->Configuration().id);
        }
    }

    FromSceneAssetBundles<JackpotInGameView> _factory;
    Inject<ICoroutineManager> _routines;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<InitializeJackpotsNotification> _initialized;
    Inject<UpdatedJackpotValueNotification> _updated;
    Inject<ForceUpdateJackpotValueNotification> _forced;
    Inject<GetJackpotValueAction> _getJackpotValue;
    std::vector<Handle<JackpotInGameView>> _views;
    RoutineHandle _fetching;
};
PLEXO_COMPONENT(JackpotInGameMediator);

/// Is shown while a jackpot can still be won.
class JackpotMarkView final : public Component {
    void OnInjected() override {
        _visibilityUpdated->Add(this, [this](Bool visible) { GetNode().SetActive(visible); });
    }

    Inject<UpdatedJackpotMarkVisibilityNotification> _visibilityUpdated;
};
PLEXO_COMPONENT(JackpotMarkView);

}  // namespace plexo::games::videobingo
