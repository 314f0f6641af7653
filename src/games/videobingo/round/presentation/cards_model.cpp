/*
 * Turns balls and prize pictures into what the cards show: cell states, wins and a list of prize
 * animations for each card. SetCards comes first, since it sizes both lists that the rest index by
 * card. A ball then marks cells, its picture sets the prizes and after them the near wins, and the
 * cards are announced as a whole. Animations gather until PlayPrizeAnimations hands them out, and
 * the ids already listed keep a prize from being added to its card twice.
 */
#include "games/videobingo/round/presentation/cards_model.h"

#include <algorithm>
#include <map>

#include "foundation/exceptions.h"
#include "platform/base/numbers.h"

namespace plexo::games::videobingo {
namespace {

// A cell past the pattern's end is not part of it. The pattern {1, 0, 1} needs cells 0 and 2.
bool Needs(const CellPattern& pattern, const CellViewValue& cell) {
    return cell.id < std::ssize(pattern) && pattern[cell.id] == 1;
}

/// All that one cell would win.
struct NearModelValue {
    Long value = 0;
    bool isHigh = false;
    bool isBonus = false;
};

}  // namespace

Long CardsModel::GetCardsWon() const {
    Long won = 0;
    for (const CardViewValue& card : _cards) won = CheckedAdd(won, card.win);
    return won;
}

// Works on a copy, so that a card id out of range, which throws from at(), leaves the shown cards
// as they were. The next picture counts the wins from zero and drops what was added here.
void CardsModel::UpdateWinLabel(const std::vector<MiniSlotsViewValue>& miniSlots) {
    std::vector<CardViewValue> cards = _cards;
    for (const MiniSlotsViewValue& miniSlot : miniSlots) {
        Long& win = cards.at(miniSlot.cardId).win;
        win = CheckedAdd(win, miniSlot.bonusWin);
    }
    _cards = std::move(cards);
    Announce();
}

void CardsModel::SetCards(const std::vector<CardDomainLayerPoco>& cards) {
    _cards.clear();
    for (const CardDomainLayerPoco& dealt : cards) {
        CardViewValue& card = _cards.emplace_back(CardViewValue{.id = dealt.id});
        // A cell's id is its place on the card, from 0, which is what the patterns index by.
        for (const Int number : dealt.numbers)
            card.cells.push_back({.id = static_cast<Int>(card.cells.size()), .number = number});
    }
    _animations.assign(_cards.size(), {});
    Announce();
}

void CardsModel::ResetCards() {
    for (CardViewValue& card : _cards) {
        card = {.id = card.id, .enabledTapping = card.enabledTapping, .cells = std::move(card.cells)};
        for (CellViewValue& cell : card.cells) cell.state = CellStateType::Idle;
    }
    _animations.assign(_cards.size(), {});
    Announce();
}

void CardsModel::UpdateCardsTapping(bool enabled) {
    for (CardViewValue& card : _cards) card.enabledTapping = enabled;
    Announce();
}

std::vector<Int> CardsModel::NumbersOf(const CellPattern& pattern, Int cardIndex) const {
    if (cardIndex < 0 || cardIndex >= std::ssize(_cards)) {
        Log::Warning("Card index {} is out of range. Resseting it to 0", cardIndex);
        cardIndex = 0;
    }
    std::vector<Int> numbers;
    for (const CellViewValue& cell : _cards.at(cardIndex).cells) {
        if (Needs(pattern, cell)) numbers.push_back(cell.number);
    }
    return numbers;
}

void CardsModel::UpdateCards(Int ball) {
    MarkCards(ball);
    Announce();
}

void CardsModel::UpdateCards(Int ball, const PrizeValues& picture) {
    // Marking comes first: a cell just drawn must no longer be free when SetNears looks for the
    // one that is missing.
    MarkCards(ball);
    SetPrizes(picture, false);
    SetNears(picture);
    Announce();
}

void CardsModel::RestoreCards(const std::vector<Int>& balls, const PrizeValues& picture,
                              const std::vector<Long>& misteryWins) {
    UpdateCardsTapping(false);
    UpdateCellsCardsTapping(false);
    for (const Int ball : balls) MarkCards(ball);
    SetPrizes(picture, true);
    SetNears(picture);

    // After SetPrizes, which starts the wins from zero. The amounts go in card order to the cards
    // with a mystery prize: {50, 20} with such prizes on cards 0 and 2 gives 50 to card 0 and 20
    // to card 2.
    auto misteryWin = misteryWins.begin();
    for (CardViewValue& card : _cards) {
        if (card.hasMistery && misteryWin != misteryWins.end()) card.win = CheckedAdd(card.win, *misteryWin++);
    }
    Announce();
}

void CardsModel::MarkCards(Int ball) {
    for (CardViewValue& card : _cards) {
        for (CellViewValue& cell : card.cells) {
            if (cell.number == ball && cell.IsFree()) cell.state = CellStateType::Marked;
        }
    }
}

void CardsModel::SetPrizes(const PrizeValues& picture, bool isRestoration) {
    for (CardViewValue& card : _cards) card.win = 0;

    for (const PrizeModelValue& prize : picture) {
        const auto& [game, definition] = prize;
        CardViewValue& card = _cards.at(game.cardIndex);
        if (definition.prizeName == kBingoPrizeId) card.visibleOneToBingo = game.isPossiblePrize;
        if (game.isPossiblePrize) continue;

        const auto animation = std::make_shared<PrizeAnimationViewValue>(game.id, game.cardIndex, 0, game.win,
                                                                         game.patternIndex, isRestoration);
        // A picture may repeat earlier prizes, but only one not yet listed on its card raises the
        // flag. A restored prize is listed too, so that a later picture does not show it again.
        if (AddAnimation(game.cardIndex, animation) && !isRestoration) _hasPrizesToShow = true;

        for (CellViewValue& cell : card.cells) {
            if (Needs(prize.Pattern(), cell)) cell.state = CellStateType::Prize;
        }
        card.visibleWin = true;
        card.win = CheckedAdd(card.win, game.win);
        card.isBonusRewarded |= definition.StartsBonusGame();
        // A jackpot overrides what earlier prizes of the picture decided for the card, so the
        // picture's order counts here.
        if (definition.isJackpot) card.isBonusRewarded = definition.isBonus;
        card.hasMistery |= definition.isMistery;
        // Cards with a bonus, but at least 1: none gives 1, three give 3.
        _bonusMultiplier = std::max<Int>(std::ranges::count_if(_cards, &CardViewValue::isBonusRewarded), 1);
    }
}

void CardsModel::SetNears(const PrizeValues& picture) {
    // Keyed by the cell, so that prizes waiting for the same one add up: wins of 30 and 50 make a
    // near amount of 80. The pointers hold because no list of cells changes its size here.
    std::map<CellViewValue*, NearModelValue> nears;
    for (const PrizeModelValue& prize : picture) {
        if (!prize.game.isPossiblePrize) continue;
        std::vector<CellViewValue>& cells = _cards.at(prize.game.cardIndex).cells;
        const auto missing = std::ranges::find_if(
            cells, [&](const CellViewValue& cell) { return cell.IsFree() && Needs(prize.Pattern(), cell); });
        if (missing == cells.end()) continue;

        NearModelValue& near = nears[&*missing];
        near.value = CheckedAdd(near.value, prize.game.win);
        near.isBonus |= prize.definition.StartsBonusGame();
        near.isHigh |= prize.definition.isJackpot || near.isBonus;
    }

    const Int count = static_cast<Int>(nears.size());
    // The new count is kept in either case, but told only when it rises. From 3 down to 1 is
    // silent, and a later 2 is told.
    if (count > std::exchange(_extractedNears, count)) _nearsChanged->Fire(count);

    Long highest = 0;
    // With 100, 40 and 40 and no jackpot or bonus, the first becomes NearMedium and the others
    // NearLow; equals at the top are both NearMedium. High cells count towards the highest as
    // well.
    for (const auto& [cell, near] : nears) highest = std::max(highest, near.value);
    for (const auto& [cell, near] : nears) {
        using enum CellStateType;
        cell->nearAmount = near.value;
        cell->isBonus = near.isBonus;
        cell->state = near.isHigh ? NearHigh : near.value < highest ? NearLow : NearMedium;
    }
}

void CardsModel::ResetExtractedNears() {
    _extractedNears = 0;
    _nearsChanged->Fire(0);
}

bool CardsModel::AddAnimation(Int cardIndex, const Animation& animation) {
    std::vector<Animation>& listed = _animations.at(cardIndex);
    if (std::ranges::any_of(listed, [&](const Animation& each) { return each->prizeId == animation->prizeId; }))
        return false;
    listed.push_back(animation);
    return true;
}

void CardsModel::SetOneToJackpotPrizeAnimation(Int cardIndex, bool show) {
    SetHint(_oneToJackpot, _prizes->oneToJackpotId, cardIndex, show);
}

void CardsModel::SetOneToBingoPrizeAnimation(Int cardIndex, bool play) {
    SetHint(_oneToBingo, _prizes->oneToBingoId, cardIndex, play);
}

// The one object is reused, so its flag changes on each card that lists it. Showing it again makes
// it wait anew; hiding it leaves it listed as played and does not lower the flag for waiting
// prizes.
void CardsModel::SetHint(Animation& hint, const std::string& id, Int cardIndex, bool show) {
    if (!hint) hint = std::make_shared<PrizeAnimationViewValue>(id, cardIndex);
    hint->hasBeenPlayed = !show;
    _hasPrizesToShow |= show;
    AddAnimation(cardIndex, hint);
}

// Ask before PlayPrizeAnimations: afterwards the listed entries count as played, and the first one
// is returned even if it is a hint.
std::string CardsModel::LeadingPrizeId() const {
    Animation first;
    for (const std::vector<Animation>& listed : _animations) {
        for (const Animation& animation : listed) {
            const bool isHint = animation == _oneToJackpot || animation == _oneToBingo;
            if (!isHint && !animation->hasBeenPlayed) return animation->prizeId;
            if (!first) first = animation;
        }
    }
    if (!first) throw PresentationLayerException("Unable to suit a prizeId to the win lerp animation.");
    return first->prizeId;
}

void CardsModel::PlayPrizeAnimations() {
    _hasPrizesToShow = false;
    // Copies taken before the flags change, so that listeners can tell new prizes from those
    // already played.
    std::vector<PrizeAnimationViewValue> values;
    for (const std::vector<Animation>& listed : _animations) {
        for (const Animation& animation : listed) values.push_back(*animation);
    }
    // Before the firing: a listener that has nothing to show lets the round draw on, which may raise a hint anew.
    for (const std::vector<Animation>& listed : _animations) {
        for (const Animation& animation : listed) animation->hasBeenPlayed = true;
    }
    if (!values.empty()) _playPrizes->Fire(std::move(values));
}

MagnifierViewValue CardsModel::FindMagnifierCell(Int number) const {
    const auto suitability = [number](const CellViewValue& cell) {
        if (!cell.IsFree() || cell.number < 1) return 0;
        if (cell.number == number) return 3;
        return cell.state == CellStateType::Idle ? 2 : 1;
    };

    // Only a strictly better cell replaces the one found, so the first of equals wins. As the
    // search starts below 0, cards with no free cell yield their first cell.
    MagnifierViewValue found;
    int best = -1;
    for (const CardViewValue& card : _cards) {
        for (const CellViewValue& cell : card.cells) {
            if (suitability(cell) <= best) continue;
            best = suitability(cell);
            found = {card.id, cell.id, cell.number};
        }
    }
    return found;
}

Int CardsModel::GetMagnifierPlacement(Int number) {
    const MagnifierViewValue magnifier = FindMagnifierCell(number);
    for (CardViewValue& card : _cards) {
        for (CellViewValue& cell : card.cells) cell.isTappable = cell.IsFree() && cell.number != magnifier.number;
    }
    Announce();
    _magnifierMoved->Fire(magnifier);
    return magnifier.number;
}

void CardsModel::UpdateCellsCardsTapping(bool enabled) {
    for (CardViewValue& card : _cards) {
        for (CellViewValue& cell : card.cells) cell.isTappable = enabled;
    }
}

}  // namespace plexo::games::videobingo
