/*
 * Plays the bonus games of a bingo round, one pick at a time. QueueBonuses lists the ids that the
 * cards have won, BonusInfo describes them all to the client, and PickBonus plays the first
 * through the function that kBonusGames holds for it. Those functions share game.bonuses: they
 * deal on the first pick, keep the deal in its state and read the number of earlier picks from its
 * positions. PickBonus alone records positions and winnings and moves on to the next game, so the
 * functions should be reached through it.
 */
#include "devserver/bingo/bonus.h"

#include <algorithm>
#include <numeric>

namespace plexo::devserver::bingo {
namespace {

using platform::FromJson;
using platform::ToJson;
using Values = std::vector<std::int64_t>;

/// Picks show what they are worth on one card, and pay that for each.
std::int64_t BonusCards(const Game& game) {
    return game.Now().Count(Prize::Kind::Bonus);
}

/// One spin multiplies the prize of each mystery card.
BonusPick SpinMiniSlots(Server& server, Game& game, int) {
    // The weights add up to 100, so they read as per cent: 2 comes in 35 of 100 spins and 10 in 5.
    constexpr int kMultipliers[] = {2, 3, 5, 8, 10};
    constexpr int kWeights[] = {35, 30, 20, 10, 5};

    const std::optional<Json> ordered = server.TakeOutcome("bonus");
    BonusPick spin{.endsBonus = true};
    // An ordered outcome lists one multiplier for each mystery win, in the order of Wins(). The
    // number of values so far is the index of the next.
    for (const Hit& win : game.Now().Wins()) {
        if (win.prize->kind != Prize::Kind::Mystery) continue;
        const std::int64_t multiplier =
            ordered ? ordered->At(spin.values.size()).AsInteger() : kMultipliers[server.Random().Weighted(kWeights)];
        spin.additionalInfo.Push(multiplier);
        // Only what the multiplier adds is won here. A prize of 10 bets at a bet of 50 with
        // multiplier 3 adds 10 * 50 * 2 = 1,000, while additionalInfo shows the 3.
        spin.won += spin.values.emplace_back(win.prize->value * game.bet * (multiplier - 1));
    }
    // Kept apart from the values, which PickBonus clears when the game ends, because BonusInfo
    // still reports them afterwards.
    game.bonuses.mysteryWins = spin.values;
    return spin;
}

constexpr int kBoardItems = 12;

/// Items are picked until an empty one comes, whose answer also tells what the others held.
BonusPick PickItem(Server& server, Game& game, int position) {
    Bonuses& bonuses = game.bonuses;
    if (bonuses.state.IsNull()) {
        // Nine prizes and three empty items, in bets. With this deal an empty one comes by the
        // tenth pick at the latest.
        Values items{5, 5, 10, 10, 10, 15, 20, 25, 50, 0, 0, 0};
        server.Random().Shuffle(items);
        // An ordered list replaces the shuffled one and keeps its order, so it fixes what each
        // pick finds. It is in bets too, as the next line multiplies either list.
        if (const std::optional<Json> ordered = server.TakeOutcome("bonus")) items = FromJson<Values>(*ordered);
        for (std::int64_t& item : items) item *= game.bet;
        bonuses.state = ToJson(items);
    }

    const Values items = FromJson<Values>(bonuses.state);
    if (position < 0 || position >= kBoardItems || std::ranges::count(bonuses.positions, position) > 0)
        throw std::invalid_argument("That item cannot be picked");
    const auto picked = items.begin() + std::ssize(bonuses.positions);
    // The last item ends the game even if it holds a prize, for an ordered list need not contain
    // an empty one.
    const bool ends = *picked == 0 || picked + 1 == items.end();
    // A pick that goes on shows one value, and the ending one shows itself and all that were left.
    // Only the payment is multiplied by the number of bonus cards.
    return {.won = *picked * BonusCards(game), .values = {picked, ends ? items.end() : picked + 1}, .endsBonus = ends};
}

// The first row has no empty cell, so the first pick wins something unless the order is refused.
// The rows above have one, one, two and three.
constexpr int kPyramidCells = 6;
/// In bets. The last cell of a row is the sum of the others, save in the last row, where it is the mini-jackpot.
constexpr std::int64_t kPyramid[][kPyramidCells] = {
    {1, 2, 2, 3, 4, 12}, {0, 2, 3, 4, 5, 14}, {0, 4, 5, 6, 8, 23}, {0, 0, 8, 10, 12, 30}, {0, 0, 0, 15, 25, 170},
};

Values DealRow(Dice& dice, const Game& game, std::size_t row) {
    Values cells(std::begin(kPyramid[row]), std::end(kPyramid[row]));
    dice.Shuffle(cells);
    for (std::int64_t& cell : cells) cell *= game.bet;
    return cells;
}

/// One cell of each row is picked, until an empty one or the top. The answer tells the other cells of that row, and
/// at the end all those of the rows ahead.
BonusPick ClimbPyramid(Server& server, Game& game, int position) {
    Json& state = game.bonuses.state;
    if (position < 0 || position >= kPyramidCells) throw std::invalid_argument("That cell cannot be picked");
    // The ordered outcome is taken once, on the first pick, and kept for the rows to come. From
    // then on the state is no longer null, which marks the climb as begun.
    if (state.IsNull())
        state = Json::Object{{"order", server.TakeOutcome("bonus").value_or(Json::Array())}, {"grays", Json::Array()}};

    // PickBonus adds the position only after this function returns, so the count of earlier picks
    // is the index of this row.
    const std::size_t row = game.bonuses.positions.size();
    Values cells = DealRow(server.Random(), game, row);
    // The order names one value in bets for each row, and that cell is swapped under the picked
    // position. With {12, 0} the first pick shows 12 bets and the second ends the game. Rows
    // beyond the list are left to chance.
    if (const Values order = FromJson<Values>(state.At("order")); row < order.size()) {
        const auto ordered = std::ranges::find(cells, order[row] * game.bet);
        if (ordered == cells.end()) throw std::invalid_argument("That row has no such cell");
        std::swap(*ordered, cells[position]);
    }
    const std::int64_t value = cells[position];
    cells.erase(cells.begin() + position);

    Json grays = state.At("grays");
    // These are the five unpicked cells of each row climbed so far, which DescribePyramid needs to
    // restore the game. The rows ahead are added to the answer only after this is stored.
    for (const std::int64_t cell : cells) grays.Push(cell);
    state.Set("grays", std::move(grays));

    const bool ends = value == 0 || row + 1 == std::size(kPyramid);
    // The rows ahead are dealt just to be shown, and only when the climb ends. Ending on the
    // second row gives 5 + 3 * 6 = 23 cells.
    for (std::size_t ahead = row + 1; ends && ahead < std::size(kPyramid); ++ahead) {
        std::ranges::copy(DealRow(server.Random(), game, ahead), std::back_inserter(cells));
    }
    return {.won = value * BonusCards(game), .values = {value}, .additionalInfo = ToJson(cells), .endsBonus = ends};
}

void DescribePyramid(const Game& game, Json& info) {
    info.Set("miniJackpotValue", kPyramid[std::size(kPyramid) - 1][kPyramidCells - 1] * game.bet);
    // Before the first pick there are no grays, and the client is told only the mini-jackpot.
    if (const Json* const grays = game.bonuses.state.Find("grays")) {
        info.Set("prizes", ToJson(game.bonuses.values));
        info.Set("grays", *grays);
    }
}

/// Clockwise, as Marisola's wheel is painted.
constexpr std::int64_t kSectors[] = {50, 5, 10, 15, 5, 20, 10, 5, 10, 5, 10, 5};
constexpr int kDivisions = std::size(kSectors);
constexpr int kSelectors = 3;

/// The wheel shows bets, so its multiplier turns them into credits.
std::int64_t RouletteMultiplier(const Game& game) {
    return game.bet * BonusCards(game);
}

BonusPick SpinRoulette(Server& server, Game& game, int) {
    std::vector<int> stops(kDivisions);
    std::iota(stops.begin(), stops.end(), 0);
    server.Random().Shuffle(stops);
    if (const std::optional<Json> ordered = server.TakeOutcome("bonus")) stops = FromJson<std::vector<int>>(*ordered);
    // Only the first stop is used, so this is the only one checked.
    if (stops.at(0) < 0 || stops[0] >= kDivisions) throw std::invalid_argument("The wheel has no such sector");

    BonusPick spin{.endsBonus = true};
    Json selectors;
    for (int selector = 0; selector < kSelectors; ++selector) {
        // The selectors stand four sectors apart and wrap around the wheel. A stop at 10 gives
        // sectors 10, 2 and 6, which are worth 10 + 10 + 10 = 30 bets.
        const int sector = (stops[0] + selector * kDivisions / kSelectors) % kDivisions;
        selectors.Push(sector);
        spin.won += kSectors[sector] * RouletteMultiplier(game);
    }
    spin.values = {spin.won};
    spin.additionalInfo.Set("selectors", std::move(selectors));
    return spin;
}

void DescribeRoulette(const Game& game, Json& info) {
    info.Set("numberOfSelectors", kSelectors);
    info.Set("multiplier", RouletteMultiplier(game));
}

constexpr BonusGame kMiniSlots{"MiniSlots", SpinMiniSlots};
constexpr BonusGame kSelection{"Selection", PickItem};
constexpr BonusGame kRandomSelection{"RandomSelection", PickItem};
constexpr BonusGame kSlots{"Slots", PickItem};
constexpr BonusGame kPyramidal{"Pyramidal", ClimbPyramid, DescribePyramid};
constexpr BonusGame kRoulette{"Roulette", SpinRoulette, DescribeRoulette};
// BonusNamed searches this table, so a game missing here cannot be played, even if a title names
// it.
constexpr BonusGame kBonusGames[] = {kMiniSlots, kSelection, kRandomSelection, kSlots, kPyramidal, kRoulette};

constexpr Title kTitles[] = {
    {"zolvani", kSelection.id},
    {"quorrin", kSelection.id},
    {"zendara", kSelection.id},
    {"corvatto", kPyramidal.id},
    {"marisola", kRoulette.id, kSelection.id},
    {"tivolina", kRandomSelection.id, kSlots.id},
};

const BonusGame& BonusNamed(const std::string& id) {
    const auto found = std::ranges::find(kBonusGames, id, &BonusGame::id);
    if (found == std::end(kBonusGames)) throw std::invalid_argument("No bonus is called " + id);
    return *found;
}

// An ordered name wins over everything and is not checked here; an unknown one throws later, in
// BonusNamed. The rare bonus comes in a quarter of the unordered games of a title that has one.
std::string TitleBonus(Server& server, const Title& title, const Game& game) {
    constexpr double kRareChance = 0.25;
    if (const std::optional<Json> ordered = server.TakeOutcome("bonus-game")) return ordered->AsString();
    const bool isRare = !title.rareBonus.empty() && !game.isOrdered && server.Random().Chance(kRareChance);
    return std::string(isRare ? title.rareBonus : title.bonus);
}

}  // namespace

const Title& TitleOf(std::string_view room) {
    const auto found = std::ranges::find(kTitles, room, &Title::room);
    if (found == std::end(kTitles)) throw std::invalid_argument("No bingo room is called " + std::string(room));
    return *found;
}

void QueueBonuses(Server& server, const Title& title, Game& game) {
    std::vector<std::string>& ids = game.bonuses.ids;
    if (game.Now().Count(Prize::Kind::Mystery) > 0) ids.emplace_back(kMiniSlots.id);
    // Leaves before TitleBonus, so an ordered bonus game stays in store until a round wins a bonus
    // card.
    if (BonusCards(game) == 0) return;
    // The roulette goes first: it starts from the end of bet's information, which the mini-slots' answer replaces.
    const std::string bonus = TitleBonus(server, title, game);
    ids.insert(bonus == kRoulette.id ? ids.begin() : ids.end(), bonus);
}

Json BonusInfo(const Game& game) {
    Json info = Json::Object{{"multiplierPrizes", ToJson(game.bonuses.mysteryWins)}};
    for (const std::string& id : game.bonuses.ids) {
        if (const auto describe = BonusNamed(id).describe) describe(game, info);
    }
    return info;
}

Json AdditionalGameInfo(const Title& title) {
    if (title.bonus != kRoulette.id) return {};
    Json prizes;
    // The prize is the index of the sector, the same number that SpinRoulette sends as a selector.
    for (int sector = 0; sector < kDivisions; ++sector) {
        prizes.Push(Json::Object{{"type", "ROULETTE"}, {"prize", std::to_string(sector)}, {"value", kSectors[sector]}});
    }
    return Json::Object{{"specialPrizes", prizes}};
}

BonusPick PickBonus(Server& server, Game& game, int position) {
    Bonuses& bonuses = game.bonuses;
    // Throws if no game is queued. A refused pick throws here too, before its position or winnings
    // are recorded.
    const BonusPick pick = BonusNamed(bonuses.ids.at(0)).pick(server, game, position);
    bonuses.positions.push_back(position);
    // The mini-slots of a round with no mystery card have no machine, and so nothing to show.
    if (!pick.values.empty()) bonuses.values.push_back(pick.values.front());
    bonuses.wonByPicks += pick.won;
    if (pick.endsBonus) {
        // What is not named goes back to its default: positions, values, state and wonByPicks must
        // be clear before the next game starts. With 300 won before and 200 by these picks, won
        // becomes 500.
        bonuses = {.ids = {bonuses.ids.begin() + 1, bonuses.ids.end()},
                   .mysteryWins = bonuses.mysteryWins,
                   .won = bonuses.won + bonuses.wonByPicks};
    }
    return pick;
}

}  // namespace plexo::devserver::bingo
