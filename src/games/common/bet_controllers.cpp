/*
 * Answers a room's bet actions by calling the bets model. Loading and saving work on one stored
 * ladder index: both build their key from the type of the current scene, so a saved choice is
 * found again in the next room of that type. The loader does not touch the model's bet itself but
 * fires SetBetAction. BindBetControllers joins each handler to its action in the room's container.
 */
#include <algorithm>

#include "foundation/exceptions.h"
#include "foundation/global_constants.h"
#include "foundation/scenes_properties.h"
#include "games/common/bets_model.h"
#include "games/common/room_bindings.h"
#include "games/common/room_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/storage/local_storage.h"

namespace plexo::games {
namespace {

/// One ladder index is kept for all slot rooms, and one for all video bingo rooms.
class SavedBetController {
protected:
    // The verb serves only the exception's message; the key depends on the scene type alone, and
    // loading and saving must agree on it.
    std::string Key(std::string_view verb) const {
        const SceneType type = _sceneProperties->GetScenePropertiesByName(_scenes->GetCurrentScene()).type;
        if (type != SceneType::SlotsGame && type != SceneType::VideobingoGame) {
            throw PresentationLayerException(fmt::format("We can't {} bet outside a game scene", verb));
        }
        return EnumName(type) + GlobalConstants::kBetSuffix;
    }

    Inject<IBetsModel> _bets;
    PlayerPrefStorageInteractor _storage;

private:
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
};

class LoadSavedBetController final : public SavedBetController {
public:
    void Execute() {
        const Int highest = _bets->GetMaxBetAllowedIndex();
        // With nothing saved, the middle of the allowed bets is taken: a highest index of 4 gives
        // 2, and 5 gives 3.
        const Int saved = _storage.GetInt(Key("load"), (highest + 1) / 2);
        // Equal indices are not enough to stop here. A restored bet between two steps also has an
        // index, that of the step below it, and must still be replaced.
        if (saved == _bets->CurrentBetIndex() && _bets->IsCurrentBetOnLadder()) return;
        // The index may come from a room with a longer ladder or a higher limit: a saved 9 becomes
        // 6 where 6 is the highest allowed.
        _setBet->Fire(std::clamp(saved, 0, highest));
    }

private:
    Inject<SetBetAction> _setBet;
};

class SaveCurrentBetController final : public SavedBetController {
public:
    void Execute() { _storage.SetInt(Key("save"), _bets->CurrentBetIndex()); }
};

class CloseBetController final {
public:
    void Execute() {
        _bets->SetOpened(false);
        _setPlayInteractable->Fire(true);
    }

private:
    Inject<IBetsModel> _bets;
    Inject<SetInteractablePlayButtonAction> _setPlayInteractable;
};

class SetBetButtonStateController final {
public:
    void Execute(Bool enabled) { _bets->SetBetEnabled(enabled); }

private:
    Inject<IBetsModel> _bets;
};

}  // namespace

void BindBetControllers(Container& room) {
    room.BindHandler<LoadSavedBetAction, LoadSavedBetController>();
    room.BindHandler<SaveCurrentBetAction, SaveCurrentBetController>();
    room.BindHandler<CloseBetAction, CloseBetController>();
    room.BindHandler<SetBetButtonStateAction, SetBetButtonStateController>();
}

}  // namespace plexo::games
