// What the server says of a video bingo game. Cards and their cells are counted from 0.
#pragma once

#include <map>

#include "platform/json/json.h"
#include "server/rest/rest_request_vo.h"
#include "server/session/gamification.h"

namespace plexo::games::videobingo {

struct CardDomainLayerPoco {
    /// In cell order.
    std::vector<Int> numbers;
    Int id = 0;
};

struct PrizeDomainLayerPoco {
    /// A near win: the pattern lacks one cell.
    bool isPossiblePrize = false;
    std::string id;
    Long win = 0;
    Int cardIndex = 0;
    Int patternIndex = 0;
};

/// Every prize won and every near win, as the cards stand after one ball.
struct GamePrizesDomainLayerPoco {
    std::vector<PrizeDomainLayerPoco> prizes;
};
using GamePrizes = std::vector<GamePrizesDomainLayerPoco>;

/// A value for each cell of a card: 1 where the prize needs it.
using CellPattern = std::vector<Int>;

struct PrizeDefinitionDomainLayerPoco {
    std::string prizeName;
    /// Times the bet per card.
    Long prizeValue = 0;
    bool isJackpot = false;
    bool isBonus = false;
    std::vector<CellPattern> prizePattern;
};

struct ExtraBallDomainLayerPoco {
    Int position = 0;
    Int number = 0;
};

/// What the next extra ball costs.
struct ExtraBallOffer {
    static constexpr Long kNoDiscount = -1;

    /// 0 for a free one.
    Long price = 0;
    /// The sale price.
    Long priceDiscount = kNoDiscount;
    Int pricePerCent = 0;
};

/// The player's game in a room, as a login finds it.
struct GameInfoDomainLayerPoco {
    std::vector<CardDomainLayerPoco> cards;
    /// The base balls, then the extra ones.
    std::vector<Int> balls;
    std::vector<Int> phantomBalls;
    ExtraBallOffer offer;
    bool isInExtraBall = false;
    std::vector<ExtraBallDomainLayerPoco> extraballs;
    /// One picture: that of the last ball.
    GamePrizes prizes;
    bool isInKwikball = false;
    /// "NO_GAME", "START" while the draw runs, "BONUS", or anything else once the draw has ended.
    std::string gameState;
    Int currentBetValue = 0;
    Long winCredits = 0;
    Int bestBall = 0;

    bool isBonus = false;
    std::vector<Long> bonusUncoveredItemsValues;
    std::vector<Int> bonusUncoveredItemsPositions;
    Long winCreditsBonus = 0;
    std::string currentBonusType;
    /// Null when there is none.
    Json restoreBonusAdditionalInfo;
    std::string bonusSlotsLastKey;
    bool isEndBonus = false;
    bool isLastBonus = false;
};

/// Below the stake `maxBet`, a jackpot pays only a share.
struct JackpotProportionalDomainLayerPoco {
    Long maxBet = 0;
    Float maxDen = 0;
    bool proportionalActive = false;
};
/// By jackpot name.
using JackpotProportionals = std::map<std::string, JackpotProportionalDomainLayerPoco, std::less<>>;

struct JackpotValueResponseVo {
    std::string jackpotName;
    Long value = 0;
    Int jackpotId = 0;
};

struct JackpotsInRoomResponseVo {
    std::vector<std::string> jackpotsIds;
};

// Each answer's credits are none where it leaves out the balance.

struct RoomLoginResponseVo : GameResponseVo {
    std::optional<Long> credits;
    /// Per card.
    std::vector<Long> bets;
    Double denomination = 0;
    std::vector<PrizeDefinitionDomainLayerPoco> prizeDefinitions;
    GameInfoDomainLayerPoco gameInfo;
    JackpotProportionals jackpotProportional;
    Json additionalGameInfo;
    /// Fetched after the login itself.
    std::vector<JackpotValueResponseVo> jackpotsData;
};

struct CardResponseVo : GameResponseVo {
    std::vector<CardDomainLayerPoco> cards;
};

struct PlayResponseVo : GameResponseVo {
    bool inExtraBallAfterExtraction = false;
    bool isKwikBallAfterExtraction = false;
    std::optional<Long> credits;
    std::vector<Int> balls;
    ExtraBallOffer offer;
    /// The last picture is that of the last ball; the first balls may have none.
    GamePrizes prizesOnExtraction;
    std::optional<GamificationInfoDomainLayerPoco> gamificationData;
};

/// What the answers for an extra ball and for the wild ball share.
struct BoughtBallResponseVo : GameResponseVo {
    bool isInExtraBall = false;
    /// The player chooses a number next.
    bool nextExtraBallIsKwikBall = false;
    Int number = 0;
    ExtraBallOffer nextOffer;
    /// All that the game has won so far. None where the answer leaves it out: the cards tell it.
    std::optional<Long> won;
    /// One picture, or none when the ball bought turned out to be the wild ball.
    GamePrizes prizesDueToExtraBall;
};
using WildBallResponseVo = BoughtBallResponseVo;

struct ExtraBallResponseVo : BoughtBallResponseVo {
    /// Suggested for the wild ball.
    Int bestBallNumber = 0;
    /// With the win, once no more balls can be bought.
    std::optional<Long> credits;
    std::optional<GamificationInfoDomainLayerPoco> gamificationData;
};

struct EndOfBetResponseVo : GameResponseVo {
    bool isBonus = false;
    /// With the win.
    std::optional<Long> credits;
    /// What the slots that were not bought would have held.
    std::vector<Int> phantomBalls;
    std::string nextBonus;
    Json additionalBonusInfo;
};

}  // namespace plexo::games::videobingo
