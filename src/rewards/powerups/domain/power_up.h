#pragma once

#include <optional>

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::rewards {

namespace PowerUpEnums {
enum class Scope { common, slots, videobingo };
enum class Type { xp, sales, freeplays };
}  // namespace PowerUpEnums

/// A power-up that can be owned, in the server's words.
struct PowerUpItemData {
    std::string scope;
    std::string type;
    /// Its level, from "1".
    std::string rarity;

    void Describe(JsonFields& fields);
    bool operator==(const PowerUpItemData&) const = default;
};

struct InventoryPowerUpItemData : PowerUpItemData {
    Int amount = 0;
    bool hasExclamation = false;
};

/// An active power-up on the wire. Its times are milliseconds.
struct PowerUpResponseDto {
    std::string scope;
    std::optional<std::string> type;
    Int rarity = 0;
    Long expiresWithinMillis = 0;
    /// How long before the end the player is alerted.
    Long timeAlertInMilliseconds = 0;
    Long duration = 0;

    void Describe(JsonFields& fields);
};

struct PowerUpResponseVo {
    PowerUpEnums::Scope scope = PowerUpEnums::Scope::common;
    PowerUpEnums::Type type = PowerUpEnums::Type::xp;
    Int rarity = 0;
    // Two moments of Clock::RealTime.
    Double expiresTimeInSeconds = 0;
    Double alertTimeInSeconds = 0;
    Float durationInSeconds = 0;
};

// Each throws PresentationLayerException for a name that the server should not have sent.
PowerUpEnums::Scope ScopeFromServerName(const std::string& name);
PowerUpEnums::Type TypeFromServerName(const std::string& name);

PowerUpResponseVo MapPowerUp(const PowerUpResponseDto& dto, double realTime);

}  // namespace plexo::rewards
