// A timed prize event in one room. Every few minutes it draws among those who have played there since the last draw.
#pragma once

#include "devserver/lobby/rooms.h"

namespace plexo::devserver::events {

/// The largest prize first.
enum class Colour { RED, BLUE, YELLOW, GREEN };

/// What a draw gives one player: a colour's prize, or nothing.
using Luck = std::optional<Colour>;

class LiveEvent {
public:
    /// Tells every player. Throws when the name or the room is taken.
    static void Start(Server& server, const std::string& name, const Room& room, std::chrono::seconds duration);
    static std::vector<LiveEvent> Running(Server& server);
    static std::optional<LiveEvent> Find(Server& server, std::string_view name);

    const std::string& Name() const { return _name; }
    const Room& GetRoom() const { return _room; }
    /// The answer of "EventsInfo".
    Json DescribeTo(Player player) const;

    /// The bet stands for the player's stake when a draw is forced before any play.
    void LogIn(Player player, std::int64_t bet) const;
    static void LogOut(Player player);

    /// Draws and ends when their time has come.
    void KeepTime();
    /// Gives this player that luck now, whatever the stake plays for; the others draw as usual.
    void ForceDraw(Player player, Luck luck);
    void Draw();
    void End() const;

private:
    LiveEvent(Server& server, std::string name, const Json& record);

    std::int64_t Now() const;
    void Store() const;
    void Announce(const std::string& type, const Json& info) const;
    void AnnounceToWorld(const std::string& type) const;
    Json Sizes() const;
    void Settle(Player player, std::int64_t stake, Luck luck) const;

    Server& _server;
    std::string _name;
    Room _room;
    // Unix milliseconds.
    std::int64_t _nextDraw;
    std::int64_t _end;
};

}  // namespace plexo::devserver::events
