// A room's state holds its "game": the last base spin if it won, until the next, and the bonus that it started.
#include "devserver/games/game_session.h"
#include "devserver/rewards/power_ups.h"
#include "devserver/slots/bonus.h"
#include "devserver/slots/outcomes.h"
#include "devserver/slots/titles.h"
#include "devserver/slots/wire.h"

namespace plexo::devserver::slots {
namespace {

// What a room remembers between requests. Only the positions of the base stop are kept, and
// GameInfo works out the window and the wins from them again, so the strips must stay the same for
// as long as games are stored.
struct Game {
    std::int64_t bet = 0;
    Positions positions{};
    std::optional<Bonus> bonus;
    bool hasPlayedFreeGame = false;

    // Gives nothing both for a room that was never played and for the null that Forget leaves
    // behind.
    static std::optional<Game> Load(const GameSession& session) {
        const Json* const stored = session.State().Find("game");
        if (!stored || stored->IsNull()) return std::nullopt;

        Game game{stored->At("bet").AsInteger(), PositionsFromJson(stored->At("positions"))};
        if (const Json* const bonus = stored->Find("bonus")) {
            game.bonus = Bonus{static_cast<int>(bonus->At("gamesLeft").AsInteger()), bonus->At("won").AsInteger()};
            game.hasPlayedFreeGame = bonus->At("played").AsBool();
            if (const Json* const respin = bonus->Find("respinFrom"))
                game.bonus->respinFrom = PositionsFromJson(*respin);
        }
        return game;
    }

    // Replaces the whole stored game, so a bonus or a respin that is no longer set disappears with
    // the old value.
    void Save(const GameSession& session) const {
        Json& stored =
            session.State().Set("game", Json::Object{{"bet", bet}, {"positions", PositionsToJson(positions)}});
        if (!bonus) return;
        // Set hands back the stored value itself, so adding to it here changes the player's state
        // directly.
        Json& storedBonus = stored.Set(
            "bonus", Json::Object{{"gamesLeft", bonus->gamesLeft}, {"won", bonus->won}, {"played", hasPlayedFreeGame}});
        if (bonus->respinFrom) storedBonus.Set("respinFrom", PositionsToJson(*bonus->respinFrom));
    }

    static void Forget(const GameSession& session) { session.State().Set("game", nullptr); }
};

const Title& TitleOf(std::string_view room) {
    const Title* const title = FindTitle(room);
    if (!title) throw std::invalid_argument("No slot room is called " + std::string(room));
    return *title;
}

// Hands out a copy, so a caller that changes the bonus must call Save to keep the change.
Game GameInBonus(const GameSession& session) {
    const std::optional<Game> game = Game::Load(session);
    if (!game || !game->bonus) throw std::invalid_argument("No bonus is under way");
    return *game;
}

// Goes by the rule of the free games, not of the base game: Respins and ExpandingWilds give SW2,
// the other rules SW1.
Json ExpansionSymbol(const Title& title) {
    const Rule rule = title.freeGames.rule;
    return rule == Rule::Respins || rule == Rule::ExpandingWilds ? "SW2" : "SW1";
}

/// The base spins that a power-up has granted in this room and that are still to be played.
std::int64_t FreePlaysLeft(const GameSession& session) {
    const Json* const left = session.GetPlayer().State("freePlays").Find(session.Room());
    return left ? left->AsInteger() : 0;
}

// How many free base spins this spin grants. Without an active power-up it is 0 and no ordered
// outcome is looked at. Otherwise an ordered number wins, and failing that there is a 15% chance
// of as many spins as the rarity, so a rarity of 3 gives three. The chance is rolled even when an
// outcome was ordered, as the argument of value_or is evaluated first.
std::int64_t DrawFreePlays(Server& server, Player player) {
    constexpr double kChance = 0.15;
    const std::int64_t rarity = ActiveRarity(server, player, "free-plays");
    if (rarity == 0) return 0;
    return server.TakeOutcome("free-plays").value_or(server.Random().Chance(kChance) ? rarity : 0).AsInteger();
}

// Lets a client that logs in again show the last spin and go on with its bonus. Wins are stored in
// bets per line, hence each is multiplied by the bet here.
Json GameInfo(const GameSession& session, const Title& title, const Game& game) {
    const Stop stop = title.base.StopAt(game.positions);
    Json info = Json::Object{{"bet", game.bet},
                             {"den", 1.0},
                             {"lineGroup", std::to_string(kLineCount)},
                             {"resultPositions", PositionsToJson(stop.positions)},
                             {"won", stop.won * game.bet},
                             {"hasBonus", game.bonus.has_value()},
                             {"freeSpins", FreePlaysLeft(session)},
                             {"symbolWindow", WindowToJson(stop)},
                             {"linePrizes", LinePrizesToJson(title.base, stop, game.bet)},
                             {"scatterPrizes", ScatterPrizesToJson(stop, game.bet)}};
    if (!game.bonus) return info;

    const Json progress = Json::Object{{"won", game.bonus->won * game.bet}, {"freeSpins", game.bonus->gamesLeft}};
    // The number of free games obtained is worked out again from the base stop, because gamesLeft
    // in the stored bonus changes as it is played. "response" stays null until the first free game
    // has been played.
    info.Set("restoreBonusAdditionalInfo", Json::Object{{"bonusGameId", title.BonusId()},
                                                        {"expansionSymbol", ExpansionSymbol(title)},
                                                        {"obtainedFreeSpins", Bonus::WonBy(stop).gamesLeft},
                                                        {"response", game.hasPlayedFreeGame ? progress : Json()}});
    return info;
}

// Opens the session itself, from the room name in the body, which is why it is registered without
// InSession.
Response Login(Call& call) {
    const Title& title = TitleOf(call.Body().At("roomName").AsString());
    const GameSession session = GameSession::Open(call, GameKind::Slots, title.RoomName());
    const std::optional<Game> game = Game::Load(session);
    return Json::Object{
        {"bets", GameSession::Bets()},      {"reels", ReelsToJson(title.base)},
        {"reelWindow", ReelWindowToJson()}, {"prizeTable", PrizeTableToJson(title.base)},
        {"balance", session.Credits()},     {"gameInfo", game ? GameInfo(session, title, *game) : Json()}};
}

// The fields that all spins share. HasBonus, HasRespin and FreeSpins are only defaults that the
// callers overwrite where needed. The balance is read here, so any win has to be paid before this
// is called.
Json SpinAnswer(const GameSession& session, const Machine& machine, const Stop& stop, std::int64_t bet) {
    return Json::Object{{"SymbolWindow", WindowToJson(stop)},
                        {"ResultPositions", PositionsToJson(stop.positions)},
                        {"Balance", session.Credits()},
                        {"Won", stop.won * bet},
                        {"HasBonus", false},
                        {"HasRespin", false},
                        {"FreeSpins", 0},
                        {"LinePrizes", LinePrizesToJson(machine, stop, bet)},
                        {"ScatterPrizes", ScatterPrizesToJson(stop, bet)},
                        {"gamificationData", session.Gamification()}};
}

// Plays one paid or free base spin. A null forcedPositions leaves the stop to NextStop.
Response PlayBaseGame(Call& call, const GameSession& session, const Json* forcedPositions) {
    const Title& title = TitleOf(session.Room());
    // A new spin would replace the stored game and lose the bonus with its unpaid win, so it is
    // refused until the bonus has ended.
    if (const std::optional<Game> unfinished = Game::Load(session); unfinished && unfinished->bonus)
        throw std::invalid_argument("The bonus is not over");
    if (call.Body().At("lineGroup").AsString() != std::to_string(kLineCount))
        throw std::invalid_argument("All lines must be played");

    const std::int64_t bet = call.Body().At("bet").AsInteger();
    const std::int64_t freeBefore = FreePlaysLeft(session);
    // Spins from a power-up cost nothing. The bet is placed before the reels are drawn, so a bet
    // that throws leaves no stop behind.
    if (freeBefore == 0) session.PlaceBet(bet, kLineCount);
    const Stop stop = forcedPositions ? ForcedStop(title.base, *forcedPositions) : NextStop(call.server, title.base);

    // A free spin only uses up one: with 3 left, 2 remain, whatever it shows, and no new ones are
    // drawn. A paid spin that starts a bonus grants none, and any other paid spin may draw some.
    const std::int64_t freePlays = freeBefore > 0           ? freeBefore - 1
                                   : stop.GrantsFreeGames() ? 0
                                                            : DrawFreePlays(call.server, session.GetPlayer());
    session.GetPlayer().State("freePlays").Set(session.Room(), freePlays);

    Game game{bet, stop.positions};
    // The win of a spin that starts a bonus is paid with the bonus.
    if (stop.GrantsFreeGames())
        game.bonus = Bonus::WonBy(stop);
    else
        session.Pay(stop.won * bet);
    // A losing spin is kept too while free spins remain, because Login reports their number only
    // as part of a stored game.
    if (stop.won > 0 || freePlays > 0)
        game.Save(session);
    else
        Game::Forget(session);

    // Built after the payment, so the balance includes the win. For a spin that starts a bonus,
    // "Won" is shown although it has not been paid yet.
    Json answer = SpinAnswer(session, title.base, stop, bet);
    answer.Set("FreeSpins", freePlays);
    if (game.bonus) {
        answer.Set("HasBonus", true);
        answer.Set("NextBonus", title.BonusId());
        answer.Set("AdditionalBonusInfo", Json::Object{{"ObtainedFreeSpins", game.bonus->gamesLeft},
                                                       {"ExpansionSymbol", ExpansionSymbol(title)}});
    }
    return answer;
}

Response Spin(Call& call, const GameSession& session) {
    return PlayBaseGame(call, session, nullptr);
}

// Differs from Spin only in where the reels stop: the bet is placed and the win paid in the same
// way.
Response DemoSpin(Call& call, const GameSession& session) {
    return PlayBaseGame(call, session, &call.Body().At("resultPositions"));
}

// Plays one step of the bonus per request: the respin if one is due, otherwise the next free game.
// The win grows in the stored bonus and is paid in one sum at the end.
Response PlayFreeGame(Call& call, const GameSession& session) {
    const Machine& machine = TitleOf(session.Room()).freeGames;
    Game game = GameInBonus(session);
    // Refers into the local game, so Save below stores what the play changes.
    Bonus& bonus = *game.bonus;

    // Remembered before the play, which may change respinFrom; the answer below reports the new
    // value as HasRespin.
    const bool isRespin = bonus.respinFrom.has_value();
    const Stop stop = isRespin ? bonus.PlayRespin(machine) : NextStop(call.server, machine);
    if (!isRespin) bonus.PlayFreeGame(machine, stop);
    game.hasPlayedFreeGame = true;

    // The running total of the bonus, not the win of this stop: 120 bets per line at a bet of 5
    // make 600.
    const std::int64_t won = bonus.won * game.bet;
    // Paying and forgetting belong together: once the game is gone, a further BonusRequest fails
    // in GameInBonus and cannot pay the sum again.
    if (bonus.IsOver()) {
        session.Pay(won);
        Game::Forget(session);
    } else {
        game.Save(session);
    }

    Json spin = SpinAnswer(session, machine, stop, game.bet);
    // Replaces the win of the single stop with the total so far, while the line and scatter prizes
    // remain those of this stop.
    spin.Set("Won", won);
    spin.Set("HasRespin", bonus.respinFrom.has_value());
    spin.Set("FreeSpins", bonus.gamesLeft);
    return Json::Object{{"isEndBonus", bonus.IsOver()},
                        {"isLastBonus", bonus.IsOver()},
                        {"balance", session.Credits()},
                        {"won", won},
                        {"response", std::move(spin)}};
}

/// A route that answers with one piece of the free games' machine.
Route::Handler BonusPiece(const char* key, Json (*describe)(const Machine&)) {
    // The handler keeps the bare pointers after BonusPiece has returned, so key must outlive the
    // route, as the string literals below do.
    return InSession(GameKind::Slots, [key, describe](Call& call, const GameSession& session) -> Response {
        const Title& title = TitleOf(session.Room());
        if (call.Body().At("bonusId").AsString() != title.BonusId()) throw std::invalid_argument("No such bonus");
        return Json::Object{{key, describe(title.freeGames)}};
    });
}

const Feature kSlots([](Routes& routes) {
    routes.Post("SlotLoginRequest", Login);
    routes.Post("SpinRequest", InSession(GameKind::Slots, Spin));
    routes.Post("ZividSpin", InSession(GameKind::Slots, DemoSpin));
    routes.Post("BonusReels", BonusPiece("reels", ReelsToJson));
    routes.Post("BonusPrizeTable", BonusPiece("prizeTable", PrizeTableToJson));
    // The lambda drops the machine, since the window is the same for all of them, and captures
    // nothing, so that it converts to the function pointer that BonusPiece takes.
    routes.Post("BonusReelsWindow", BonusPiece("reelWindow", [](const Machine&) { return ReelWindowToJson(); }));
    routes.Post("BonusRequest", InSession(GameKind::Slots, PlayFreeGame));
});

}  // namespace
}  // namespace plexo::devserver::slots
