/*
 * Ties the fields of a title's tuning records to their members, and answers lookups on those
 * records by the server's symbol ids. Each Describe reads one record; where values must agree with
 * one another, or a list must hold something, it checks them after reading and fails the record.
 * The lookups treat a missing symbol differently: a look must exist in one of two tables, while a
 * sound may be missing.
 */
#include "games/slots/presentation/slots_configuration.h"

#include "engine/graphics/sprite.h"
#include "foundation/exceptions.h"

namespace plexo::games::slots {

// The enumerator's own spelling is the server's id, so the default S03 gives "S03". Renaming an
// enumerator of SlotsSymbols would break the comparison with the server's symbols.
std::string SlotsGeneralGameConfiguration::BaseGameScatterSymbolString() const {
    return EnumName(baseGameScatterSymbol);
}

std::string SlotsGeneralGameConfiguration::FreeGameScatterSymbolString() const {
    return EnumName(freeGameScatterSymbol);
}

void SlotsGeneralGameConfiguration::Describe(Fields& fields) {
    fields.Optional("reelsWindowAllRows", reelsWindowAllRows);
    fields.Optional("reelsWindowVisibleRows", reelsWindowVisibleRows);
    // The key is the name that the data uses, and it need not match the member's. A member can be
    // renamed freely, but a changed key no longer finds its value in existing data.
    fields.Optional("reelsWindowColums", reelsWindowColumns);
    fields.Optional("reelRandomSymbolsCount", reelRandomSymbolsCount);
    fields.Optional("reelSpinDuration", reelSpinDuration);
    fields.Optional("stopSpinBounceDuration", stopSpinBounceDuration);
    fields.Optional("timePressingPlayButtonToEnterInAutoPlay", timePressingPlayButtonToEnterInAutoPlay);
    fields.Optional("activeReelsWhileBonus", activeReelsWhileBonus);
    fields.Optional("baseGameScatterSymbol", baseGameScatterSymbol);
    fields.Optional("freeGameScatterSymbol", freeGameScatterSymbol);
    fields.Optional("miniumScatterSymbolsNecesariesToStartBonus", minimumScattersToStartBonus);
    fields.Optional("forcePrizesSlotsAssetBundleInfo", forcePrizesCanvas);
    fields.Optional("lineGroup", lineGroup);
    fields.Optional("lineAnimationRepetitions", lineAnimationRepetitions);
    fields.Optional("scatterAnimationRepetitions", scatterAnimationRepetitions);
    fields.Required("reelSymbolAnimatorPrefab", reelSymbolAnimatorPrefab);

    // Checked after the fields are read, so that the final values are judged. The stake is the bet
    // times lineGroup, so zero lines would make a spin cost nothing.
    if (reelsWindowVisibleRows < 1 || lineGroup < 1) fields.Fail("the rows and the lines must be positive");
    // The defaults agree, five flags for five columns. A title that sets six columns must
    // therefore give the flags too, or 5 is compared with 6 and the record fails. The signed
    // std::ssize keeps the comparison with Int free of sign conversion.
    if (std::ssize(activeReelsWhileBonus) != reelsWindowColumns)
        fields.Fail("activeReelsWhileBonus needs a flag for each column");
}

void SymbolData::Describe(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("animationName", animationName);
}

// The reference points into this object's own table, so it holds only as long as the configuration
// and that entry do.
const SymbolData& SymbolsConfiguration::Find(std::string_view symbolId, bool inBonus) const {
    // Puts the table asked for first: bonus then base in a bonus, base then bonus otherwise. A
    // symbol that looks the same in both games thus needs only one entry.
    for (const BySymbol<SymbolData>* table : {inBonus ? &bonus : &base, inBonus ? &base : &bonus}) {
        if (const auto found = table->find(symbolId); found != table->end()) return found->second;
    }
    // SlotsException is the type that SlotsController::TryOnReels turns into an error answer;
    // another type would pass through it.
    throw SlotsException(fmt::format("Symbol {} from server don't exist on configuration", symbolId));
}

void SymbolsConfiguration::Describe(Fields& fields) {
    fields.Required("base", base);
    fields.Required("bonus", bonus);
}

// Unlike SymbolsConfiguration::Find, this does not fall back to the other table. A symbol listed
// only in symbolSounds is silent in the bonus.
Asset<Sound> SlotsAudioConfiguration::FindSymbolSound(std::string_view symbolId, bool inBonus) const {
    const BySymbol<Asset<Sound>>& sounds = inBonus ? bonusSymbolSounds : symbolSounds;
    const auto found = sounds.find(symbolId);
    return found != sounds.end() ? found->second : nullptr;
}

void SlotsAudioConfiguration::Describe(Fields& fields) {
    // The pairs hold pointers, so that the loop fills the members themselves and not copies. The
    // first pair spells out its type for the others.
    for (const auto& [name, clips] : {std::pair{"normalCollectSounds", &normalCollectSounds},
                                      {"freeGamesCollectSounds", &freeGamesCollectSounds},
                                      {"lastFreeGamesCollectSounds", &lastFreeGamesCollectSounds}}) {
        fields.Required(name, *clips);
        // A recount lasts as long as its clip, so an empty list would leave it with neither sound
        // nor length.
        if (clips->empty()) fields.Fail(fmt::format("'{}' holds no clip", name));
    }
    fields.Required("rollerStart", rollerStart);
    fields.Required("normalRollerStop", normalRollerStop);
    fields.Required("bonusRollerStop", bonusRollerStop);
    fields.Required("scatterRollerStop", scatterRollerStop);
    fields.Required("startBonusSound", startBonusSound);
    fields.Required("freeGamesTitle", freeGamesTitle);
    fields.Required("freeGamesLoop", freeGamesLoop);
    fields.Optional("respin", respin);
    fields.Optional("symbolSounds", symbolSounds);
    fields.Optional("bonusSymbolSounds", bonusSymbolSounds);
}

void SlotsPrizeIntervalsConfiguration::Describe(Fields& fields) {
    for (const auto& [name, bounds] : {std::pair{"normalGameAudioIntervalsMax", &normalGameAudioIntervalsMax},
                                       {"freeGameAudioIntervalsMax", &freeGameAudioIntervalsMax},
                                       {"lastFreeGameAudioIntervalsMax", &lastFreeGameAudioIntervalsMax}}) {
        fields.Required(name, *bounds);
        // A list without bounds would give no interval to place a win in.
        if (bounds->empty()) fields.Fail(fmt::format("'{}' holds no interval", name));
    }
    fields.Required("bigWinIntervalsMax", bigWinIntervalsMax);
}

void FreeGamesMarkerConfiguration::Describe(Fields& fields) {
    // The base's fields come from the same record as the digits, so leaving out this call would
    // lose the scene's own settings.
    AssetBundleSceneInfo::Describe(fields);
    fields.Optional("numbers", numbers);
}

void SlotsGamePopupsConfiguration::Describe(Fields& fields) {
    fields.Required("freeGamesMarkerConfiguration", freeGamesMarker);
    fields.Required("paytableHelpPrefabId", paytableHelpPrefabId);
    fields.Required("paytableHelpPagesPrefabsIds", paytableHelpPagesPrefabsIds);
    fields.Optional("windowSortingLayer", windowSortingLayer);
}

void SlotsHelpConfiguration::Describe(Fields& fields) {
    fields.Required("helpConfiguration", helpConfiguration);
}

void SlotsExpansionConfiguration::Describe(Fields& fields) {
    fields.Required("respinTransitionConfig", respinTransition);
}

}  // namespace plexo::games::slots
