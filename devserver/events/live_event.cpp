/*
 * Runs prize draws for rooms on a timer. The lasting state of an event is a record in the players'
 * shared state; a LiveEvent is a short-lived copy, made by Running or Find, and Store writes its
 * changes back. A draw takes each player's last stake in the room, rolls a luck for it and lets
 * Settle pay the prize and publish the result. Store and End also update the room, so that its
 * description follows the record.
 */
#include "devserver/events/live_event.h"

#include <algorithm>

#include "devserver/games/game_session.h"
#include "platform/base/enum_names.h"

namespace plexo::devserver::events {
namespace {

using platform::EnumName;

/// Shared: the running events by name. A player's: the event logged into, and its bet.
constexpr char kState[] = "events";
constexpr char kType[] = "SKYLUNE";
// Three minutes between draws, also sent to clients as "eventDuration".
constexpr std::int64_t kPeriodMilliseconds = 180'000;
constexpr std::array kSizes{"S", "M", "L"};
/// A size takes this many steps of the ladder: its low, medium and high bet.
constexpr int kTiers = 3;
// Stands against 2, 4, 8 and 12 for the colours. With all colours open the weights add up to 42,
// so nothing has 16 parts of 42.
constexpr int kWeightOfNothing = 16;

// `tier` picks one of the size's three bets, 0 being the low one, and `timesTheBet` multiplies
// that bet, not the player's stake.
struct PrizeRule {
    Colour colour;
    int tier;
    std::int64_t timesTheBet;
    int weight;
};

// SizeOf takes the last rule for a size's low bet, so the last rule must have tier 0. RollFor uses
// a rule's position as its index in the draw.
constexpr std::array<PrizeRule, 4> kRules{
    {{Colour::RED, 2, 50, 2}, {Colour::BLUE, 1, 30, 4}, {Colour::YELLOW, 0, 20, 8}, {Colour::GREEN, 0, 10, 12}}};

/// A room's bets, all of them whole stakes.
class Stakes {
public:
    explicit Stakes(const Room& room) : _isSlots(room.world == World::Slots) {}

    // One step below the low bet of size S. Draw ignores stakes up to this amount.
    std::int64_t OutsideTheEvent() const { return AtStep(-1); }
    std::int64_t Highest(Level level) const {
        return (_isSlots ? level.MaxBetSlots() : level.MaxBetVideoBingo()) * Multiplier();
    }
    // Size M with RED is step 1 * 3 + 2 = 5. S covers steps 0 to 2, M 3 to 5 and L 6 to 8.
    std::int64_t Bet(int size, const PrizeRule& rule) const { return AtStep(size * kTiers + rule.tier); }
    std::int64_t Prize(int size, const PrizeRule& rule) const { return Bet(size, rule) * rule.timesTheBet; }

    /// The smallest for a stake that reaches none.
    int SizeOf(std::int64_t stake) const {
        // Starts at L and goes down until the stake reaches the size's low bet.
        int size = std::ssize(kSizes) - 1;
        while (size > 0 && stake < Bet(size, kRules.back())) --size;
        return size;
    }

private:
    /// Fifty lines, or four cards.
    std::int64_t Multiplier() const { return _isSlots ? 50 : 4; }
    // Steps run from -1 to 8, so slots read entries 1 to 10 of the ladder and the other rooms 2 to
    // 11. More sizes or tiers need a longer ladder.
    std::int64_t AtStep(int step) const { return kBetLadder.at(step + (_isSlots ? 2 : 3)) * Multiplier(); }

    bool _isSlots;
};

// A stake opens the colours whose bet it reaches within its size. At the medium bet RED has weight
// 0, and BLUE has 4 of the remaining 40.
Luck RollFor(Dice& dice, const Stakes& stakes, std::int64_t stake) {
    std::vector<int> weights;
    for (const PrizeRule& rule : kRules) {
        weights.push_back(stake >= stakes.Bet(stakes.SizeOf(stake), rule) ? rule.weight : 0);
    }
    // Goes last, so that its index lies just past the rules and is read as no luck.
    weights.push_back(kWeightOfNothing);
    const std::size_t drawn = dice.Weighted(weights);
    return drawn < kRules.size() ? Luck(kRules[drawn].colour) : std::nullopt;
}

}  // namespace

LiveEvent::LiveEvent(Server& server, std::string name, const Json& record)
    : _server(server),
      _name(std::move(name)),
      _room(RoomNamed(record.At("room").AsString())),
      _nextDraw(record.At("nextDraw").AsInteger()),
      _end(record.At("end").AsInteger()) {}

void LiveEvent::Start(Server& server, const std::string& name, const Room& room, std::chrono::seconds duration) {
    for (const LiveEvent& other : Running(server)) {
        // Thrown before anything is stored, so a refused start leaves the running events as they
        // were.
        if (other._name == name || other._room.name == room.name) throw ControlError(other._name + " is in the way");
    }
    const std::int64_t now = platform::ToUnixMilliseconds(server.Now());
    const LiveEvent event(server, name,
                          Json::Object{{"room", room.name},
                                       {"nextDraw", now + kPeriodMilliseconds},
                                       {"end", platform::ToUnixMilliseconds(server.Now() + duration)}});
    event.Store();
    // What was played before does not count.
    for (const Player player : server.Players().All()) TakeLastStake(player, room.name);
    event.AnnounceToWorld("event-start");
}

// Returns copies, so a caller can end events while going through the result.
std::vector<LiveEvent> LiveEvent::Running(Server& server) {
    std::vector<LiveEvent> events;
    for (const auto& [name, record] : server.Players().SharedState(kState).AsObject()) {
        events.push_back({server, name, record});
    }
    return events;
}

std::optional<LiveEvent> LiveEvent::Find(Server& server, std::string_view name) {
    const Json* const record = server.Players().SharedState(kState).Find(name);
    if (!record) return std::nullopt;
    return LiveEvent(server, std::string(name), *record);
}

Json LiveEvent::DescribeTo(Player player) const {
    const Stakes stakes(_room);
    return Json::Object{{"name", _name},
                        {"roomName", _room.name},
                        {"type", kType},
                        {"noEventBet", stakes.OutsideTheEvent()},
                        {"maxUserBet", stakes.Highest(LevelOf(player))},
                        {"prizes", Sizes()}};
}

void LiveEvent::LogIn(Player player, std::int64_t bet) const {
    // Replaces the whole object, so a player is logged into one event at a time.
    player.State(kState) = Json::Object{{_name, bet}};
}

void LiveEvent::LogOut(Player player) {
    player.State(kState) = Json::Object();
}

// The last draw comes before the end, so stakes made since the previous draw still play. The order
// matters for the record too: Draw stores it, and after End that would bring the event back.
void LiveEvent::KeepTime() {
    const bool isOver = Now() >= _end;
    if (isOver || Now() >= _nextDraw) Draw();
    if (isOver) End();
}

void LiveEvent::ForceDraw(Player player, Luck luck) {
    const Json* const loginBet = player.State(kState).Find(_name);
    // Falls back from the last stake to the login bet and then to 0, which counts as size S.
    // Taking the stake here keeps the Draw below from settling it a second time.
    Settle(player, TakeLastStake(player, _room.name).value_or(loginBet ? loginBet->AsInteger() : 0), luck);
    Draw();
}

// A stake stays in the draw when its player leaves the room: it has been paid for.
void LiveEvent::Draw() {
    const Stakes stakes(_room);
    for (const Player player : _server.Players().All()) {
        // Taking a stake uses it up, so it plays in one draw. No stake counts as 0 and fails the
        // test below.
        const std::int64_t stake = TakeLastStake(player, _room.name).value_or(0);
        if (stake > stakes.OutsideTheEvent()) Settle(player, stake, RollFor(_server.Random(), stakes, stake));
    }
    // Counted from now, not from the planned time, so a clock that jumps ahead an hour causes one
    // draw rather than twenty. Set before Sizes() below, which reports the time left.
    _nextDraw = Now() + kPeriodMilliseconds;
    Store();
    Announce("event-info-skylune",
             Json::Object{{"eventName", _name}, {"eventType", kType}, {"roomName", _room.name}, {"prizes", Sizes()}});
}

void LiveEvent::End() const {
    std::erase_if(_server.Players().SharedState(kState).AsObject(),
                  [this](const Json::Member& event) { return event.key == _name; });
    // The null tells the room that its event is gone.
    ChangeRoom(_server, _room.name, Json::Object{{"event", nullptr}});
    AnnounceToWorld("event-end");
}

std::int64_t LiveEvent::Now() const {
    return platform::ToUnixMilliseconds(_server.Now());
}

// Writes the whole record under the event's name, replacing the earlier one. The room is told the
// next draw but not the end.
void LiveEvent::Store() const {
    _server.Players().SharedState(kState).Set(
        _name, Json::Object{{"room", _room.name}, {"nextDraw", _nextDraw}, {"end", _end}});
    ChangeRoom(_server, _room.name,
               Json::Object{{"event", Json::Object{{"name", _name}, {"type", kType}, {"nextDraw", _nextDraw}}}});
}

// Goes to all players, whether or not they are in the room or logged into the event.
void LiveEvent::Announce(const std::string& type, const Json& info) const {
    for (const Player player : _server.Players().All()) _server.Publish(player, type, info);
}

void LiveEvent::AnnounceToWorld(const std::string& type) const {
    Announce(type, Json::Object{{"world", _room.world == World::Slots ? "SLOT" : "VB"}, {"eventName", _name}});
}

Json LiveEvent::Sizes() const {
    const Stakes stakes(_room);
    Json sizes = Json::Array();
    for (int size = 0; size < std::ssize(kSizes); ++size) {
        Json prizes = Json::Array();
        for (const PrizeRule& rule : kRules) {
            prizes.Push(Json::Object{{"type", EnumName(rule.colour)},
                                     {"prize", stakes.Prize(size, rule)},
                                     {"bet", stakes.Bet(size, rule)},
                                     {"initialPrize", stakes.Prize(size, rule) / 2}});
        }
        // "nextDraw" is the time left in milliseconds here, whereas Store gives the room a point
        // in time.
        sizes.Push(Json::Object{{"eventSize", kSizes[size]},
                                {"prizes", prizes},
                                {"nextDraw", _nextDraw - Now()},
                                {"eventDuration", kPeriodMilliseconds}});
    }
    return sizes;
}

// The stake sets the size, and the colour sets the bet within it: GREEN on the medium bet of M
// pays 10 times the low bet of M. Without luck the result carries just the name and "exit".
void LiveEvent::Settle(Player player, std::int64_t stake, Luck luck) const {
    const Stakes stakes(_room);
    Json result = Json::Object{{"eventName", _name}, {"exit", !luck}};
    if (luck) {
        Json prizes = Json::Array();
        for (const PrizeRule& rule : kRules) {
            const std::int64_t amount = stakes.Prize(stakes.SizeOf(stake), rule);
            const Json prize = Json::Object{{"type", EnumName(rule.colour)}, {"prize", amount}};
            prizes.Push(prize);
            // All four prizes are listed, but only the drawn colour gets past this line. Colours
            // are unique in kRules, so the player is paid once.
            if (rule.colour != luck) continue;
            result.Set("wonPrize", prize);
            // Earn runs here, so the balance sent is the one it returns for this prize.
            result.Set("balance", player.Earn({.credits = amount}).ToJson());
        }
        result.Set("prizes", prizes);
    }
    _server.Publish(player, "event-result-skylune", result);
}

}  // namespace plexo::devserver::events
