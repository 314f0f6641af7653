/*
 * Connects the game list to the rest of the lobby. Awake loads the game data and finds the world
 * from the target scene; each list of games received is then laid out and given to the scroll
 * manager. Taps lead to the event popup, the unlock popup or the game itself. An unlock notice is
 * carried into the cells already in the list.
 */
#include "events/presentation/event_signals.h"
#include "foundation/exceptions.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "lobby/chooser/game_chooser_scroll_manager.h"
#include "lobby/launch/launch_signals.h"
#include "lobby/worlds/room_list.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/task_manager.h"
#include "managers/sound/sound.h"

namespace plexo::lobby {
namespace {

/// Fills a world's list, answers the taps on it and plays the world's music.
class GameChooserMediator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("list", _list); }

private:
    void Awake() override {
        // Show reads the data and the world, so both are set before any signal is listened to.
        _games = LoadGameServerData(*_packages);
        if (!_games)
            throw AssetBundleException(fmt::format("{} could not be founded in AB", kGameServerDataConfigurationName));
        _world = WorldOf(_scenes->GetTargetScene());
        _music = _sounds->Create(_configuration->music.Get(), SoundType::Music, false);

        _listReceived->Add(this, &GameChooserMediator::Show);
        _unlocked->Add(this, &GameChooserMediator::OnGameUnlocked);
        _transitionEnded->Add(this, &GameChooserMediator::PlayMusic);
        _list->OnCellClickedHandler.Add(this, &GameChooserMediator::OnCellClicked);
    }

    void OnDestroy() override {
        // Awake may have thrown before the music was created.
        if (_music) _music->Dispose();
    }

    void PlayMusic() {
        _music->Play(true);
        // If the list is hidden when the transition ends, its music is left started but paused.
        if (!GetNode().IsActiveInHierarchy()) _music->Pause();
    }

    void Show(GameChooserViewValue value) {
        using enum GameChooserButtonType;
        DynamicScrollManager::Templates templates{{PrefabIdOf(Game), _configuration->gameItemConfig},
                                                  {PrefabIdOf(Separator), _configuration->separatorItemConfig},
                                                  {PrefabIdOf(Skylune), _configuration->eventItemConfig}};
        if (_configuration->promotionItemConfig) {
            templates[PrefabIdOf(Promo)] = *_configuration->promotionItemConfig;
        } else {
            // No template means no cell can be made for the promotions, so the layout must leave
            // them out. The value is a copy, which makes this change local.
            value.promotionsActive = false;
        }
        GameChooserLayout layout = LayOutGameChooser(value, _world, *_games);
        _list->Configure(std::move(templates), std::move(layout.cells), layout.jumpIndex);
    }

    void OnCellClicked(const Handle<DynamicScrollRowCell>& cell) {
        const GameChooserItemPoco* const game = cell->GetData()->GetPoco<GameChooserItemPoco>();
        // Separators, promotions and event rows carry no game of this type, and taps on them end
        // here.
        if (!game) return;
        // Comes before the lock check: a locked game with an event opens the event popup, whose
        // data includes the lock and the price.
        if (game->hasEvent) return _showEventInfo->Fire(EventButtonOf(*game));
        if (game->isLocked) return _openUnlockPopup->Fire({game->roomName});
        _tasks->ExecuteTaskInmediately(SignalContainer(_loadGame, LoadGamePoco{game->gameScene, game->loaderScene}));
    }

    void OnGameUnlocked(const std::string& roomName) {
        // The index counts cells of every kind, because UnlockGame takes a place in the list.
        // After an event row and a separator, the first tile is 2.
        for (int index = 0; const CellItem& item : _list->GetItems()) {
            if (const auto* game = item->GetPoco<GameChooserItemPoco>()) {
                if (game->roomName == roomName) _list->UnlockGame(index);
            } else if (auto* event = item->GetPoco<GameChooserOutstandingEventsPoco>()) {
                for (auto& eventGame : event->games) {
                    // Changed in the payload itself, so that a row filled from it later has the
                    // game unlocked. The search goes on after a match, as the same game can also
                    // have a tile.
                    if (eventGame.item.roomName == roomName) eventGame.item.isLocked = false;
                }
            }
            ++index;
        }
    }

    Inject<WorldConfiguration> _configuration;
    Inject<IAssetBundleManager> _packages;
    Inject<IScenesManager> _scenes;
    Inject<ITaskManager> _tasks;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ListOfGamesReceivedNotification> _listReceived;
    Inject<UnLockGameNotification> _unlocked;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionEnded;
    Inject<events::ShowEventInfoPopupAction> _showEventInfo;
    Inject<OpenUnlockGamePopupAction> _openUnlockPopup;
    Inject<LoadGameAction> _loadGame;
    Handle<GameChooserDynamicScrollManager> _list;
    Asset<GameServerDataConfiguration> _games;
    GameTypeQueryString _world = GameTypeQueryString::slot;
    SoundPtr _music;
};
PLEXO_COMPONENT(GameChooserMediator);

}  // namespace
}  // namespace plexo::lobby
