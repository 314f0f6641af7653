// The daily bonus is a ball game, Pinora. The server decides every shot; the client only shows it.
#pragma once

#include "plexo.h"

namespace plexo::rewards {

enum class PinoraState { None, Pinora, PinoraStar, PinoraFire };
enum class PlexoLetter { None, P, L, E, X, O };
enum class ShotType { None, Free, Accumulated, Premium };

struct DailyBonusPaytablePoco {
    /// In the order of the letters.
    std::vector<Long> holePrizes;
    PinoraState state = PinoraState::None;
};

struct DailyBonusPlayPoco {
    PinoraState state = PinoraState::None;
    Long wonCredits = 0;
    Int multiplier = 1;
    Int numFriends = 0;
    Int percentageFriends = 0;
    Long totalWonCredits = 0;
    PlexoLetter letter = PlexoLetter::None;
    /// From the answer.
    Long millisecondsToNextPlay = 0;
    /// Which of the letter's ball animations to show.
    Int randomPath = 0;
};

struct DailyBonusLoginPoco {
    /// A row for each state, from Pinora on.
    std::vector<DailyBonusPaytablePoco> paytable;
    PinoraState state = PinoraState::None;
    std::vector<bool> openHoles;
    Int accumulatedPlays = 0;
    Float pinoraFirePrice = 0;
    std::string pinoraFireProductId;
    /// From the answer.
    Long millisecondsToReset = 0;
    /// A moment of Clock::RealTime.
    Long millisecondsToNextPlay = 0;
    std::optional<DailyBonusPlayPoco> unreedemedPlay;
};

}  // namespace plexo::rewards
