/*
 * Lists the JSON fields of power-ups and turns the server's active power-up into the form the game
 * uses. MapPowerUp resolves the scope and type names, which throw when unknown, and turns
 * remaining milliseconds into moments on the caller's clock.
 */
#include "rewards/powerups/domain/power_up.h"

#include "foundation/exceptions.h"
#include "platform/json/json_mapping.h"

namespace plexo::rewards {

void PowerUpItemData::Describe(JsonFields& fields) {
    fields("scope", scope);
    fields("type", type);
    fields("rarity", rarity);
}

void PowerUpResponseDto::Describe(JsonFields& fields) {
    fields("scope", scope);
    fields("type", type);
    fields("rarity", rarity);
    fields("expiresWithinMillis", expiresWithinMillis);
    fields("timeAlertInMilliseconds", timeAlertInMilliseconds);
    fields("duration", duration);
}

PowerUpEnums::Scope ScopeFromServerName(const std::string& name) {
    if (const auto scope = ParseEnum<PowerUpEnums::Scope>(name)) return *scope;
    throw PresentationLayerException(name + " is not in scopeNames dictionary");
}

// Written out by hand because "free-plays" has a hyphen, which no enumerator name can contain.
PowerUpEnums::Type TypeFromServerName(const std::string& name) {
    if (name == "xp") return PowerUpEnums::Type::xp;
    if (name == "sales") return PowerUpEnums::Type::sales;
    if (name == "free-plays") return PowerUpEnums::Type::freeplays;
    throw PresentationLayerException(name + " is not in typeNames dictionary");
}

// With realTime 1000, 90000 ms left, an alert of 10000 ms and a duration of 120000 ms, the end is
// 1090, the alert 1080 and the duration 120.
PowerUpResponseVo MapPowerUp(const PowerUpResponseDto& dto, double realTime) {
    const auto seconds = [](Long milliseconds) { return static_cast<double>(milliseconds) / 1000; };
    const double end = realTime + seconds(dto.expiresWithinMillis);
    return {ScopeFromServerName(dto.scope),
            TypeFromServerName(dto.type.value_or("")),
            dto.rarity,
            end,
            end - seconds(dto.timeAlertInMilliseconds),
            static_cast<Float>(seconds(dto.duration))};
}

}  // namespace plexo::rewards
