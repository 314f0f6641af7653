#pragma once

#include "server/rest/response_error.h"

namespace plexo::foundation {

/// Where the player was, which decides how a short balance leads to the shop.
enum class ErrorOrigin { General, UserZone, DailyBonus };

struct HandleServerErrorPoco {
    ResponseErrorVo responseVo;
    ErrorOrigin currentWindow = ErrorOrigin::General;
};

/// Hands a refused request to the one place that decides, by its code, what the player sees.
struct HandleServerErrorAction : Signal<HandleServerErrorPoco> {};

// It passes the codes of these two features on to them.
struct HandlePowerUpErrorAction : Signal<HandleServerErrorPoco> {};
struct HandleUserZoneErrorAction : Signal<HandleServerErrorPoco> {};

}  // namespace plexo::foundation
