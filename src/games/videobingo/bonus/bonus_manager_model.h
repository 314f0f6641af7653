#pragma once

#include "games/videobingo/round/domain/bingo_records.h"

namespace plexo::games::videobingo {

/// Runs the bonus games of a play, one after the other.
class IBonusManagerModel {
public:
    /// The player's credits as the first one starts.
    virtual void SetCredits(Long credits) = 0;
    /// Only prepares it. The restoration info is that of a login that found it unfinished.
    virtual void SetNextBonus(const std::string& bonus, bool isLastBonus, Int multiplicator,
                              std::optional<GameInfoDomainLayerPoco> gameRestorationInfo,
                              const Json& additionalGameInfo) = 0;
    virtual bool HasNextBonus() const = 0;
    /// Starts the prepared bonus, or moves the running one on. After the last it calls the round's NextState.
    virtual void NextState() = 0;

protected:
    ~IBonusManagerModel() = default;
};

}  // namespace plexo::games::videobingo
