#pragma once

#include "games/videobingo/round/domain/bingo_records.h"

namespace plexo::games::videobingo {

/// The room's side of the game, which every answer must fit.
class IRoomRules {
public:
    virtual Int CardCount() const = 0;
    virtual Int BaseBalls() const = 0;
    /// Throws for a prize on a card or in a pattern that the room does not have.
    virtual void CheckPrizes(const GamePrizes& pictures) const = 0;

protected:
    ~IRoomRules() = default;
};

}  // namespace plexo::games::videobingo
