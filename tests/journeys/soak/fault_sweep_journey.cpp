// One long journey, played again with each endpoint that it calls answering badly in turn. Each endpoint meets one
// kind of trouble, a different one from its neighbour's; with PLEXO_SOAK_THOROUGH=1 in the environment of the tests'
// listing and run, each of them meets every kind.
#include <fmt/ranges.h>

#include "games/slots/presentation/slots_models.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using games::slots::GameStates;
using games::videobingo::RoundState;

struct Trouble {
    const char* name;
    const char* fault;
};

constexpr Trouble kTroubles[] = {
    {"an error code", "code ERR-0003"},
    {"an error page", "status 502 body <html><body><h1>502 Bad Gateway</h1></body></html>"},
    {"cut-off JSON", "halve"},
    {"wrong types", "retype"},
    {"nothing", "silence"},
};

/// Every endpoint that the journey calls, and the files of its resources, in the order of their first call.
const std::vector<std::string> kEndpoints = {
    "/resources",
    "GetClientVersion",
    "login",
    "GetExchangeRates",
    "/geo/ipstack",
    "AllAvailableProductsRequest",
    "DailyBonusLogin",
    "UserDetail",
    "MessageBrokerConfiguration",
    "GetInformativePromosInfo",
    "GetAdsConfig",
    "GiftsAmount",
    "lobby",
    "FacebookReward",
    "lobbyWorld",
    "WorldLobbyEventsDescription",
    "TimeToCollectIntervalBonus",
    "PendingMessages",
    "SlotLoginRequest",
    "SpinRequest",
    "VBLoginRequest",
    "CardRequest",
    "JackpotsInRoom",
    "JackpotValue",
    "vb/game/PlayRequest",
    "vb/game/EndOfBetMessage",
};

/// The buttons that take a player on from a popup, the likeliest first.
constexpr std::string_view kWaysOn[] = {"/Ok", "/Retry", "/Accept", "/Collect", "/Close", "/Decline"};

class FaultSweep : public Journey {
protected:
    /// Launch, a spin in a slot room and a round in a bingo room, each begun again if trouble sends the player away.
    void PlayTheJourney() {
        Attempt("the lobby", [&] { ReachLobby(); });
        Attempt("a spin", [&] {
            EnterTitle(SceneName::Quelmora);
            TapWhenReady("PlayButton");
            const auto state = [&] { return Get<games::slots::ISlotsGameStateModel>().State(); };
            Until([&] { return state() != GameStates::Idle; }, "the spin");
            Until([&] { return state() == GameStates::Idle; }, "the spin's end");
            TapWhenReady("GamificationBar/Back");
            UntilIn(SceneName::SlotsWorld);
        });
        Attempt("a bingo round", [&] {
            EnterTitle(SceneName::Zolvani);
            Control("next bingo lose");
            TapWhenReady("MainButton");
            const auto state = [&] { return Get<games::videobingo::IVideoBingoGameModel>().State(); };
            Until([&] { return state() != RoundState::Idle; }, "the round");
            Until([&] { return state() == RoundState::Idle; }, "the round's end");
            TapWhenReady("GamificationBar/Back");
            UntilIn(SceneName::VideoBingoWorld);
        });
    }

    void Attempt(std::string_view what, const std::function<void()>& step) {
        for (int attempt = 1;; ++attempt) {
            try {
                step();
                return;
            } catch (const play::PlayError& error) {
                if (attempt == 3) throw play::PlayError(fmt::format("{} never came about: {}", what, error.what()));
                PlayOn();
                // A screen that takes input but lacks what the player came for, such as a lobby without its games,
                // is left the way a player leaves it.
                if (attempt == 2) Quit();
            }
        }
    }

    /// Deals with what the trouble left on the screen, as a player would, until a screen takes input again.
    void PlayOn() {
        for (int popups = 0; popups < 6; ++popups) {
            Until([&] { return IsUsable() || WayOn(); }, "a usable screen, or a popup that leads to one");
            const std::optional<std::string> wayOn = WayOn();
            if (!wayOn) return;
            Tap(*wayOn);
            Wait(1);
        }
        throw play::PlayError("The popups never end: " + Tree());
    }

    bool IsUsable() {
        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        const bool loading = scene == SceneName::Splash || scene == SceneName::LoaderPlexo ||
                             scene == SceneName::Transition || EnumName(scene).ends_with("Loader");
        return !loading && !Get<IUiBlockerModel>().IsEnabled() && !WayOn() && !Controls().empty();
    }

    /// The button of the topmost popup that leads on.
    std::optional<std::string> WayOn() {
        const auto controls = Controls();
        for (const std::string_view way : kWaysOn) {
            for (const auto& control : controls) {
                const bool inPopup = control.path.find("PopupContainer/") != std::string::npos ||
                                     control.path.find("WindowContainer/") != std::string::npos;
                if (inPopup && control.path.ends_with(way)) return control.point;
            }
        }
        return std::nullopt;
    }

    Long CreditsShown() {
        std::string digits = TextOf("GamificationBar/Credits");
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        return digits.empty() ? -1 : std::stoll(digits);
    }
};

TEST_F(FaultSweep, TheJourneyCallsTheEndpointsOfTheTable) {
    PlayTheJourney();
    std::vector<std::string> called;
    for (const devserver::LoggedRequest& request : Requests("*")) {
        if (!request.route.empty() && std::ranges::find(called, request.route) == called.end())
            called.push_back(request.route);
    }
    EXPECT_EQ(called, kEndpoints) << fmt::format("\"{}\"", fmt::join(called, "\",\n\""));
}

struct Case {
    std::string endpoint;
    Trouble trouble;
};

std::vector<Case> Cases() {
    const bool thorough = std::getenv("PLEXO_SOAK_THOROUGH") != nullptr;
    std::vector<Case> cases;
    for (std::size_t endpoint = 0; endpoint < kEndpoints.size(); ++endpoint) {
        for (std::size_t kind = 0; kind < std::size(kTroubles); ++kind) {
            if (thorough || kind == endpoint % std::size(kTroubles))
                cases.push_back({kEndpoints[endpoint], kTroubles[kind]});
        }
    }
    return cases;
}

class EndpointInTrouble : public FaultSweep, public testing::WithParamInterface<Case> {};

TEST_P(EndpointInTrouble, LeavesAUsableScreenAndTheServersBalance) {
    const auto& [endpoint, trouble] = GetParam();
    Control(fmt::format("fail {} times 1 {}", endpoint, trouble.fault));
    PlayTheJourney();
    PlayOn();
    EXPECT_TRUE(IsUsable());
    EXPECT_THAT(Requests(endpoint), testing::Not(testing::IsEmpty())) << "The trouble was never met";

    Control("heal");
    Quit();
    ReachLobby();
    Until([&] { return CreditsShown() == Control("balance").At("credits").AsInteger(); }, "the server's balance");
}

INSTANTIATE_TEST_SUITE_P(Endpoints, EndpointInTrouble, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = fmt::format("{}_{}", info.param.endpoint, info.param.trouble.name);
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace plexo::test
