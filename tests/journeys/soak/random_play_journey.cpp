// A player who presses whatever can be pressed. PLEXO_SOAK_SECONDS and PLEXO_SOAK_SEED make longer and other runs.
#include <fmt/ranges.h>

#include <deque>

#include "app/popups/popup_configuration.h"
#include "engine/core/random.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

class RandomPlay : public Journey, public testing::WithParamInterface<int> {
protected:
    /// More often than not it plays: it presses a room's play button, a game in a world's list or the way to the other
    /// world, seeking first the kind of game that it has played less, so that it plays both. Otherwise it prefers what
    /// it has pressed least, and so finds its way into every corner.
    void PressSomething() {
        Until([&] { return !Controls().empty(); }, "anything to press");
        auto controls = Controls();
        _random.Shuffle(controls);
        const auto plays = [](const play::ScreenReader::Control& each) {
            return each.path.ends_with("/PlayButton") || each.path.ends_with("/MainButton") ||
                   each.path.find("/GameList/") != std::string::npos || each.path.find("/GoTo") != std::string::npos;
        };
        enum class Kind { kNone, kSlots, kBingo };
        const auto kindOf = [](const std::string& path) {
            if (path.ends_with("/GoToSlotsWorld")) return Kind::kSlots;
            if (path.ends_with("/GoToVideoBingoWorld")) return Kind::kBingo;
            if (path.ends_with("/PlayButton") || path.starts_with("SlotsWorld/")) return Kind::kSlots;
            if (path.ends_with("/MainButton") || path.starts_with("VideoBingoWorld/")) return Kind::kBingo;
            return Kind::kNone;
        };
        const Kind wanted = PlayedAt("vb/game/PlayRequest", "winCredits").times < PlayedAt("SpinRequest", "Won").times
                                ? Kind::kBingo
                                : Kind::kSlots;
        auto play = std::ranges::find_if(controls,
                                         [&](const auto& each) { return plays(each) && kindOf(each.path) == wanted; });
        // In a room of the other kind, its way back leads towards the wanted one.
        if (play == controls.end())
            play = std::ranges::find_if(controls, [](const auto& each) { return each.path.ends_with("/Back"); });
        if (play == controls.end()) play = std::ranges::find_if(controls, plays);
        const auto control =
            play != controls.end() && _random.Value() < 0.6f
                ? *play
                : std::ranges::min(controls, {}, [&](const auto& each) { return _presses[each.path]; });
        ++_presses[control.path];
        Note(control.path);
        Hold(control.point, _random.Value() < 0.1f ? 1.5 : 0.05);
    }

    void MaybeInterrupt() {
        constexpr const char* kNews[] = {
            "moffi 500",       "power-up free-plays 1",  "level up",
            "push notice-qim", "push refresh-megapacks", "push refresh-informative-promos"};
        const int draw = _random.Range(0, 150);
        if (draw < std::ssize(kNews)) {
            Note(kNews[draw]);
            Control(kNews[draw]);
        } else if (draw == 10) {
            Note("to the background");
            // Not for so long that a request on its way would be given up.
            SendToBackground(10);
        } else if (draw == 11) {
            Note("quit");
            Quit();
        }
    }

    void Note(std::string step) {
        _history.push_back(std::move(step));
        if (_history.size() > 12) _history.pop_front();
    }

    struct Played {
        int times = 0;
        int won = 0;
    };

    /// The games of an endpoint that the server played, and those of them that paid a prize.
    Played PlayedAt(std::string_view endpoint, const std::string& prize) {
        Played played;
        for (const devserver::LoggedRequest& request : Requests(endpoint)) {
            if (request.status != 200 || !request.error.empty()) continue;
            ++played.times;
            const Json answer = Json::Parse(request.answer);
            const Json* const won = answer.Find(prize);
            if (won && won->IsNumber() && won->AsInteger() > 0) ++played.won;
        }
        return played;
    }

    void TearDown() override {
        fmt::print("{} different controls were pressed; {} spins and {} bingo rounds were played.\n", _presses.size(),
                   PlayedAt("SpinRequest", "Won").times, PlayedAt("vb/game/PlayRequest", "winCredits").times);
        if (!HasFailure()) return;
        fmt::print("The last steps:\n  {}\n", fmt::join(_history, "\n  "));
        for (const devserver::LoggedRequest& request : Requests("*")) {
            if (!request.error.empty())
                fmt::print("{:.0f} s: {} was refused: {}\n", request.seconds, request.route, request.error);
        }
    }

    Random _random{static_cast<std::uint64_t>(FromEnvironment("PLEXO_SOAK_SEED", 0) + GetParam())};
    std::map<std::string, int> _presses;
    std::deque<std::string> _history;
};

TEST_P(RandomPlay, SpinsAndRoundsArePlayedAndPaidNothingIsThrownAndTheBalanceIsTheServers) {
    Options().seasoned = GetParam() % 2 == 0;
    Control("balance tickets 2000");
    Control("event schedule");
    const auto end = Server().Now() + std::chrono::seconds(FromEnvironment("PLEXO_SOAK_SECONDS", 300));
    while (Server().Now() < end) {
        PressSomething();
        Wait(_random.Value() < 0.3f ? 0.1 : _random.Range(0.4f, 2.0f));
        MaybeInterrupt();
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
        ASSERT_FALSE(Sees("PopUpGeneralError")) << "and the server is in good health";
    }

    // The pressing reaches the rooms and plays in them, and not only the lobby's corners.
    const Played spins = PlayedAt("SpinRequest", "Won");
    const Played rounds = PlayedAt("vb/game/PlayRequest", "winCredits");
    EXPECT_GT(spins.times, 0) << "No spin was played";
    EXPECT_GT(rounds.times, 0) << "No bingo round was played";
    EXPECT_GT(spins.won + rounds.won, 0) << spins.times << " spins and " << rounds.times
                                         << " rounds, none of them paid";
    EXPECT_GT(PlayedAt("vb/game/EndOfBetMessage", "balance").times, 0) << "No bingo round was ended";

    Quit();
    Until([&] { return Get<IUserModel>().Credits() == Control("balance").At("credits").AsInteger(); },
          "the server's balance");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 2));

}  // namespace
}  // namespace plexo::test
