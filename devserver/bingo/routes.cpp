/*
 * Serves the video bingo requests: login, cards, the draw, extra balls, bonus games and jackpots.
 * InRoom wraps a route in a Visit, which reads the Room from the session's state, runs the route
 * on that copy and writes it back. StartGame puts a game into the room, extra and wild balls
 * extend it, and Settle pays it and keeps it only while bonus games are left to play. Routes that
 * act on a running game name the phases they accept through GameIn, so requests out of turn throw.
 */
#include <algorithm>

#include "devserver/bingo/bonus.h"
#include "devserver/bingo/jackpots.h"
#include "devserver/bingo/outcomes.h"
#include "devserver/bingo/wire.h"
#include "devserver/games/game_session.h"
#include "devserver/rewards/power_ups.h"

namespace plexo::devserver::bingo {
namespace {

using platform::FromJson;
using platform::ToJson;
using enum Game::Phase;

/// One request in a room. What it does to `room` is kept, unless it throws.
struct Visit {
    Call& call;
    const GameSession& session;
    Room room = FromJson<Room>(session.State());

    Json Run(Json (*route)(Visit&)) {
        Json answer = route(*this);
        session.State() = ToJson(room);
        return answer;
    }

    // The reference points into `room.game` and dies with it, so take what is needed before the
    // game is reset. Having no game throws just like a wrong phase.
    Game& GameIn(std::same_as<Game::Phase> auto... phases) {
        if (!room.game || ((room.game->phase != phases) && ...))
            throw std::invalid_argument("The game is not at that point");
        return *room.game;
    }
};

Route::Handler InRoom(Json (*route)(Visit&)) {
    return InSession(GameKind::VideoBingo, [route](Call& call, const GameSession& session) -> Response {
        return Visit{call, session}.Run(route);
    });
}

/// Pays the cards' win and starts the bonus games. Without any, the room forgets the game. Returns it as it ended.
Game Settle(Visit& visit) {
    Game game = *visit.room.game;
    visit.session.Pay(game.Won());
    QueueBonuses(visit.call.server, TitleOf(visit.session.Room()), game);
    game.phase = game.bonuses.ids.empty() ? Over : Bonus;
    // Dropping a game without bonuses keeps Enter and EndBet from paying it a second time. The
    // callers still report on it, which is why a copy is settled and returned.
    visit.room.game = game.phase == Bonus ? std::optional(game) : std::nullopt;
    return game;
}

BonusPick Pick(Visit& visit, int position) {
    Game& game = visit.GameIn(Bonus);
    const BonusPick pick = PickBonus(visit.call.server, game, position);
    visit.session.Pay(pick.won);
    if (game.bonuses.ids.empty()) visit.room.game.reset();
    return pick;
}

/// Before new cards or a new game. A bonus that the client has passed over is played for it, so nothing won is lost.
void RequireNoGame(Visit& visit) {
    // GameIn throws for a game in any phase but Bonus, so such a game must be ended first. Pick
    // removes the game after its last bonus, which ends the loop.
    while (visit.room.game) {
        const std::vector<int>& picked = visit.GameIn(Bonus).bonuses.positions;
        // Finds the lowest position not yet picked: after picks at 0, 1 and 3 it is 2. `picked`
        // must not be used after Pick, which may destroy it.
        int position = 0;
        while (std::ranges::count(picked, position) > 0) ++position;
        Pick(visit, position);
    }
}

/// What the slots that were not bought would have held.
Json PhantomBalls(Dice& dice, const Game& game) {
    // With three slots bought, 33 of the 60 balls are out, and the 27 left are shuffled and cut to
    // 10 - 3 = 7. Without `hadExtras` the list is empty.
    Balls balls = Remaining(game.balls);
    dice.Shuffle(balls);
    balls.resize(game.hadExtras ? kExtraBalls - game.slots.size() : 0);
    return ToJson(balls);
}

/// The middle of the bets that the player may choose from.
std::int64_t DefaultBet(const GameSession& session) {
    // The distance is the count of bets up to the maximum: 5 give index 2, 4 also give 2, and none
    // gives 0, the first bet. The ladder must be in rising order.
    return kBetLadder[(std::ranges::upper_bound(kBetLadder, session.MaxBet()) - kBetLadder.begin()) / 2];
}

Json GameInfo(const Game& game, const char* state) {
    // Before a draw, Enter passes a game made of just cards and a bet, for which there are no
    // prizes or wins to work out.
    const bool isDrawn = !game.balls.empty();
    const Bonuses& bonuses = game.bonuses;
    Json info = FirstOfferToJson(game);
    info.Set("state", state);
    info.Set("bet", game.bet);
    info.Set("cards", CardsToJson(game.cards));
    info.Set("active", ToJson(std::vector<bool>(kCards, true)));
    info.Set("balls", ToJson(game.balls));
    info.Set("extraBallPositions", ToJson(game.slots));
    info.Set("phantomBalls", Json::Array());
    info.Set("prizes", isDrawn ? PrizesToJson(game, game.balls.size()) : Json::Array());
    info.Set("winCredits", isDrawn ? game.Won() + bonuses.won : 0);
    info.Set("bestBall", game.phase == Wild ? game.BestBall() : 0);
    if (game.phase != Bonus) return info;

    info.Set("currentBonusType", bonuses.ids.front());
    info.Set("isLastBonus", bonuses.ids.size() == 1);
    info.Set("bonusPositions", ToJson(bonuses.positions));
    info.Set("bonusValues", ToJson(bonuses.values));
    info.Set("winCreditsBonus", bonuses.wonByPicks);
    info.Set("restoreBonusAdditionalInfo", BonusInfo(game));
    return info;
}

Json Enter(Visit& visit) {
    const GameSession& session = visit.session;
    Room& room = visit.room;
    Json info;
    std::int64_t toBeCountedUp = 0;
    if (!room.game) {
        info = GameInfo({.cards = room.cards, .bet = room.bet > 0 ? room.bet : DefaultBet(session)}, "NO_GAME");
    } else if (room.game->HasBallsToCome()) {
        // The answer cannot say which slot the wild ball was bought for.
        room.game->wildSlot = room.game->FirstFreeSlot();
        info = GameInfo(*room.game, "EXTRA");
    } else {
        // A finished game that EndBet has not settled is paid here, before the balance is read
        // below, so that the answer includes its win.
        const Game game = room.game->phase == Over ? Settle(visit) : *room.game;
        info = GameInfo(game, game.phase == Bonus ? "BONUS" : "END");
        // After its last bonus the client adds all that the game has won to the balance that it logged in with.
        if (game.phase == Bonus) toBeCountedUp = game.Won() + game.bonuses.won + game.bonuses.wonByPicks;
    }

    // With 500 credits, 120 won on the cards and 30 by picks, the client is told 350 and counts
    // back up to 500. If the wallet has since shrunk below the sum won, the floor keeps the
    // balance at zero.
    return Json::Object{{"balance", std::max<std::int64_t>(session.Credits() - toBeCountedUp, 0)},
                        {"bets", GameSession::Bets()},
                        {"defaultBet", DefaultBet(session)},
                        {"defaultDen", 1.0},
                        {"prizeDefinitions", PrizeDefinitionsToJson()},
                        {"vbGameInfo", std::move(info)},
                        {"jackpotsProportional", JackpotsProportionalToJson()},
                        {"bonusType", TitleOf(session.Room()).bonus},
                        {"additionalGameInfo", AdditionalGameInfo(TitleOf(session.Room()))}};
}

Response Login(Call& call) {
    const Title& title = TitleOf(call.Body().At("roomName").AsString());
    // This request opens its session itself, so it is registered without InRoom but runs through
    // the same Visit.
    const GameSession session = GameSession::Open(call, GameKind::VideoBingo, std::string(title.room));
    return Visit{call, session}.Run(Enter);
}

Json HandOut(Visit& visit, Cards cards) {
    // Comes before RequireNoGame, so that refused cards do not set off the play of open bonuses.
    if (!IsDeal(cards)) throw std::invalid_argument("Four cards of fifteen must share the numbers 1 to 60");
    RequireNoGame(visit);
    visit.room.cards = std::move(cards);
    return Json::Object{{"cards", CardsToJson(visit.room.cards)}};
}

Json DealCards(Visit& visit) {
    return HandOut(visit, Deal(visit.call.server.Random()));
}

Json TakeDemoCards(Visit& visit) {
    return HandOut(visit, FromJson<Cards>(visit.call.Body().At("cards")));
}

/// For the first bingo of the base draw.
void AwardJackpot(Server& server, Game& game) {
    // A card has 15 cells, so no bingo can come before ball 15. Each number is on one card, so the
    // ball that completes the first bingo completes no other.
    for (int ball = kCells; ball <= kBaseBalls; ++ball) {
        const std::vector<Hit> wins = game.PictureAfter(ball).Wins();
        const auto bingo = std::ranges::find(wins, &Paytable().front(), &Hit::prize);
        if (bingo == wins.end()) continue;

        const JackpotWin win = TakeJackpots(server, ball, game.bet * kCards);
        game.jackpot = win.name;
        game.jackpotWin = win.credits;
        game.jackpotBall = ball;
        game.jackpotCard = bingo->card;
        return;
    }
}

void ApplySalesPowerUp(const Visit& visit, Game& game) {
    if (ActiveRarity(visit.call.server, visit.session.GetPlayer(), "sales") > 0) game.offer.PutOnSale();
}

Json StartGame(Visit& visit, const Json* wishedBalls) {
    Server& server = visit.call.server;
    const Json& body = visit.call.Body();
    // Must come before the emplace below, which would overwrite a game with bonuses still to play.
    // The checks that follow stand before PlaceBet, so a refused play takes no stake.
    RequireNoGame(visit);
    if (visit.room.cards.empty()) throw std::invalid_argument("No cards have been dealt");
    if (body.At("active") != ToJson(std::vector<bool>(kCards, true)))
        throw std::invalid_argument("All cards must be played");

    // Remembered so that the next login offers this bet instead of the default.
    visit.room.bet = body.At("bet").AsInteger();
    FeedJackpots(server, visit.session.PlaceBet(visit.room.bet, kCards));
    Game& game = visit.room.game.emplace(NextGame(server, visit.room.cards, visit.room.bet, wishedBalls));
    AwardJackpot(server, game);
    ApplySalesPowerUp(visit, game);

    Json answer = FirstOfferToJson(game);
    answer.Set("balls", ToJson(game.balls));
    answer.Set("balance", visit.session.Credits());
    answer.Set("winCredits", game.Won());
    answer.Set("winJackpot", game.jackpotWin);
    answer.Set("gameStatus", GameStatusToJson(game));
    answer.Set("gamificationData", visit.session.Gamification());
    return answer;
}

Json Play(Visit& visit) {
    return StartGame(visit, nullptr);
}

Json PlayDemo(Visit& visit) {
    return StartGame(visit, &visit.call.Body().At("extraction"));
}

void Place(const Visit& visit, Game& game, int ball, int slot) {
    // Balls and slots grow together, so the first slot belongs to the first ball after the base
    // draw, and so on.
    game.balls.push_back(ball);
    game.slots.push_back(slot);
    DecideWhatFollows(visit.call.server, game);
    ApplySalesPowerUp(visit, game);
}

Json BuyExtraBall(Visit& visit) {
    const GameSession& session = visit.session;
    Game& game = visit.GameIn(Extras);
    const int slot = FromJson<int>(visit.call.Body().At("extraBallPosition"));
    if (!game.IsFree(slot)) throw std::invalid_argument("That slot is not free");

    // What the wallet lacks comes out of the win.
    const std::int64_t price = game.offer.ToPay();
    // At a price of 50 with 30 credits and 100 won, 20 are paid out early, and the wallet then
    // covers the 50 and ends at 0. With 10 won, the advance is 10 and the wallet stays 10 short.
    // `Won()` must not be negative, as clamp needs its bounds in order.
    const std::int64_t advance = std::clamp<std::int64_t>(price - session.Credits(), 0, game.Won());
    session.Pay(advance);
    game.borrowed += advance;
    session.Charge(price);

    const std::optional<int> ball = NextExtraBall(visit.call.server, game);
    if (ball) {
        Place(visit, game, *ball, slot);
        if (game.phase == Wild) throw std::invalid_argument("Only the wild ball can be followed by a wild offer");
    } else {
        // No ball means that the bought one is wild. It is already paid for, and PlaceWildBall
        // fills the slot kept here once the player names a number.
        game.phase = Wild;
        game.wildSlot = slot;
    }

    Json answer = BoughtBallToJson(game);
    // The win of a game that is over is not paid until it is settled, so it is added for display:
    // 70 credits and 40 won show 110.
    answer.Set("balance", session.Credits() + (game.phase == Over ? game.Won() : 0));
    answer.Set("bestBall", ball ? 0 : game.BestBall());
    answer.Set("gamificationData", session.Gamification());
    return answer;
}

Json PlaceWildBall(Visit& visit) {
    Game& game = visit.GameIn(Wild);
    const int ball = FromJson<int>(visit.call.Body().At("num"));
    if (!std::ranges::binary_search(Remaining(game.balls), ball))
        throw std::invalid_argument("That number is not in the drum");
    Place(visit, game, ball, game.wildSlot);
    return BoughtBallToJson(game);
}

Json EndBet(Visit& visit) {
    // Bonus is left out, since Settle has already paid such a game. Extras and Wild are accepted,
    // so a player may stop while balls are still on offer.
    visit.GameIn(Extras, Wild, Over);
    const Game game = Settle(visit);
    return Json::Object{{"isBonus", game.phase == Bonus},
                        {"balance", visit.session.Credits()},
                        {"pBalls", PhantomBalls(visit.call.server.Random(), game)},
                        {"nextBonus", game.phase == Bonus ? Json(game.bonuses.ids.front()) : Json()},
                        {"additionalBonusInfo", game.phase == Bonus ? BonusInfo(game) : Json()}};
}

Json PlayBonus(Visit& visit) {
    // Copied, because Pick may change the queue or clear the game. With two bonuses queued,
    // `ids[1]` is thus the one after the bonus just ended, and the sum entered with leaves out
    // this pick.
    const Game before = visit.GameIn(Bonus);
    const std::vector<std::string>& ids = before.bonuses.ids;
    const BonusPick pick = Pick(visit, FromJson<int>(visit.call.Body().At("bonusPosition")));
    return Json::Object{{"values", ToJson(pick.values)},
                        {"isEndBonus", pick.endsBonus},
                        {"isLastBonus", ids.size() == 1},
                        {"balance", visit.session.Credits()},
                        {"additionalInfo", pick.additionalInfo},
                        {"nextBonus", pick.endsBonus && ids.size() > 1 ? Json(ids[1]) : Json()},
                        {"prizeEnteredInBonus", before.Won() + before.bonuses.won}};
}

Response ListJackpots(Call& call) {
    TitleOf(call.Param(0));
    Json names;
    for (const Jackpot& jackpot : kJackpots) names.Push(jackpot.name);
    return Json::Object{{"jackpots", names}};
}

Response ShowJackpot(Call& call) {
    // Must be the entry of kJackpots itself and not a copy, as its distance from the start gives
    // the id, counted from 1.
    const Jackpot& jackpot = JackpotNamed(call.Param(0));
    return Json::Object{{"jackpotName", jackpot.name},
                        {"jackpotId", &jackpot - kJackpots.data() + 1},
                        {"value", JackpotValue(call.server, jackpot)}};
}

Json ControlJackpot(Server& server, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto jackpot = std::ranges::find(kJackpots, name, &Jackpot::name);
    if (jackpot == kJackpots.end()) throw ControlError("No jackpot is called " + name);
    // Without an amount the order just reads the value; with one it answers with the value after
    // the change.
    if (!arguments.AtEnd()) SetJackpotValue(server, *jackpot, arguments.Count());
    return JackpotValue(server, *jackpot);
}

// The demonstration routes go through HandOut and StartGame like the ordinary ones, so the same
// checks and the same stake apply.
const Feature kBingo([](Routes& routes) {
    routes.Post("VBLoginRequest", Login);
    routes.Post("CardRequest", InRoom(DealCards));
    routes.Post("vb/game/PlayRequest", InRoom(Play));
    routes.Post("vb/game/ExtraBallRequest", InRoom(BuyExtraBall));
    routes.Post("vb/game/WildBallRequest", InRoom(PlaceWildBall));
    routes.Post("vb/game/EndOfBetMessage", InRoom(EndBet));
    routes.Post("vb/game/BonusRequest", InRoom(PlayBonus));
    routes.Post("vb/game/ZividCardRequest", InRoom(TakeDemoCards));
    routes.Post("vb/game/ZividPlayRequest", InRoom(PlayDemo));
    routes.Get("JackpotsInRoom", ListJackpots);
    routes.Get("JackpotValue", ShowJackpot);
    routes.Control("jackpot NAME [AMOUNT]", ControlJackpot);
});

}  // namespace
}  // namespace plexo::devserver::bingo
