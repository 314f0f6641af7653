// The player's level, as the lobby's answer and the answers of play carry it.
#pragma once

#include "server/session/balance.h"

namespace plexo::server {

/// A level reached and its rewards, until the player redeems them.
struct LevelUpDomainLayerPoco {
    struct Grant {
        Long amount = 0;

        void Describe(JsonFields& fields);
        bool operator==(const Grant&) const = default;
    };

    Long level = -1;
    Long credits = 0;
    Long vipPoints = 0;
    Long tickets = 0;
    Long xpsToNextLevel = 0;
    /// None where the record does not tell it: the highest bet stays as it is.
    std::optional<Long> maxBetSlots;
    std::optional<Long> maxBetVideoBingo;
    std::optional<Grant> powerUps;
    std::optional<Grant> freeGames;

    void Describe(JsonFields& fields);
    bool operator==(const LevelUpDomainLayerPoco&) const = default;
};

/// "gamificationInfo" of the lobby's answer.
struct GamificationInfoResponseVo {
    // None where the answer does not tell it: the figure that the game knows stays. A level is never 0.
    std::optional<Long> currentLevel;
    std::optional<Long> xpsToNextLevel;
    std::optional<Long> maxBetSlots;
    std::optional<Long> maxBetVideoBingo;
    std::optional<LevelUpDomainLayerPoco> levelUp;

    void Describe(JsonFields& fields);
    bool operator==(const GamificationInfoResponseVo&) const = default;
};

struct UserInfoResponseDto {
    std::optional<GamificationInfoResponseVo> gamificationInfo;

    void Describe(JsonFields& fields);
};

struct UserInfoResponseVo {
    GamificationInfoResponseVo gamificationInfoResponse;

    bool operator==(const UserInfoResponseVo&) const = default;
};

/// Throws when the gamification info is missing.
UserInfoResponseVo MapUserInfo(const UserInfoResponseDto& dto);

/// "gamificationData" of a spin, a bingo play or an extra ball.
struct GamificationInfoDataLayerPoco {
    std::optional<Long> level;
    std::optional<BalanceDataLayerPoco> balance;
    std::optional<LevelUpDomainLayerPoco> levelUp;

    void Describe(JsonFields& fields);
};

struct GamificationInfoDomainLayerPoco {
    /// None where the answer does not tell it: the level shown stays.
    std::optional<Long> level;
    /// The counters that the answer told.
    ToldBalance balance;
    std::optional<LevelUpDomainLayerPoco> levelUp;

    bool operator==(const GamificationInfoDomainLayerPoco&) const = default;
};

GamificationInfoDomainLayerPoco MapGamificationData(const GamificationInfoDataLayerPoco& dto);

}  // namespace plexo::server
