// The video bingo protocol as it is on the wire. A list that an answer must have is optional here, so that its absence
// can be told from an empty one.
#pragma once

#include "server/rest/rest_request.h"
#include "server/session/gamification.h"

namespace plexo::games::videobingo {

// Test one before using it: an absent list holds no vector, and reading through it is undefined. A
// list that is present but empty passes the test.
template <class Item>
using RequiredList = std::optional<std::vector<Item>>;

struct RoomLoginRequestDto : RestRequestDto {
    std::string roomName;

    // The quoted names are the keys on the wire. A member can be renamed freely, but a change to
    // its key changes the protocol.
    void Describe(JsonFields& fields) { fields("roomName", roomName); }
};

struct PlayRequestDto : RestRequestDto {
    Double den = 0;
    Long bet = 0;
    std::vector<bool> active;

    void Describe(JsonFields& fields) {
        fields("den", den);
        fields("bet", bet);
        fields("active", active);
    }
};

struct DemoModePlayRequestDto : PlayRequestDto {
    std::vector<Int> extraction;

    void Describe(JsonFields& fields) {
        // The base's keys must be described here too, or the request would lose den, bet and
        // active and carry the extraction alone.
        PlayRequestDto::Describe(fields);
        fields("extraction", extraction);
    }
};

struct ZividCardRequestDto : RestRequestDto {
    // One inner list for each card. No id goes with them, so a card is known only by its place in
    // the outer list.
    std::vector<std::vector<Int>> cards;

    void Describe(JsonFields& fields) { fields("cards", cards); }
};

struct ExtraBallRequestDto : RestRequestDto {
    Int extraBallPosition = 0;

    void Describe(JsonFields& fields) { fields("extraBallPosition", extraBallPosition); }
};

struct WildBallRequestDto : RestRequestDto {
    Int num = 0;

    void Describe(JsonFields& fields) { fields("num", num); }
};

struct CardDataLayerPoco {
    RequiredList<Int> numbers;
    // A plain number, unlike the list above: an id that was left out cannot be told from an id of
    // 0.
    Int id = 0;

    void Describe(JsonFields& fields) {
        fields("numbers", numbers);
        fields("id", id);
    }
};

struct PrizeDataLayerPoco {
    bool pp = false;
    std::string id;
    Long win = 0;
    Int cId = 0;
    Int pIdx = 0;

    void Describe(JsonFields& fields) {
        fields("pp", pp);
        fields("id", id);
        fields("win", win);
        fields("cId", cId);
        fields("pIdx", pIdx);
    }
};

// An object around a list of prizes, used in three ways: GameInfoDataLayerPoco inherits it and so
// has the key among its own, PlayResponseDto holds a list of such objects, and WildBallResponseDto
// holds at most one.
struct GamePrizesDataLayerPoco {
    RequiredList<PrizeDataLayerPoco> prizes;

    void Describe(JsonFields& fields) { fields("prizes", prizes); }
};

// One pattern may be split over several strings. Three strings of five digits, for example, join
// into 15 digits for 15 cells, and their order decides which cell a digit belongs to.
struct PrizePatternDataLayerPoco {
    /// Joined, they have a digit for each cell.
    RequiredList<std::string> patterns;

    void Describe(JsonFields& fields) { fields("patterns", patterns); }
};

struct PrizeDefinitionDataLayerPoco {
    std::string prizeName;
    Long prizeValue = 0;
    bool isJackpot = false;
    bool isBonus = false;
    // Absence has two levels: the list itself may be missing, and so may the strings of each
    // pattern in it. Each needs its own test.
    RequiredList<PrizePatternDataLayerPoco> prizePattern;

    void Describe(JsonFields& fields) {
        fields("prizeName", prizeName);
        fields("prizeValue", prizeValue);
        fields("isJackpot", isJackpot);
        fields("isBonus", isBonus);
        fields("prizePattern", prizePattern);
    }
};

/// The first offer of a game, as the login and the play spell it.
struct FirstOfferDataLayerPoco {
    Long extraBallPrice = 0;
    Long extraBallPriceDiscount = 0;
    Int extraBallPricePerCent = 0;
    bool inExtraBall = false;
    bool kwikball = false;

    void Describe(JsonFields& fields) {
        fields("extraBallPrice", extraBallPrice);
        fields("extraBallPriceDiscount", extraBallPriceDiscount);
        fields("extraBallPricePerCent", extraBallPricePerCent);
        fields("inExtraBall", inExtraBall);
        fields("kwikball", kwikball);
    }
};

// Both bases are read from the same JSON object as the fields below, so a key must not be used
// twice among the three.
struct GameInfoDataLayerPoco : FirstOfferDataLayerPoco, GamePrizesDataLayerPoco {
    RequiredList<CardDataLayerPoco> cards;
    RequiredList<Int> balls;
    RequiredList<Int> phantomBalls;
    /// Empty when the extra balls fill the row from its start.
    std::vector<Int> extraBallPositions;
    std::string state;
    Int bet = 0;
    // Values and positions come as two lists that are paired by index: values 500 and 0 with
    // positions 3 and 7 put 500 at 3 and 0 at 7. Nothing here makes their lengths equal, and a
    // list left out looks like an empty one.
    std::vector<Long> bonusValues;
    std::vector<Int> bonusPositions;
    bool isEndBonus = false;
    bool isLastBonus = false;
    Long winCredits = 0;
    Long winCreditsBonus = 0;
    Int bestBall = 0;
    std::string bonusLastKey;
    std::string currentBonusType;
    // Kept as raw JSON, since its shape is not fixed by this record.
    Json restoreBonusAdditionalInfo;

    void Describe(JsonFields& fields) {
        // Both bases have a Describe of their own, so each is called by name. Leaving one out
        // would drop its keys from the record.
        FirstOfferDataLayerPoco::Describe(fields);
        GamePrizesDataLayerPoco::Describe(fields);
        fields("cards", cards);
        fields("balls", balls);
        fields("phantomBalls", phantomBalls);
        fields("extraBallPositions", extraBallPositions);
        fields("state", state);
        fields("bet", bet);
        fields("bonusValues", bonusValues);
        fields("bonusPositions", bonusPositions);
        fields("isEndBonus", isEndBonus);
        fields("isLastBonus", isLastBonus);
        fields("winCredits", winCredits);
        fields("winCreditsBonus", winCreditsBonus);
        fields("bestBall", bestBall);
        fields("bonusLastKey", bonusLastKey);
        fields("currentBonusType", currentBonusType);
        fields("restoreBonusAdditionalInfo", restoreBonusAdditionalInfo);
    }
};

struct JackpotProportionalDataLayerPoco {
    std::string name;
    Long maxBet = 0;
    Float maxDen = 0;
    bool proportionalActive = false;

    void Describe(JsonFields& fields) {
        fields("name", name);
        fields("maxBet", maxBet);
        fields("maxDen", maxDen);
        fields("proportionalActive", proportionalActive);
    }
};

struct RoomLoginResponseDto : RestResponseDto {
    /// Absent is no balance of 0, here and in the answers of play.
    std::optional<Long> balance;
    RequiredList<Long> bets;
    Double defaultDen = 0;
    RequiredList<PrizeDefinitionDataLayerPoco> prizeDefinitions;
    // Absent when the answer carries no game at all, which differs from a game whose lists are
    // missing or empty. Test this first, then the lists inside.
    std::optional<GameInfoDataLayerPoco> vbGameInfo;
    RequiredList<JackpotProportionalDataLayerPoco> jackpotsProportional;
    Json additionalGameInfo;

    void Describe(JsonFields& fields) {
        fields("balance", balance);
        fields("bets", bets);
        fields("defaultDen", defaultDen);
        fields("prizeDefinitions", prizeDefinitions);
        fields("vbGameInfo", vbGameInfo);
        fields("jackpotsProportional", jackpotsProportional);
        fields("additionalGameInfo", additionalGameInfo);
    }
};

struct CardResponseDto : RestResponseDto {
    // The same card record as in the game's info, so both answers spell a card alike.
    RequiredList<CardDataLayerPoco> cards;

    void Describe(JsonFields& fields) { fields("cards", cards); }
};

struct PlayResponseDto : RestResponseDto, FirstOfferDataLayerPoco {
    RequiredList<Int> balls;
    std::optional<Long> balance;
    // A list of objects that each hold a list of prizes. The outer list and each inner one can be
    // absent separately.
    RequiredList<GamePrizesDataLayerPoco> gameStatus;
    std::optional<GamificationInfoDataLayerPoco> gamificationData;

    void Describe(JsonFields& fields) {
        // The first offer lies flat beside the balls and the balance, not in an object of its own.
        FirstOfferDataLayerPoco::Describe(fields);
        fields("balls", balls);
        fields("balance", balance);
        fields("gameStatus", gameStatus);
        fields("gamificationData", gamificationData);
    }
};

// Carries an offer like FirstOfferDataLayerPoco, but under other keys: price for extraBallPrice,
// and kwikBall with a capital B for kwikball. The two therefore cannot share one description.
struct WildBallResponseDto : RestResponseDto {
    bool inExtraBall = false;
    bool kwikBall = false;
    Int num = 0;
    Long price = 0;
    Long priceDiscount = 0;
    Int pricePerCent = 0;
    std::optional<GamePrizesDataLayerPoco> prix;
    // Optional, unlike the winCredits of the game's info: here an answer without a win amount can
    // be told from a win of 0.
    std::optional<Long> winCredits;

    void Describe(JsonFields& fields) {
        fields("inExtraBall", inExtraBall);
        fields("kwikBall", kwikBall);
        fields("num", num);
        fields("price", price);
        fields("priceDiscount", priceDiscount);
        fields("pricePerCent", pricePerCent);
        fields("prix", prix);
        fields("winCredits", winCredits);
    }
};

// All that a wild ball's answer holds, with three more keys. A change to the base's keys changes
// both answers.
struct ExtraBallResponseDto : WildBallResponseDto {
    std::optional<Long> balance;
    Int bestBall = 0;
    std::optional<GamificationInfoDataLayerPoco> gamificationData;

    void Describe(JsonFields& fields) {
        // Without this call the offer, the ball and the prizes would not be read.
        WildBallResponseDto::Describe(fields);
        fields("balance", balance);
        fields("bestBall", bestBall);
        fields("gamificationData", gamificationData);
    }
};

struct EndOfBetResponseDto : RestResponseDto {
    bool isBonus = false;
    std::optional<Long> balance;
    // Absent and empty differ here, while nextBonus below is a plain string and cannot show that
    // it was left out.
    RequiredList<Int> pBalls;
    std::string nextBonus;
    Json additionalBonusInfo;

    void Describe(JsonFields& fields) {
        fields("isBonus", isBonus);
        fields("balance", balance);
        fields("pBalls", pBalls);
        fields("nextBonus", nextBonus);
        fields("additionalBonusInfo", additionalBonusInfo);
    }
};

// Holds names only. An amount comes in GetJackpotValueResponseDto, which describes a single
// jackpot.
struct GetJackpotsInRoomResponseDto : RestResponseDto {
    RequiredList<std::string> jackpots;

    void Describe(JsonFields& fields) { fields("jackpots", jackpots); }
};

struct GetJackpotValueResponseDto : RestResponseDto {
    // The answer names its jackpot, so a value can be matched to it without relying on the order
    // of the answers.
    std::string jackpotName;
    Int jackpotId = 0;
    Long value = 0;

    void Describe(JsonFields& fields) {
        fields("jackpotName", jackpotName);
        fields("jackpotId", jackpotId);
        fields("value", value);
    }
};

}  // namespace plexo::games::videobingo
