/*
 * Serves the clients' event routes, runs the event schedule and carries out the `event` control
 * command, while LiveEvent holds the events themselves. Handlers keep nothing between calls: those
 * that need an event look it up by name among the running ones. Every second KeepTime first lets
 * the running events keep time and then, if the schedule is on, starts one in each world that has
 * none. The shared state holds the "on" switch beside one counter per world, whose key is the name
 * of the enum value.
 */
#include <fmt/format.h>

#include <algorithm>

#include "devserver/events/live_event.h"
#include "platform/base/enum_names.h"

namespace plexo::devserver::events {
namespace {

/// Shared: whether the schedule is on, and how many events it has started in each world.
constexpr char kScheduleState[] = "event-schedule";
constexpr std::chrono::hours kDuration{1};

Response EventLobby(Call& call) {
    Json::Array rooms = RoomsInfo(call.server, call.Caller());
    std::erase_if(rooms, [](const Json& room) { return room.At("event").IsNull(); });
    return Json::Object{{"roomsInfo", rooms}};
}

Response EventsInfo(Call& call) {
    const std::optional<LiveEvent> event = LiveEvent::Find(call.server, call.Param(0));
    if (!event) throw ApiError("EVT-0001");
    return event->DescribeTo(call.Caller());
}

/// The client also logs into an event that has just ended.
Response EventsLogin(Call& call) {
    // A name that is not running is answered like a successful login, and its "bet" is then not
    // read.
    if (const auto event = LiveEvent::Find(call.server, call.Body().At("name").AsString())) {
        event->LogIn(call.Caller(), call.Body().At("bet").AsInteger());
    }
    return Json::Object();
}

Response EventsLogout(Call& call) {
    LiveEvent::LogOut(call.Caller());
    return Json::Object();
}

/// Gives a world without an event one, in each of its free rooms by turns.
void KeepOneRunning(Server& server, World world) {
    const auto isHere = [world](const LiveEvent& event) { return event.GetRoom().world == world; };
    if (std::ranges::any_of(LiveEvent::Running(server), isHere)) return;
    std::vector<Room> rooms = ListedRooms();
    // The price is the one the game listed, so a price changed on this server makes no difference
    // here.
    std::erase_if(rooms, [world](const Room& room) { return room.world != world || room.price != 0; });
    if (rooms.empty()) return;

    // Counting from one leaves a newcomer's very first room without an event.
    Json& schedule = server.Players().SharedState(kScheduleState);
    const std::string key = platform::EnumName(world);
    // With three free rooms the numbers 1, 2, 3 and 4 pick the indexes 1, 2, 0 and 1; with a
    // single room the index is always 0. The number also goes into the event's name, which keeps
    // scheduled names within a world apart.
    const std::int64_t number = (schedule.Find(key) ? schedule.At(key).AsInteger() : 0) + 1;
    schedule.Set(key, number);
    LiveEvent::Start(server, fmt::format("Skylune{}{}", key, number), rooms.at(number % rooms.size()), kDuration);
}

void KeepTime(Server& server) {
    // Comes before the switch is read, so events that are already running still keep time while
    // the schedule is off.
    for (LiveEvent& event : LiveEvent::Running(server)) event.KeepTime();
    const Json* const isOn = server.Players().SharedState(kScheduleState).Find("on");
    if (!isOn || !isOn->AsBool()) return;
    for (const World world : {World::Slots, World::VideoBingo}) KeepOneRunning(server, world);
}

LiveEvent TakeEvent(Server& server, Arguments& arguments) {
    const std::optional<LiveEvent> event = LiveEvent::Find(server, arguments.Word());
    if (!event) throw ControlError("No such event is running");
    return *event;
}

void ControlDraw(Server& server, Arguments& arguments) {
    LiveEvent event = TakeEvent(server, arguments);
    if (arguments.AtEnd()) return event.Draw();

    const std::optional<Player> player = server.CurrentPlayer();
    if (!player) throw ControlError("Nobody has signed in yet");
    // Tried before the word is read as a colour, since "exit" is none of them and would be
    // refused. An empty colour stands for the exit.
    if (arguments.Take("exit")) return event.ForceDraw(*player, std::nullopt);
    const Luck colour = platform::ParseEnum<Colour>(arguments.Word(), true);
    if (!colour) throw ControlError("The colours are red, blue, yellow and green");
    event.ForceDraw(*player, colour);
}

Json ControlEvent(Server& server, Arguments& arguments) {
    if (arguments.Take("start")) {
        // Read in a statement of its own, because C++ does not fix the order in which a call's
        // arguments are evaluated, and name and room could change places.
        const std::string name = arguments.Word();
        LiveEvent::Start(server, name, RoomNamed(arguments.Word()), kDuration);
    } else if (arguments.Take("draw")) {
        ControlDraw(server, arguments);
    } else if (arguments.Take("end")) {
        TakeEvent(server, arguments).End();
    } else if (arguments.Take("schedule")) {
        server.Players().SharedState(kScheduleState).Set("on", !arguments.Take("off"));
        // Runs at once, so the list below already includes what the schedule has just started.
        KeepTime(server);
    }
    Json rooms = Json::Object();
    for (const LiveEvent& event : LiveEvent::Running(server)) rooms.Set(event.Name(), event.GetRoom().name);
    return rooms;
}

const Feature kEvents([](Routes& routes) {
    routes.Get("EventLobby", EventLobby);
    routes.Get("EventsInfo", EventsInfo);
    routes.Post("EventsLogin", EventsLogin);
    routes.Get("EventsLogout", EventsLogout);
    routes.EverySecond(KeepTime);
    routes.Control("event [start NAME ROOM | draw NAME [COLOUR | exit] | end NAME | schedule [off]]", ControlEvent);
});

}  // namespace
}  // namespace plexo::devserver::events
