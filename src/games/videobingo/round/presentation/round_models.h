// What the bonus games and the rest of the application may know of a round. The table needs only its signals.
#pragma once

#include "games/videobingo/bonus/minislots/mini_slots_view_value.h"
#include "games/videobingo/round/presentation/view_values.h"
#include "platform/json/json.h"

namespace plexo::games::videobingo {

/// docs/bingo.md draws the ways between them.
enum class RoundState {
    Undefined,
    Restoration,
    Idle,
    ServerRequest,
    Extraction,
    Animation,
    CancelAnimation,
    ExtraBallIdle,
    ExtraBallReveal,
    Kwikball,
    EndOfBet,
    Bonus,
    Recount,
};

class IVideoBingoGameModel {
public:
    virtual RoundState State() const = 0;
    /// Leaves the current state, and goes on until one has something to wait for.
    virtual void NextState() = 0;

    /// By this play so far.
    virtual Long Won() const = 0;
    virtual void SetWon(Long won) = 0;
    /// The play has ended in a bonus game.
    virtual bool IsBonus() const = 0;
    /// As the room's login gave it.
    virtual const Json& AdditionalGameInformation() const = 0;

    virtual bool IsAutoExtraction() const = 0;
    /// Switching it on starts no game: the next press of play does.
    virtual void UpdateAutoPlay(bool enable) = 0;

protected:
    ~IVideoBingoGameModel() = default;
};

class ICardsModel {
public:
    virtual const std::vector<CardViewValue>& Cards() const = 0;
    /// The number of cards that have won a bonus game; at least 1.
    virtual Int BonusMultiplier() const = 0;
    virtual Long GetCardsWon() const = 0;
    /// Adds each bonus win to its card's. Throws, changing nothing, for a card that is not there.
    virtual void UpdateWinLabel(const std::vector<MiniSlotsViewValue>& miniSlots) = 0;

protected:
    ~ICardsModel() = default;
};

class IPaytableModel {
public:
    virtual void SetVisiblePaytable(bool visible) = 0;

protected:
    ~IPaytableModel() = default;
};

}  // namespace plexo::games::videobingo
