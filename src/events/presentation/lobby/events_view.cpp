// The window that lists the rooms with an event, from both worlds.
#include "app/popups/dynamic_game_object.h"
#include "events/presentation/event_actions.h"
#include "events/presentation/event_notifications.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_configuration.h"
#include "foundation/exceptions.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "lobby/worlds/room_list.h"
#include "managers/scroll/dynamic_scroll_manager.h"

namespace plexo::events {
namespace {

using lobby::GameChooserItemPoco;
using lobby::GameState;

/// One room's card. Its node takes the name of the game's scene, after "Event".
class EventGameRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override {
        DynamicScrollRowCell::Describe(fields);
        fields.Required("new", _newMark);
        fields.Required("needsUpdate", _updateMark);
        fields.Required("slots", _slotsWatermark);
        fields.Required("videoBingo", _videoBingoWatermark);
    }

private:
    void OnDataSetted() override {
        using enum lobby::GameTypeQueryString;
        // A cell without data is hidden and otherwise left as it was, so its old marks must not be
        // relied on.
        GetNode().SetActive(GetData() != nullptr);
        if (!GetData()) return;

        // The cast throws for any other type, so the rows of this list must carry the poco that
        // EventsView puts in them.
        const auto& game = std::any_cast<const GameChooserItemPoco&>(GetData()->poco);
        const auto world = ParseEnum<lobby::GameTypeQueryString>(game.world);
        // An unknown world is not fatal: the empty optional equals neither value below, so the
        // card shows without a watermark and can still be tapped.
        if (!world) Log::Warning("World '{}' not identified", game.world);
        GetNode().SetName("Event" + EnumName(game.gameScene));
        _slotsWatermark->SetActive(world == slot);
        _videoBingoWatermark->SetActive(world == vb);
        _newMark->SetActive(game.gameState == GameState::NEW);
        _updateMark->SetActive(game.gameState == GameState::NEED_UPDATE);
        // A room that needs a newer version stays in the list with its mark, but does not open the
        // info popup.
        _button->SetInteractable(game.gameState != GameState::NEED_UPDATE);
    }

    Handle<Node> _newMark;
    Handle<Node> _updateMark;
    Handle<Node> _slotsWatermark;
    Handle<Node> _videoBingoWatermark;
};
PLEXO_COMPONENT(EventGameRowCell);

// Lists the rooms it is given as cards and asks for the info popup when one is tapped. The first
// list comes with the window's poco and later ones by notification, and both take the same path
// through RefreshEvents. The window fetches nothing from the server itself.
class EventsView final : public DynamicWindow {
public:
    void Describe(Fields& fields) override {
        fields.Required("list", _list);
        fields.Required("whenEmpty", _whenEmpty);
        // What asks the player into the rooms, which an empty list has none of.
        fields.Optional("whenListed", _whenListed);
    }

private:
    void OnConstructed() override {
        _games = lobby::LoadGameServerData(*_packages);
        // Stops here because RefreshEvents uses the game data without testing it.
        if (!_games) {
            throw AssetBundleException(fmt::format("{} no encontrado en AB", lobby::kGameServerDataConfigurationName));
        }
    }

    void OnInstanciated() override {
        _list->OnCellClickedHandler.Add(this, &EventsView::OnCellClicked);
        _refreshed->Add(this, &EventsView::RefreshEvents);
        RefreshEvents(GetPoco<lobby::RoomsResponseVo>());
    }

    // Goes through the action, whose handler closes the window and clears the visible flag.
    void OnClosePopup() override { _close->Fire(); }
    // It may also be swept away with every other window.
    void OnDeInstanciated() override { _popup->SetEventsWindowVisible(false); }

    // Builds the whole list anew each time; nothing of the previous cells is kept.
    void RefreshEvents(const lobby::RoomsResponseVo& rooms) {
        DynamicScrollManager::Items cells;
        for (const lobby::RoomInfoDomainPoco& room : rooms.roomInfo) {
            const lobby::GameServerData* const game = _games->Find(room.roomName);
            // Skips a room that the game data does not know or that has no event. Of three rooms,
            // one unknown and one without an event, a single card remains.
            if (!game || !room.event) continue;
            GameChooserItemPoco item = lobby::GetRoomGamePresentationPoco(room, *game);
            // Unlike in the game chooser, also a room in beta.
            if (Version::Installed() < room.minVersion) item.gameState = GameState::NEED_UPDATE;
            // The poco is added only now that its state is final, because the cell derives its
            // marks and whether it can be tapped from it.
            cells.push_back(
                {.imageName = game->gameChooserImageName, .moduleType = ModuleType::CommonApplication, .poco = item});
        }
        // Decided by the cards and not by the rooms received, which may all have been skipped.
        _whenEmpty->SetActive(cells.empty());
        // Optional in content, so it may be unset.
        if (_whenListed) _whenListed->SetActive(!cells.empty());
        _list->Configure(_configuration->eventItemConfig, std::move(cells));
    }

    void OnCellClicked(const Handle<DynamicScrollRowCell>& cell) {
        // The data is used unchecked: a cell without any has its node hidden, so it cannot be the
        // one tapped.
        _showEventInfo->Fire(lobby::EventButtonOf(*cell->GetData()->GetPoco<GameChooserItemPoco>()));
    }

    Inject<IAssetBundleManager> _packages;
    Inject<EventsConfiguration> _configuration;
    Inject<IEventPopupInfoModel> _popup;
    Inject<RefreshEventsNotification> _refreshed;
    Inject<ShowEventInfoPopupAction> _showEventInfo;
    Inject<CloseEventsAction> _close;
    Handle<DynamicScrollManager> _list;
    Handle<Node> _whenEmpty;
    Handle<Node> _whenListed;
    // Loaded once when the window is constructed and consulted at each refresh.
    Asset<lobby::GameServerDataConfiguration> _games;
};
PLEXO_COMPONENT(EventsView);

}  // namespace
}  // namespace plexo::events
