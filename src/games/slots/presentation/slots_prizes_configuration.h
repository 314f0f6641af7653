/*
 * Holds the sound and the full-screen animation that go with each size of win, and picks the pair
 * by the win's tier.
 */
#pragma once

#include "games/common/full_screen_prize.h"
#include "games/slots/presentation/game_states.h"

namespace plexo::games::slots {

struct SlotFullScreenPrizeConfiguration {
    Asset<Sound> sound;
    FullScreenPrizeAnimationAssetBundleInfo fullScreenPrizeAnimation;

    void Describe(Fields& fields) {
        fields.Required("sound", sound);
        fields.Required("fullScreenPrizeAnimation", fullScreenPrizeAnimation);
    }
};

struct SlotsPrizesConfiguration {
    /// For a small win, a medium one and a big one.
    std::array<SlotFullScreenPrizeConfiguration, 3> fullScreenPrizes;

    /// Throws for None.
    const SlotFullScreenPrizeConfiguration& Of(WinAnimationType tier) const {
        // The tier's number is the index, so WinAnimationType must count small, medium and big as
        // 0, 1 and 2. For a value outside that range at() throws std::out_of_range.
        return fullScreenPrizes.at(static_cast<std::size_t>(tier));
    }
    void Describe(Fields& fields) { fields.Required("fullScreenPrizes", fullScreenPrizes); }
};

}  // namespace plexo::games::slots
