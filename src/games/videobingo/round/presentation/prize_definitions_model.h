#pragma once

#include "engine/core/random.h"
#include "games/videobingo/round/domain/room_rules.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"

namespace plexo::games::videobingo {

inline constexpr char kBingoPrizeId[] = "Bingo";

/// A prize as the server defines it and the title configures it.
struct VideoBingoPrizeViewValue {
    std::string prizeName;
    /// Times the bet per card; for a jackpot, its win.
    Long prizeAmount = 0;
    bool isJackpot = false;
    bool isBonus = false;
    bool isMistery = false;
    std::vector<CellPattern> pattern;

    /// A mystery prize is a bonus to the server, but the cards do not call it one.
    bool StartsBonusGame() const { return isBonus && !isMistery; }
};

/// A prize or a near win on a card, with the definition that explains it.
struct PrizeModelValue {
    PrizeDomainLayerPoco game;
    VideoBingoPrizeViewValue definition;

    const CellPattern& Pattern() const { return definition.pattern.at(game.patternIndex); }
};
using PrizeValues = std::vector<PrizeModelValue>;

/// The room's paytable, in the configured order and without its jackpots.
class PrizeDefinitionsModel final : public IRoomRules {
public:
    /// Throws PresentationLayerException where the server and the title's configuration disagree.
    void SetPrizeDefinitions(const std::vector<PrizeDefinitionDomainLayerPoco>& definitions,
                             const std::vector<std::string>& jackpotsIds);

    /// A jackpot, or any prize that is not on the paytable, has the bingo's patterns.
    VideoBingoPrizeViewValue GetPrizeDefinition(const PrizeDomainLayerPoco& prize) const;
    PrizeValues Explain(const GamePrizesDomainLayerPoco& picture) const;
    bool IsBingoAJackpot() const;
    const CellPattern& GetRandomPattern(std::string_view prizeName) const;
    std::vector<Long> GetPaytablePrizesAmounts(Long betAmount) const;

    Int CardCount() const override { return _general->cards; }
    Int BaseBalls() const override { return _general->baseBalls; }
    void CheckPrizes(const GamePrizes& pictures) const override;

private:
    const VideoBingoPrizeViewValue* Find(std::string_view prizeName) const;

    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<VideoBingoPrizesConfiguration> _configuration;
    Inject<Random> _random;
    std::vector<VideoBingoPrizeViewValue> _definitions;
};

}  // namespace plexo::games::videobingo
