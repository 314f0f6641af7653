// The models that hold a slot room's flow.
#pragma once

#include "games/slots/domain/slots_records.h"
#include "games/slots/presentation/game_states.h"

namespace plexo::games::slots {

class ISlotsGameStateModel {
public:
    virtual GameStates State() const = 0;
    /// Also enables the play and free-games buttons that have a use in that state. It notifies even with no change.
    virtual void SetState(GameStates state) = 0;

protected:
    ~ISlotsGameStateModel() = default;
};

class ISlotsGameModeModel {
public:
    virtual GameModes GameMode() const = 0;
    /// Also shows the one play button of that mode.
    virtual void SetGameMode(GameModes mode) = 0;
    /// False while a request is on its way.
    virtual void SetInteractableButtonState(bool interactable) = 0;
    /// False while the bet selector is open.
    virtual void SetInteractablePlayButtons(bool interactable) = 0;

protected:
    ~ISlotsGameModeModel() = default;
};

/// The plays that a power-up has granted, as the last answer told.
struct SlotsFreeSpinsModel {
    Int freePowerupSpins = 0;
};

/// The base game, kept so that it can be put back after a bonus.
struct SlotsTemporalGameInfoModel {
    SlotMachinePoco machine;
    std::optional<SpinResultPoco> lastIdleSpin;
};

/// The prize table in force.
struct PrizeTableModel {
    PrizeTableResponsePoco current;
    /// Set aside until the free games begin.
    std::optional<PrizeTableResponsePoco> bonus;

    void SetBonusPrizeTable() {
        if (bonus) current = *bonus;
    }
};

}  // namespace plexo::games::slots
