/*
 * Names the JSON members of the level, balance and level-up records and maps the answers that
 * carry them. A balance can take two roads: MapBalance accepts a partial one and marks it with the
 * copy of the answer it came from, while RequiredBalance insists on a whole one. Level figures
 * that an answer lacks stay absent through the mapping and are not turned into zeros.
 */
#include "server/session/gamification.h"

#include "platform/json/json_mapping.h"
#include "server/rest/mapping.h"
#include "server/rest/rest_service_manager.h"

namespace plexo::server {

void BalanceDataLayerPoco::Describe(JsonFields& fields) {
    fields("credits", credits);
    fields("tickets", tickets);
    fields("vips", vips);
    fields("xps", xps);
}

// An answer without a balance is no error here: it gives a default ToldBalance.
ToldBalance MapBalance(const std::optional<BalanceResponseDto>& dto) {
    ToldBalance told = dto.value_or(ToldBalance{});
    // When no copy is being read, told.at keeps the value it already had.
    if (const std::optional<AnswerCopy> copy = RestServiceManager::CopyBeingReadHere()) {
        told.at = ToldAt{{copy->copy}, copy->heardAfter, copy->readsOnly};
    }
    return told;
}

BalanceResponseVo RequiredBalance(const std::optional<BalanceResponseDto>& dto) {
    // The order of the tests matters, as IsWhole may be asked only of a balance that is there.
    if (!dto || !dto->IsWhole()) throw DtoToVoMapperException("The balance is missing or lacks a counter");
    return dto->Over({});
}

void LevelUpDomainLayerPoco::Grant::Describe(JsonFields& fields) {
    fields("amount", amount);
}

void LevelUpDomainLayerPoco::Describe(JsonFields& fields) {
    fields("level", level);
    fields("credits", credits);
    fields("vipPoints", vipPoints);
    fields("tickets", tickets);
    fields("xpsToNextLevel", xpsToNextLevel);
    fields("maxBetSlots", maxBetSlots);
    fields("maxBetVideoBingo", maxBetVideoBingo);
    fields("powerUps", powerUps);
    fields("freeGames", freeGames);
}

void GamificationInfoResponseVo::Describe(JsonFields& fields) {
    fields("currentLevel", currentLevel);
    // The wire spells it "nextlevelXps" here, but "xpsToNextLevel" in the level-up record.
    fields("nextlevelXps", xpsToNextLevel);
    fields("maxBetSlots", maxBetSlots);
    fields("maxBetVideoBingo", maxBetVideoBingo);
    fields("levelUp", levelUp);
}

void UserInfoResponseDto::Describe(JsonFields& fields) {
    fields("gamificationInfo", gamificationInfo);
}

void GamificationInfoDataLayerPoco::Describe(JsonFields& fields) {
    fields("level", level);
    fields("balance", balance);
    fields("levelUp", levelUp);
}

UserInfoResponseVo MapUserInfo(const UserInfoResponseDto& dto) {
    return {Required(dto.gamificationInfo)};
}

GamificationInfoDomainLayerPoco MapGamificationData(const GamificationInfoDataLayerPoco& dto) {
    return {dto.level, MapBalance(dto.balance), dto.levelUp};
}

}  // namespace plexo::server
