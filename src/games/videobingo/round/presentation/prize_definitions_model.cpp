/*
 * Joins the server's prize definitions with the title's configuration into one paytable, and
 * answers questions about it by prize name. SetPrizeDefinitions has to run first, because the
 * lookups read the list it fills. Explain and CheckPrizes both resolve a prize through
 * GetPrizeDefinition, so a jackpot gets the bingo's patterns in either. Data that does not fit
 * together ends in a PresentationLayerException.
 */
#include "games/videobingo/round/presentation/prize_definitions_model.h"

#include <algorithm>

#include "foundation/exceptions.h"
#include "platform/base/numbers.h"

namespace plexo::games::videobingo {
namespace {

// Never returns, so the code after a failed check may rely on what was checked, such as defined
// pointing at an entry.
[[noreturn]] void ThrowMisconfigured(std::string_view problem) {
    throw PresentationLayerException(fmt::format("{}. Check out your game PrizesConfiguration", problem));
}

}  // namespace

void PrizeDefinitionsModel::SetPrizeDefinitions(const std::vector<PrizeDefinitionDomainLayerPoco>& definitions,
                                                const std::vector<std::string>& jackpotsIds) {
    // Two configured jackpots need exactly two ids. The check comes before the list is cleared, so
    // a mismatch here leaves the earlier paytable as it was.
    if (std::ranges::count_if(_configuration->prizes, &PrizeConfiguration::isJackpot) != std::ssize(jackpotsIds))
        ThrowMisconfigured("Number of jackpots differ from configuration and definition");

    _definitions.clear();
    for (const PrizeConfiguration& prize : _configuration->prizes) {
        // Jackpots stay out of the list, which is why GetPrizeDefinition needs its fallback to the
        // bingo.
        if (std::ranges::find(jackpotsIds, prize.id) != jackpotsIds.end()) continue;

        const auto defined = std::ranges::find(definitions, prize.id, &PrizeDefinitionDomainLayerPoco::prizeName);
        if (defined == definitions.end())
            ThrowMisconfigured(fmt::format("Prize {} not found in PrizeDefinitionDomainLayerPoco", prize.id));
        if (defined->prizePattern.size() != prize.patterns.size()) {
            ThrowMisconfigured(
                fmt::format("Number of patterns of prize {} differ from configuration and definition", prize.id));
        }
        // The mystery mark comes from the configuration; value, patterns and the other marks come
        // from the server. Of the configured patterns just their number is compared.
        _definitions.push_back({prize.id, defined->prizeValue, defined->isJackpot, defined->isBonus, prize.isMistery,
                                defined->prizePattern});
    }
}

VideoBingoPrizeViewValue PrizeDefinitionsModel::GetPrizeDefinition(const PrizeDomainLayerPoco& prize) const {
    if (const VideoBingoPrizeViewValue* const definition = Find(prize.id)) return *definition;

    const VideoBingoPrizeViewValue* const bingo = Find(kBingoPrizeId);
    if (!bingo) throw PresentationLayerException("There is no prize with the id " + prize.id);
    // The amount is the win itself, not a multiple of the bet: a jackpot won with 5000 gets a
    // prizeAmount of 5000, marked as a jackpot.
    return {prize.id, prize.win, true, bingo->isBonus, bingo->isMistery, bingo->pattern};
}

PrizeValues PrizeDefinitionsModel::Explain(const GamePrizesDomainLayerPoco& picture) const {
    PrizeValues values;
    for (const PrizeDomainLayerPoco& prize : picture.prizes) values.push_back({prize, GetPrizeDefinition(prize)});
    return values;
}

bool PrizeDefinitionsModel::IsBingoAJackpot() const {
    const VideoBingoPrizeViewValue* const bingo = Find(kBingoPrizeId);
    return bingo && bingo->isJackpot;
}

// The reference points into _definitions and holds until the next SetPrizeDefinitions. An unknown
// name gets the bingo's first pattern, not a random one.
const CellPattern& PrizeDefinitionsModel::GetRandomPattern(std::string_view prizeName) const {
    if (const VideoBingoPrizeViewValue* const prize = Find(prizeName))
        return prize->pattern.at(_random->Range(0, static_cast<int>(prize->pattern.size())));
    if (const VideoBingoPrizeViewValue* const bingo = Find(kBingoPrizeId)) return bingo->pattern.at(0);
    throw PresentationLayerException("Bad prizeName");
}

std::vector<Long> PrizeDefinitionsModel::GetPaytablePrizesAmounts(Long betAmount) const {
    std::vector<Long> amounts;
    // The amounts keep the order of _definitions. A prize of 3 times the bet gives 60 at a bet of
    // 20.
    for (const VideoBingoPrizeViewValue& prize : _definitions)
        amounts.push_back(CheckedMultiply(prize.prizeAmount, betAmount));
    return amounts;
}

void PrizeDefinitionsModel::CheckPrizes(const GamePrizes& pictures) const {
    for (const GamePrizesDomainLayerPoco& picture : pictures) {
        for (const auto& [prize, definition] : Explain(picture)) {
            if (prize.cardIndex < 0 || prize.cardIndex >= CardCount())
                throw PresentationLayerException(fmt::format("{} is on no card {}", prize.id, prize.cardIndex));
            // PrizeModelValue::Pattern looks this index up later, so one outside the definition's
            // patterns is refused here, with the prize named.
            if (prize.patternIndex < 0 || prize.patternIndex >= std::ssize(definition.pattern))
                throw PresentationLayerException(fmt::format("{} has no pattern {}", prize.id, prize.patternIndex));
        }
    }
}

// Returns null for an unknown name. The pointer goes into _definitions, so it must not be kept
// across a SetPrizeDefinitions.
const VideoBingoPrizeViewValue* PrizeDefinitionsModel::Find(std::string_view prizeName) const {
    const auto found = std::ranges::find(_definitions, prizeName, &VideoBingoPrizeViewValue::prizeName);
    return found != _definitions.end() ? &*found : nullptr;
}

}  // namespace plexo::games::videobingo
