#include "devserver/bingo/bonus.h"

#include <algorithm>

namespace plexo::devserver::bingo {
namespace {

using platform::FromJson;
using platform::ToJson;
using Values = std::vector<std::int64_t>;

/// One spin multiplies the prize of each mystery card.
BonusPick SpinMiniSlots(Server& server, Game& game, int) {
    constexpr int kMultipliers[] = {2, 3, 5, 8, 10};
    constexpr int kWeights[] = {35, 30, 20, 10, 5};

    const std::optional<Json> ordered = server.TakeOutcome("bonus");
    BonusPick spin{.endsBonus = true};
    for (const Hit& win : game.Now().Wins()) {
        if (win.prize->kind != Prize::Kind::Mystery) continue;
        const std::int64_t multiplier =
            ordered ? ordered->At(spin.values.size()).AsInteger() : kMultipliers[server.Random().Weighted(kWeights)];
        spin.additionalInfo.Push(multiplier);
        spin.won += spin.values.emplace_back(win.prize->value * game.bet * (multiplier - 1));
    }
    game.bonuses.mysteryWins = spin.values;
    return spin;
}

/// Items are picked until an empty one comes, whose answer also tells what the others held.
BonusPick PickItem(Server& server, Game& game, int position) {
    Bonuses& bonuses = game.bonuses;
    if (bonuses.state.IsNull()) {
        Values items{5, 5, 10, 10, 10, 15, 20, 25, 50, 0, 0, 0};
        server.Random().Shuffle(items);
        if (const std::optional<Json> ordered = server.TakeOutcome("bonus")) items = FromJson<Values>(*ordered);
        for (std::int64_t& item : items) item *= game.bet * game.Now().Count(Prize::Kind::Bonus);
        bonuses.state = ToJson(items);
    }

    const Values items = FromJson<Values>(bonuses.state);
    if (position < 0 || position >= std::ssize(items) || std::ranges::count(bonuses.positions, position) > 0)
        throw std::invalid_argument("That item cannot be picked");
    const auto picked = items.begin() + std::ssize(bonuses.positions);
    const bool ends = *picked == 0 || picked + 1 == items.end();
    return {.won = *picked, .values = {picked, ends ? items.end() : picked + 1}, .endsBonus = ends};
}

constexpr BonusGame kMiniSlots{"MiniSlots", SpinMiniSlots};
constexpr BonusGame kSelection{"Selection", PickItem};
constexpr BonusGame kBonusGames[] = {kMiniSlots, kSelection};

constexpr Title kTitles[] = {
    {"zolvani", kSelection.id},  {"quorrin", kSelection.id},  {"zendara", kSelection.id},
    {"corvatto", kSelection.id}, {"marisola", kSelection.id}, {"tivolina", kSelection.id},
};

}  // namespace

const Title& TitleOf(std::string_view room) {
    const auto found = std::ranges::find(kTitles, room, &Title::room);
    if (found == std::end(kTitles)) throw std::invalid_argument("No bingo room is called " + std::string(room));
    return *found;
}

void QueueBonuses(const Title& title, Game& game) {
    const Picture picture = game.Now();
    if (picture.Count(Prize::Kind::Mystery) > 0) game.bonuses.ids.emplace_back(kMiniSlots.id);
    if (picture.Count(Prize::Kind::Bonus) > 0) game.bonuses.ids.emplace_back(title.bonus);
}

BonusPick PickBonus(Server& server, Game& game, int position) {
    Bonuses& bonuses = game.bonuses;
    const auto running = std::ranges::find(kBonusGames, bonuses.ids.at(0), &BonusGame::id);
    if (running == std::end(kBonusGames)) throw std::invalid_argument("No bonus is called " + bonuses.ids.front());

    const BonusPick pick = running->pick(server, game, position);
    bonuses.positions.push_back(position);
    bonuses.values.push_back(pick.won);
    if (pick.endsBonus) {
        bonuses = {.ids = {bonuses.ids.begin() + 1, bonuses.ids.end()},
                   .mysteryWins = bonuses.mysteryWins,
                   .won = bonuses.won + bonuses.WonByPicks()};
    }
    return pick;
}

}  // namespace plexo::devserver::bingo
