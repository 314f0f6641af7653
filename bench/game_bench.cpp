// Times the whole game, drawn offscreen, against the development server in the same process: the start, autoplay in
// a slot and a bingo room against a bare SDL loop that draws the same quads, the frames that open a room or a window,
// memory, and the reading of the largest push. Each figure is printed beside its goal; a miss makes the exit status 1.
#include <fmt/format.h>

#include <fstream>
#include <thread>

#include "app/ui_blocker/ui_blocker_model.h"
#include "bench/probe/draw_probe.h"
#include "bench/report.h"
#include "engine/graphics/window.h"
#include "lobby/chooser/game_chooser_model.h"
#include "managers/scenes/scenes_manager.h"
#include "platform/amqp/amqp_connection.h"
#include "platform/base/memory.h"
#include "push/push_message.h"
#include "tools/play/driver/driver.h"

namespace plexo::bench {
namespace {

using play::Driver;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// In megabytes, from the kernel's account of this process: "VmRSS" now, or "VmHWM" at its peak.
double Memory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("No {} in /proc/self/status", field));
}

double Milliseconds(Stopwatch::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

class Timings {
public:
    void Add(double milliseconds) { _times.push_back(milliseconds); }
    double Percentile(std::size_t percent) {
        if (_times.empty()) return 0;
        std::ranges::sort(_times);
        return _times.at(std::min(_times.size() - 1, _times.size() * percent / 100));
    }
    double Max() { return Percentile(100); }

private:
    std::vector<double> _times;
};

/// A player who has seen every first-time popup, with a window that draws but shows nothing.
class Player : public Driver {
public:
    Player() {
        Options().seasoned = true;
        Options().awaitBackground = false;
        Options().width = kWidth;
        Options().height = kHeight;
    }

    void OpenWindow() { GetGame().GetEngine().Get<Window>().Open({.offscreen = true}); }

    /// From now on, the time of each whole frame, however it was stepped: from the end of the one before, so that
    /// the scenes' own work at the start counts, and with it whatever the player looked at in between.
    void TimeFrames() {
        GetGame().GetEngine().Get<Loop>().On(Phase::EndOfFrame).Add(this, [this] {
            const Stopwatch::time_point now = Stopwatch::now();
            if (_frameEnd) _frames.Add(Milliseconds(now - *_frameEnd));
            _frameEnd = now;
        });
    }
    /// The longest frame since the last call.
    double LongestFrame() {
        _frameEnd.reset();
        return std::exchange(_frames, {}).Max();
    }

    bool InLobby() {
        return Get<IScenesManager>().GetCurrentScene() == SceneName::SlotsWorld &&
               !Get<IUiBlockerModel>().IsEnabled() && CanTap("Quelmora");
    }

    bool InWorld(SceneName world) {
        const SceneName other = world == SceneName::SlotsWorld ? SceneName::VideoBingoWorld : SceneName::SlotsWorld;
        return Get<IScenesManager>().GetCurrentScene() == world && !Get<IUiBlockerModel>().IsEnabled() &&
               CanTap("GoTo" + EnumName(other));
    }

    bool In(SceneName room) {
        return Get<IScenesManager>().GetCurrentScene() == room && !Get<IUiBlockerModel>().IsEnabled() &&
               CanTap("HelpButton");
    }

    /// A title of the world's list, as a player taps it. When the promotions' pictures arrive after the world opened,
    /// the world fetches its rooms again and lays the list out anew with the carousel, and a tap across that is lost,
    /// as the tile it began on is gone; the player then taps the title again. Any other tap that does nothing is left
    /// to fail in the wait that follows.
    void TapTile(const std::string& name) {
        auto& listLaid = Get<lobby::ListOfGamesReceivedNotification>();
        for (int tries = 0;; ++tries) {
            _listLaidAnew = false;
            listLaid.Add(this, [this](const lobby::GameChooserViewValue&) { _listLaidAnew = true; });
            TapWhenReady(name);
            // What the tap opens holds the input at once, and a change of scene holds it to its end.
            Wait(0.2);
            Until([&] { return !Get<IUiBlockerModel>().IsEnabled() || Get<IScenesManager>().IsChanging(); },
                  "the tap on " + name + " to be answered");
            listLaid.RemoveAll(this);
            if (!_listLaidAnew || Get<IScenesManager>().IsChanging() || !CanTap(name)) return;
            if (tries == 2) throw play::PlayError("The list was laid out anew at each tap on " + name);
        }
    }

    /// From the world that shows the title, swiping its list along until the title is in reach.
    void TapTitle(SceneName room) {
        const std::string name = EnumName(room);
        for (int swipes = 0; swipes < 4 && !CanTap(name); ++swipes) {
            Drag("GameList", {-300, 0}, 1);
            Wait(0.5);
        }
        TapTile(name);
        if (Sees("UnlockItemPopup")) {
            TapWhenReady("Unlock");
            TapWhenReady(name);
        }
    }

private:
    Timings _frames;
    bool _listLaidAnew = false;
    std::optional<Stopwatch::time_point> _frameEnd;
};

/// The virtual clock gives the time that the start's own animations and waits take; the real one, what it costs.
void MeasureTheStart() {
    double authored = 0;
    {
        Player player;
        player.GetGame();
        for (int frame = 0; !player.InLobby(); ++frame) {
            if (frame > 60 * Driver::kPatience) throw play::PlayError("The lobby never came, on the virtual clock");
            player.Step();
            authored += kFrameSeconds;
        }
    }

    Player player;
    const Stopwatch::time_point launch = Stopwatch::now();
    player.GetGame();
    player.OpenWindow();
    Stopwatch::time_point last = Stopwatch::now();
    player.GetGame().Step(Milliseconds(last - launch) / 1000);
    const double firstFrame = Milliseconds(SubmittedAt() - launch) / 1000;
    for (Stopwatch::time_point next = last; !player.InLobby();) {
        if (Stopwatch::now() - launch > std::chrono::seconds(60)) throw play::PlayError("The lobby never came");
        const Stopwatch::time_point now = Stopwatch::now();
        player.GetGame().Step(Milliseconds(now - std::exchange(last, now)) / 1000);
        next = std::max(next + std::chrono::microseconds(16'667), Stopwatch::now());
        std::this_thread::sleep_until(next);
    }
    const double lobby = Milliseconds(Stopwatch::now() - launch) / 1000;

    Report("First frame after the launch", firstFrame, "s", 0.5);
    Report(fmt::format("A usable lobby, beyond the {:.2f} s of its authored animations", authored), lobby - authored,
           "s", 1);
}

/// Frames of autoplay, turn about with the bare SDL loop drawing the same quads.
void MeasureAutoplay(Player& player, std::string_view title) {
    constexpr int kRounds = 20;
    constexpr int kFramesPerRound = 60;
    Timings submission, whole, bare;
    Recording recording;
    for (int frame = 0; frame < kRounds * kFramesPerRound; ++frame) {
        if (frame % kFramesPerRound == 0) {
            RecordNextFrame();
            player.Step();
        }
        const Stopwatch::time_point start = Stopwatch::now();
        player.Step();
        const Stopwatch::time_point shown = Stopwatch::now();
        recording = DrawRecordedFrame();
        bare.Add(Milliseconds(Stopwatch::now() - shown));
        submission.Add(Milliseconds(SubmittedAt() - start));
        whole.Add(Milliseconds(shown - start));
    }
    fmt::print("{} in autoplay: {} quads in {} batches\n", title, recording.quads, recording.batches);
    Report(fmt::format("{}: update and draw submission, 99th percentile", title), submission.Percentile(99), "ms", 2);
    Report(fmt::format("{}: whole frame over a bare SDL loop's {:.2f} ms, median", title, bare.Percentile(50)),
           whole.Percentile(50) / bare.Percentile(50), "x", 1.5);
}

void MeasureBingo(Player& player) {
    player.TapWhenReady("GoToVideoBingoWorld");
    player.Until([&] { return player.CanTap("Zolvani"); }, "the bingo world");
    player.TapTile("Zolvani");
    player.Until([&] { return player.In(SceneName::Zolvani); }, "the room");
    player.Hold("MainButton", 1.5);
    player.Until([&] { return player.CanTap("StopAuto"); }, "autoplay");
    MeasureAutoplay(player, "Bingo");
}

/// Each title from its world and back, fetching its packages on the way in.
void MeasureTitles(Player& player, std::initializer_list<SceneName> titles, Timings& rooms) {
    for (const SceneName room : titles) {
        const SceneName world = room < SceneName::SlotsWorld ? SceneName::VideoBingoWorld : SceneName::SlotsWorld;
        if (!player.InWorld(world)) {
            player.TapWhenReady("GoTo" + EnumName(world));
            player.Until([&] { return player.InWorld(world); }, "the other world");
        }
        player.LongestFrame();
        player.TapTitle(room);
        player.Until([&] { return player.In(room); }, "the room");
        const double in = player.LongestFrame();
        player.TapWhenReady("GamificationBar/Back");
        player.Until([&] { return player.InWorld(world); }, "the world");
        const double out = player.LongestFrame();
        fmt::print("{:<12} longest frame on the way in {:6.1f} ms, and back {:6.1f} ms\n", EnumName(room), in, out);
        rooms.Add(in);
        rooms.Add(out);
    }
}

void OpenTheLobby(Player& player) {
    player.GetGame();
    player.OpenWindow();
    player.Until([&] { return player.InLobby(); }, "the lobby");
    player.Server().Control("balance credits 100000000 tickets 100000");
}

void MeasureThePlay(Player& player, double before) {
    OpenTheLobby(player);

    player.TimeFrames();
    Timings rooms, windows;
    const auto enter = [&](SceneName room) {
        player.LongestFrame();
        player.TapTile(EnumName(room));
        player.Until([&] { return player.In(room); }, "the room");
        rooms.Add(player.LongestFrame());
    };
    const auto leave = [&] {
        player.LongestFrame();
        player.TapWhenReady("GamificationBar/Back");
        player.Until([&] { return player.InLobby(); }, "the lobby");
        rooms.Add(player.LongestFrame());
    };

    enter(SceneName::Quelmora);
    player.LongestFrame();
    player.TapWhenReady("HelpButton");
    // The window's title, in the language of the bench.
    player.Until([&] { return player.Sees("How to play"); }, "the help window");
    player.Wait(1);
    windows.Add(player.LongestFrame());
    player.TapWhenReady("Close");
    player.UntilGone("How to play");
    // A long press starts autoplay, and the button that it brings stops it.
    player.Hold("PlayButton", 1.5);
    player.Until([&] { return player.CanTap("AutoButton"); }, "autoplay");
    MeasureAutoplay(player, "Slot");
    player.TapWhenReady("AutoButton");
    player.Wait(15);
    leave();

    player.TapWhenReady("GoToVideoBingoWorld");
    player.Until([&] { return player.CanTap("Zolvani"); }, "the bingo world");
    enter(SceneName::Zolvani);
    player.Hold("MainButton", 1.5);
    player.Until([&] { return player.CanTap("StopAuto"); }, "autoplay");
    MeasureAutoplay(player, "Bingo");
    // Autoplay rests by itself when a ball is offered.
    player.Until(
        [&] {
            if (player.CanTap("StopAuto")) player.Tap("StopAuto");
            return player.CanTap("GamificationBar/Back");
        },
        "the end of autoplay");
    player.Tap("GamificationBar/Back");
    player.Until([&] { return player.InWorld(SceneName::VideoBingoWorld); }, "the bingo world");
    rooms.Add(player.LongestFrame());

    // Zolvani is left in mid-round, and Quelmora comes and goes below.
    using enum SceneName;
    MeasureTitles(player, {Quorrin, Zendara, Corvatto, Marisola, Tivolina, Vantorel, Brastelle, Solmarra}, rooms);
    if (!player.InWorld(SlotsWorld)) player.TapWhenReady("GoToSlotsWorld");
    player.Until([&] { return player.InLobby(); }, "the lobby");

    double tenth = 0;
    for (int change = 1; change <= 100; ++change) {
        enter(SceneName::Quelmora);
        leave();
        // The server keeps the requests that it has had, up to thousands of them, for tests to look at. That is no
        // part of the game, and would count against it here: the bench has no use for them.
        player.Server().ClearRequests();
        if (change == 10) tenth = Memory("VmRSS");
    }
    const double hundredth = Memory("VmRSS");

    Report("Longest frame while a room opens", rooms.Max(), "ms", 100);
    Report("Longest frame while a window opens", windows.Max(), "ms", 100);
    Report(fmt::format("Peak memory above a bare SDL window and the server, {:.0f} MB", before),
           Memory("VmHWM") - before, "MB", 100);
    Report(fmt::format("Growth from the 10th room change ({:.0f} MB) to the 100th", tenth),
           100 * (hundredth - tenth) / tenth, "%", 2);
}

void MeasureEveryTitle() {
    Player player;
    OpenTheLobby(player);
    player.TimeFrames();
    Timings rooms;
    using enum SceneName;
    MeasureTitles(player,
                  {Zolvani, Quorrin, Zendara, Corvatto, Marisola, Tivolina, Vantorel, Quelmora, Brastelle, Solmarra},
                  rooms);
    Report("Longest frame while a room opens", rooms.Max(), "ms", 100);
}

/// A push as long as the link lets in, of as many members as that holds, read as the game's thread reads each one.
void MeasureThePush() {
    constexpr std::size_t kBytes = AmqpSettings::kPushBodyBytes;
    const std::string_view head = R"({"type":"gift-received","info":{)";
    std::string body(head);
    std::size_t members = 0;
    for (;; ++members) {
        // The shortest keys that differ, in base 36.
        std::string key;
        for (std::size_t rest = members; key.empty() || rest > 0; rest /= 36) {
            key += "0123456789abcdefghijklmnopqrstuvwxyz"[rest % 36];
        }
        const std::string member = fmt::format(R"({}"{}":0)", members == 0 ? "" : ",", key);
        if (body.size() + member.size() + 2 > kBytes) break;
        body += member;
    }
    body += "}}";

    Timings reads;
    for (int read = 0; read < 15; ++read) {
        const Stopwatch::time_point start = Stopwatch::now();
        const push::MessageBrokerResponseVo message = push::MessageBrokerResponseVo::Map(Json::Parse(body));
        reads.Add(Milliseconds(Stopwatch::now() - start));
        if (message.info.AsObject().size() != members) throw std::logic_error("The push was read wrong");
    }
    // The median, since a machine that is busy with other work makes the slowest of them a figure of that work.
    Report(fmt::format("A push of {} KiB and {} members, read: median of 15", body.size() >> 10, members),
           reads.Percentile(50), "ms", 20);
}

}  // namespace
}  // namespace plexo::bench

int main(int argc, char** argv) try {
    using namespace plexo::bench;
    // As the game's own start does.
    plexo::platform::ShareTheWorkersHeap();
    ShowBareWindow(kWidth, kHeight);
    // "bingo" measures the bingo room's autoplay alone, which is quick to repeat while working on it.
    if (argc == 2 && std::string_view(argv[1]) == "bingo") {
        Player player;
        OpenTheLobby(player);
        MeasureBingo(player);
        return missedAGoal ? 1 : 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "push") {
        MeasureThePush();
        return missedAGoal ? 1 : 0;
    }
    // "rooms" opens every title once and back, which is quick to repeat too.
    if (argc == 2 && std::string_view(argv[1]) == "rooms") {
        MeasureEveryTitle();
        return missedAGoal ? 1 : 0;
    }
    if (argc != 1) throw std::invalid_argument("The options are \"bingo\", \"push\" and \"rooms\"");
    {
        // The development server shares the process, and is no part of the game's memory.
        Player player;
        MeasureThePlay(player, Memory("VmHWM"));
    }
    MeasureTheStart();
    // Last, so that what it holds counts in no figure of memory.
    MeasureThePush();
    return missedAGoal ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plexo-bench-game: {}\n", error.what());
    return 2;
}
