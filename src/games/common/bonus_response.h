// What the answer to a bonus step holds in both kinds of room. Each derives from these and adds its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_mapping.h"
#include "server/rest/rest_request.h"
#include "server/rest/rest_request_vo.h"

namespace plexo::games {

struct BonusResponseVo : GameResponseVo {
    bool isEndBonus = false;
    bool isLastBonus = false;
    std::string slotsKey;
    /// The player's credits after the step, when the answer gives them.
    std::optional<Long> credits;
    std::vector<Long> uncoveredItemsValues;
};

struct BonusResponseDto : RestResponseDto {
    std::vector<Long> values;
    bool isEndBonus = false;
    bool isLastBonus = false;
    /// Absent is no balance of 0.
    std::optional<Long> balance;
    Long won = 0;
    std::string key;
    Json additionalInfo;
    std::string nextBonus;

    void Describe(JsonFields& fields) {
        fields("values", values);
        fields("isEndBonus", isEndBonus);
        fields("isLastBonus", isLastBonus);
        fields("balance", balance);
        fields("won", won);
        fields("key", key);
        fields("additionalInfo", additionalInfo);
        fields("nextBonus", nextBonus);
    }
};

/// Throws when a session header is missing.
inline BonusResponseVo MapBonusResponse(const BonusResponseDto& dto) {
    return {dto.GameHeaders(), dto.isEndBonus, dto.isLastBonus, dto.key, dto.balance, dto.values};
}

}  // namespace plexo::games
