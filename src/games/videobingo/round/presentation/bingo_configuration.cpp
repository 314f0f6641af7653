/*
 * Describes the video bingo configuration field by field and answers look-ups in it. Each Describe
 * names its section's keys to the Fields object, and some then fail on values that the rest of the
 * code could not work with. The look-ups search the lists so filled for a jackpot, ball colour,
 * prize, bet colour or recount step. ColorOfBet and StepFor do not test for an empty list
 * themselves; they depend on the checks in Describe.
 */
#include "games/videobingo/round/presentation/bingo_configuration.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "foundation/exceptions.h"

namespace plexo::games::videobingo {
namespace {

// Returns a pointer into `items`, or null when nothing matches. The list must outlive the pointer
// and not be changed meanwhile. Where several items match, the first wins, so the order in the
// configuration decides.
template <class Item, class Matches>
const Item* FindFirst(const std::vector<Item>& items, Matches matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

void VideoBingoGeneralConfiguration::Describe(Fields& fields) {
    fields.Optional("cards", cards);
    fields.Optional("baseBalls", baseBalls);
    fields.Optional("extraBalls", extraBalls);
    fields.Optional("extractionInterval", extractionInterval);
    fields.Optional("bigBallExtraBallDelay", bigBallExtraBallDelay);
    fields.Optional("kwikBallTimeout", kwikBallTimeout);
    fields.Optional("buyExtraDelay", buyExtraDelay);
    fields.Optional("showDrumDelay", showDrumDelay);
    fields.Optional("hidePaytableTutorialDelay", hidePaytableTutorialDelay);
    fields.Optional("paytableShowAnimationTime", paytableShowAnimationTime);
    fields.Optional("paytableHideAnimationDistance", paytableHideAnimationDistance);
    fields.Optional("uncoverVisibleMinimumPrizeValue", uncoverVisibleMinimumPrizeValue);
    fields.Optional("nearBonusBlinkTime", nearBonusBlinkTime);
    fields.Optional("nearBonusText", nearBonusText);

    // Comes after the fields because it judges the values they have received. A single 0 among the
    // three counts is enough to fail.
    if (cards < 1 || baseBalls < 1 || extraBalls < 1) fields.Fail("the counts of cards and balls must be positive");
}

void JackpotAssetBundleInfo::Describe(Fields& fields) {
    // The scene's own fields belong to the base and would go undescribed without this call.
    AssetBundleSceneInfo::Describe(fields);
    fields.Required("id", id);
}

// Throws for an unknown id, unlike FindPrize and FindBallColor, which return null. The reference
// points into `jackpotInGame` and lasts only as long as that list is left unchanged.
const JackpotAssetBundleInfo& VideoBingoPrefabsConfiguration::GetJackpotConfiguration(
    std::string_view jackpotId) const {
    const JackpotAssetBundleInfo* const found =
        FindFirst(jackpotInGame, [&](const JackpotAssetBundleInfo& jackpot) { return jackpot.id == jackpotId; });
    if (!found) throw PresentationLayerException(fmt::format("Don't exist jackpot configuration for {}", jackpotId));
    return *found;
}

void VideoBingoPrefabsConfiguration::Describe(Fields& fields) {
    fields.Optional("canal", canal);
    fields.Optional("canalExtra", canalExtra);
    fields.Optional("extraBall", extraBall);
    fields.Optional("uncover", uncover);
    fields.Optional("magnifier", magnifier);
    fields.Optional("kwikBall", kwikBall);
    fields.Optional("kwikBallCanalExtra", kwikBallCanalExtra);
    fields.Optional("kwikBallFullScreenAnimation", kwikBallFullScreenAnimation);
    fields.Optional("nearHigh", nearHigh);
    fields.Optional("nearMedium", nearMedium);
    fields.Optional("nearLow", nearLow);
    fields.Optional("paytable", paytable);
    fields.Optional("help", help);
    // An empty list passes here, but GetJackpotConfiguration then throws for every id.
    fields.Optional("jackpotInGame", jackpotInGame);
}

// `from` and `to` are both part of the range, as FindBallColor compares them. The text colour is
// the only field that may be left out.
void BallColorConfiguration::Describe(Fields& fields) {
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Required("backgroundBallColor", backgroundBallColor);
    fields.Optional("textColor", textColor);
}

// A range from 1 to 15 covers both 1 and 15. Where ranges overlap the first one listed wins, and a
// number outside all of them gives null, which the caller must handle.
const BallColorConfiguration* VideoBingoBallsConfiguration::FindBallColor(Int number) const {
    return FindFirst(ballColorsConfiguration,
                     [&](const BallColorConfiguration& range) { return range.from <= number && number <= range.to; });
}

void VideoBingoBallsConfiguration::Describe(Fields& fields) {
    fields.Optional("ballColorsConfiguration", ballColorsConfiguration);
    fields.Optional("smallBallSprites", smallBallSprites);
    fields.Optional("bigBallSprites", bigBallSprites);
    fields.Optional("extraBallSprites", extraBallSprites);
    fields.Optional("kwikBallBackgroundSprite", kwikBallBackgroundSprite);
    // A range's background colour, taken as a number, must be a valid index in each of the three
    // sprite lists. A colour with the value 3 therefore needs at least 4 sprites in every list.
    // The first pair spells out its type so that the two braced ones after it can take the same.
    for (const auto& [name, sprites] : {std::pair{"smallBallSprites", &smallBallSprites},
                                        {"bigBallSprites", &bigBallSprites},
                                        {"extraBallSprites", &extraBallSprites}}) {
        // Only colours that some range uses are checked, so without ranges the sprite lists may
        // have any length.
        for (const BallColorConfiguration& range : ballColorsConfiguration) {
            if (static_cast<std::size_t>(range.backgroundBallColor) >= sprites->size())
                fields.Fail(fmt::format("'{}' has no sprite for {} balls", name, EnumName(range.backgroundBallColor)));
        }
    }
}

void CellsConfiguration::Describe(Fields& fields) {
    fields.Optional("idleColor", idleColor);
    fields.Optional("idleSprite", idleSprite);
    fields.Optional("markedColor", markedColor);
    fields.Optional("markedSprite", markedSprite);
    fields.Optional("prizeBackgroundColor", prizeBackgroundColor);
    fields.Optional("prizeTextColor", prizeTextColor);
}

// The order matters, because ColorOfBet picks a colour by its index: in this list bet 0 maps to
// #0C6B7F and bet 10 to #CE1C0A.
std::vector<Color> VideoBingoCardsConfiguration::DefaultColors() {
    std::vector<Color> colors;
    for (const char* color : {"#0C6B7F", "#05AA00", "#968721", "#FFFC02", "#964F0C", "#FC8726", "#2B4C9B", "#7C7C7C",
                              "#545454", "#FF3FFF", "#CE1C0A"}) {
        colors.push_back(Color::Parse(color).value());
    }
    return colors;
}

// An index outside the list takes the nearest end: with 11 colours, 15 gives colors[10] and -1
// gives colors[0]. The list must not be empty, since the upper bound would then be -1, below the
// lower one, and std::clamp does not allow that.
Color VideoBingoCardsConfiguration::ColorOfBet(Int betIndex) const {
    return colors[std::clamp<std::ptrdiff_t>(betIndex, 0, std::ssize(colors) - 1)];
}

void VideoBingoCardsConfiguration::Describe(Fields& fields) {
    fields.Optional("colors", colors);
    fields.Optional("cellsConfiguration", cellsConfiguration);

    // Upholds what ColorOfBet takes for granted, that there is at least one colour.
    if (colors.empty()) fields.Fail("the cards need a colour");
}

void PrizePattern::Describe(Fields& fields) {
    fields.Optional("prizeAnimation", prizeAnimation);
    fields.Optional("cardPrizeAnimation", cardPrizeAnimation);
    fields.Optional("bigBallPrizeAnimation", bigBallPrizeAnimation);
    fields.Optional("fullScreenPrizeAnimation", fullScreenPrizeAnimation);
}

void PrizeConfiguration::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("patterns", patterns);
    fields.Optional("sound", sound);
    fields.Optional("endDelay", endDelay);
    fields.Optional("isJackpot", isJackpot);
    // The quoted keys are what the configuration is matched by, so this spelling can change only
    // together with the configurations that use it.
    fields.Optional("isMistery", isMistery);
}

// Null when no prize has this id; if two share it, the first one listed is returned.
const PrizeConfiguration* VideoBingoPrizesConfiguration::FindPrize(std::string_view id) const {
    return FindFirst(prizes, [&](const PrizeConfiguration& prize) { return prize.id == id; });
}

void VideoBingoPrizesConfiguration::Describe(Fields& fields) {
    fields.Required("prizes", prizes);
    fields.Optional("oneToJackpotId", oneToJackpotId);
    fields.Optional("oneToBingoId", oneToBingoId);
}

void RecountAnimationStep::Describe(Fields& fields) {
    fields.Required("animationType", animationType);
    fields.Required("minPrizeToPlay", minPrizeToPlay);
    fields.Optional("recountSound", recountSound);
}

// Picks the last step in the list whose minimum lies strictly below the win. With minimums 0, 10
// and 50, a win of 10 still gets the first step, 11 the second and 60 the third.
const RecountAnimationStep& VideoBingoRecountConfiguration::StepFor(Long normalizedWin) const {
    // The fallback when no minimum is below the win, as with a win of 0 and a first minimum of 0.
    // Taking the front needs a list that is not empty, which Describe checks.
    const RecountAnimationStep* reached = &steps.front();
    for (const RecountAnimationStep& step : steps) {
        // The loop runs on after a match and lets later steps override earlier ones, so the steps
        // belong in rising order. Listed as 50 then 10, a win of 60 would end on the step for 10.
        if (step.minPrizeToPlay < normalizedWin) reached = &step;
    }
    return *reached;
}

void VideoBingoRecountConfiguration::Describe(Fields& fields) {
    fields.Optional("steps", steps);

    if (steps.empty()) fields.Fail("the recount needs a step");
}

void VideoBingoAudioConfiguration::Describe(Fields& fields) {
    fields.Optional("extractBall", extractBall);
    fields.Optional("markNears", markNears);
    fields.Optional("showCanalExtra", showCanalExtra);
    fields.Optional("extraBallLoop", extraBallLoop);
    fields.Optional("freeExtraBall", freeExtraBall);
    fields.Optional("buyExtraBall", buyExtraBall);
    fields.Optional("showClamp", showClamp);
    fields.Optional("uncoverIn", uncoverIn);
    fields.Optional("uncoverLoop", uncoverLoop);
    fields.Optional("kwikBallSelection", kwikBallSelection);
    fields.Optional("kwikBallAnimation", kwikBallAnimation);
    fields.Optional("kwikBallIn", kwikBallIn);
    fields.Optional("kwikBallLoop", kwikBallLoop);
    fields.Optional("kwikBallOut", kwikBallOut);
    fields.Optional("oneForBingo", oneForBingo);

    // Exactly two sounds pass, and so do more. As the check reads the list's size, it has to
    // follow the line that describes `markNears`.
    if (markNears.size() < 2) fields.Fail("markNears needs at least two sounds");
}

}  // namespace plexo::games::videobingo
