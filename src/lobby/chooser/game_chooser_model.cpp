/*
 * Keeps the games of the latest room list, the carousel state and the game last clicked, and
 * announces changes through signals. SetRoomListItems builds the list from the server's answer and
 * the packaged configuration, then fires it. RoomListAskedFor and RoomListRequestEnded have to be
 * called in pairs, since the counter they share decides whether a list is under way. UnlockGame
 * works on the game handed in earlier as the last clicked one.
 */
#include "lobby/chooser/game_chooser_model.h"

#include "lobby/lobby_bindings.h"
#include "lobby/worlds/room_list.h"
#include "platform/base/log.h"

namespace plexo::lobby {
namespace {

class GameChooserModel final : public Object, public IGameChooserModel {
public:
    void SetRoomListItems(const RoomsResponseVo& rooms) override {
        if (rooms.roomInfo.empty()) return Log::Error("Domain Layer roominfo is empty");
        const auto configuration = LoadGameServerData(*_packages);
        if (!configuration) Log::Error("{} no encontrado en AB", kGameServerDataConfigurationName);
        // Without the configuration the list becomes empty and is still sent out with the events,
        // so the old games do not stay.
        _list = configuration ? RoomList(rooms.roomInfo, *configuration) : RoomList();
        // Set before the signal, so a listener that asks sees the state this list goes out with.
        _announcedCarrusel = _promotionsCarruselActive;
        _listReceived->Fire({_list.Games(), rooms.eventsInfo, _promotionsCarruselActive});
    }

    void SetPromotionsCarruselActive(bool active) override { _promotionsCarruselActive = active; }
    bool PromotionsCarruselActive() const override { return _promotionsCarruselActive; }
    std::optional<bool> AnnouncedPromotionsCarrusel() const override { return _announcedCarrusel; }
    void RoomListAskedFor() override { ++_listsUnderWay; }
    void RoomListRequestEnded() override {
        if (_listsUnderWay == 0) return;
        // With two requests under way the first end leaves 1 and is silent; the second reaches 0
        // and fires.
        if (--_listsUnderWay == 0) OnNoRoomListUnderWay.Fire();
    }
    bool IsRoomListUnderWay() const override { return _listsUnderWay > 0; }
    RoomGame GetRoomGame(std::string_view gameName) const override { return _list.GetRoomGame(gameName); }
    const RoomGame& LastClickedGamePresentationPoco() const override { return _lastClicked; }
    void SetLastClickedGamePresentationPoco(RoomGame game) override { _lastClicked = std::move(game); }

    void UnlockGame() override {
        if (!_lastClicked) return;
        _lastClicked->isLocked = false;
        _unlocked->Fire(_lastClicked->roomName);
    }

private:
    Inject<IAssetBundleManager> _packages;
    Inject<ListOfGamesReceivedNotification> _listReceived;
    Inject<UnLockGameNotification> _unlocked;
    RoomList _list;
    RoomGame _lastClicked;
    bool _promotionsCarruselActive = false;
    std::optional<bool> _announcedCarrusel;
    int _listsUnderWay = 0;
};

}  // namespace

void BindGameChooser(Container& container) {
    container.Bind<GameChooserModel, IGameChooserModel>();
}

}  // namespace plexo::lobby
