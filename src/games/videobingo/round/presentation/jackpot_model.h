#pragma once

#include "games/videobingo/round/domain/bingo_records.h"
#include "games/videobingo/round/presentation/round_signals.h"

namespace plexo::games::videobingo {

/// The room's jackpots, and the share of each that a stake would win.
class JackpotModel final {
public:
    /// At the room's login.
    void SetJackpotsData(const std::vector<JackpotValueResponseVo>& jackpots, JackpotProportionals proportionals,
                         Long stake);
    /// A fresh value of one.
    void SetJackpotData(const JackpotValueResponseVo& jackpot, Long stake);
    /// The stake has changed.
    void UpdateJackpots(Long stake) const;

private:
    JackpotViewValue ViewOf(const JackpotValueResponseVo& jackpot, Long stake, bool hasAnimation) const;
    Long ShareOf(std::string_view name, Long value, Long stake) const;
    /// "BANK" is shown together with the room's first other jackpot.
    Long WholeValueOf(const JackpotValueResponseVo& jackpot) const;

    Inject<InitializeJackpotsNotification> _initialized;
    Inject<UpdatedJackpotValueNotification> _valueChanged;
    Inject<ForceUpdateJackpotValueNotification> _stakeChanged;

    std::vector<JackpotValueResponseVo> _jackpots;
    JackpotProportionals _proportionals;
};

}  // namespace plexo::games::videobingo
