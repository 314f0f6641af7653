// One long journey, played again with one thing going wrong in turn: an endpoint that answers badly, a request that
// is aborted while its screen stays, a room that the player leaves while its request is pending, or a configuration
// file that arrives spoiled. Whatever goes wrong, the player must be able to go on without a restart, and the next
// start must show the server's balance. A route that moves money must have run at most once for each press that asked
// for it: the server's balance hides a double charge, since the game shows whatever the server says.
//
// Each endpoint is aborted and meets one other kind of trouble, a different one from its neighbour's, a route that
// moves money also the troubles after which it may run twice, and each file arrives empty, null, with its values
// retyped and without one of its keys. With PLEXO_SOAK_THOROUGH=1 in the environment of the tests' listing and run,
// each endpoint meets every kind and each file loses each of its keys in turn.
#include <fmt/ranges.h>

#include "app/texts/text_manager.h"
#include "engine/ui/button.h"
#include "games/slots/presentation/slots_models.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using games::slots::GameStates;
using games::videobingo::RoundState;

struct Trouble {
    const char* name;
    /// What follows "fail TARGET".
    const char* fault;
    /// After it a server may well run the route again for the same press, and so a money route meets it in every run.
    bool mayRunTwice = false;
};

constexpr Trouble kTroubles[] = {
    {"an error code", "times 1 code ERR-0003"},
    {"an error page", "times 1 status 502 body <html><body><h1>502 Bad Gateway</h1></body></html>"},
    {"cut-off JSON", "times 1 halve"},
    {"wrong types", "times 1 retype"},
    {"nothing", "times 1 silence"},
    {"a dropped connection", "times 1 drop"},
    {"a huge body", "times 1 huge 8000000"},
    {"an answer lost after the route ran", "times 1 silence handled", true},
    {"a long delay", "times 1 delay 25", true},
    {"an outage", "times 6 drop"},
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

/// The files are downloaded, not requested from the game server, and a download has no abort of its own.
constexpr std::string_view kNotAborted[] = {"/resources"};

/// The requests of the rooms, during each of which the player also taps Back: the world must open with no popup over
/// it and nothing reported.
constexpr std::string_view kLeftByBack[] = {"SpinRequest", "vb/game/PlayRequest", "vb/game/EndOfBetMessage"};

struct ContentFile {
    const char* path;
    /// The first goes missing in every run, the others in the thorough one.
    std::vector<const char*> keys;
};

/// The configuration and translations files that the game fetches at its start.
const ContentFile kContentFiles[] = {
    {"/resources/Application.json",
     {"Rest", "General", "GameDownload", "Maintenance", "AppRetryTimeout", "AppRetryIntervalTime",
      "MaxConnectionPerServer", "DownloadTimeOut", "StreamFragmentSize"}},
    {"/resources/EndPoints.json", {"url", "endpoints", "key"}},
    {"/resources/ExternalUrls.json", {"ipstack", "urls", "ip_api", "ip_amazon", "support_en", "terms_en"}},
    {"/resources/Translations/1.0.0/Translations.", {"en_US", "translations", "id"}},
    {"/resources/Translations/1.0.0/TranslationsExtra.", {"translations"}},
    {"/resources/InAppPurchaseProducts.json", {"Products"}},
};

constexpr Trouble kSpoiledContent[] = {
    {"empty", "times 1 status 200"},
    {"null", "times 1 body null"},
    {"wrong types", "times 1 retype"},
};

/// The buttons that take a player on from a popup, the likeliest first.
constexpr std::string_view kWaysOn[] = {"/Ok", "/Retry", "/Accept", "/Collect", "/Close", "/Decline"};

/// How long the game may take, on its own clock, to give the player a way on after trouble.
constexpr double kPatienceAfterTrouble = 60;

/// How often a player tries a step again, after dealing with what the trouble left.
constexpr int kAttempts = 3;

/// A route that charges or pays, and the button whose press asks the server to run it once.
struct MoneyRoute {
    std::string_view button;
    std::string_view route;
};

constexpr MoneyRoute kMoneyRoutes[] = {
    {"PlayButton", "SpinRequest"},
    {"MainButton", "vb/game/PlayRequest"},
    {"MainButton", "vb/game/EndOfBetMessage"},
};

class FaultSweep : public Journey {
protected:
    /// Launch, a spin in a slot room and a round in a bingo room, each tried again where trouble left the player.
    void PlayTheJourney() {
        Attempt("the lobby", [&] { ReachLobby(); });
        Attempt("a spin", [&] {
            Into(SceneName::Quelmora);
            Press("PlayButton");
            const auto state = [&] { return InRoom<games::slots::ISlotsGameStateModel>().State(); };
            Until([&] { return state() != GameStates::Idle; }, "the spin");
            Until([&] { return state() == GameStates::Idle; }, "the spin's end");
            TapWhenReady("GamificationBar/Back");
            UntilIn(SceneName::SlotsWorld);
        });
        Attempt("a bingo round", [&] {
            Into(SceneName::Zolvani);
            Control("next bingo lose");
            Press("MainButton");
            const auto state = [&] { return InRoom<games::videobingo::IVideoBingoGameModel>().State(); };
            Until([&] { return state() != RoundState::Idle; }, "the round");
            Until([&] { return state() == RoundState::Idle; }, "the round's end");
            TapWhenReady("GamificationBar/Back");
            UntilIn(SceneName::VideoBingoWorld);
        });
    }

    /// Notes how often each money route of the button had run when it was pressed.
    void Press(std::string_view button) {
        UntilReady(button);
        for (const MoneyRoute& money : kMoneyRoutes) {
            if (money.button == button) _runsAtPress[money.route].push_back(Runs(money.route));
        }
        TapWhenReady(button);
    }

    /// How often the server ran the route to its end, keeping what it did.
    int Runs(std::string_view route) {
        return static_cast<int>(std::ranges::count_if(Requests(route), &devserver::LoggedRequest::ran));
    }

    /// Each money route that the server ran before its button was first pressed, or more than once for one press.
    std::vector<std::string> RunsBeyondThePresses() {
        std::vector<std::string> found;
        for (const MoneyRoute& money : kMoneyRoutes) {
            std::vector<int> marks = _runsAtPress[money.route];
            if (marks.empty() ? Runs(money.route) > 0 : marks.front() > 0)
                found.push_back(fmt::format("{} ran before {} was pressed", money.route, money.button));
            marks.push_back(Runs(money.route));
            for (std::size_t press = 1; press < marks.size(); ++press) {
                if (const int runs = marks[press] - marks[press - 1]; runs > 1)
                    found.push_back(
                        fmt::format("{} ran {} times for press {} of {}", money.route, runs, press, money.button));
            }
        }
        return found;
    }

    /// A model of the room that the player is in; the player may have left it.
    template <class Model>
    Model& InRoom() {
        Model* const model = SceneContainer().TryResolve<Model>();
        if (!model) throw play::PlayError("The room has been left");
        return *model;
    }

    /// A player who meets trouble deals with what it left on the screen and tries again from there. Quitting is no
    /// way on: a screen that only a restart mends fails the case.
    void Attempt(std::string_view what, const std::function<void()>& step) {
        for (int attempt = 1;; ++attempt) {
            try {
                step();
                return;
            } catch (const play::PlayError& error) {
                if (attempt == kAttempts) {
                    throw play::PlayError(fmt::format("{} never came about: {}", what, error.what()));
                }
                PlayOn();
            }
        }
    }

    /// Into a room from wherever the player is.
    void Into(SceneName title) {
        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        if (scene == title) return UntilIn(title);
        if (scene != SceneName::SlotsWorld && scene != SceneName::VideoBingoWorld) {
            TapWhenReady("GamificationBar/Back");
            Until([&] { return IsUsable(); }, "a world after leaving the room", kPatienceAfterTrouble);
        }
        EnterTitle(title);
    }

    /// Deals with what the trouble left on the screen, as a player would, until a screen takes input again.
    void PlayOn() {
        for (int popups = 0; popups < 6; ++popups) {
            try {
                Until([&] { return IsUsable() || WayOn(); }, "a usable screen, or a popup that leads to one",
                      kPatienceAfterTrouble);
            } catch (const play::PlayError& error) {
                throw play::PlayError(fmt::format("{}\nIn the end: {}", error.what(), Situation()));
            }
            const std::optional<std::string> wayOn = WayOn();
            if (!wayOn) return;
            Tap(*wayOn);
            Wait(1);
        }
        throw play::PlayError("The popups never end: " + Tree());
    }

    /// What keeps the screen from being usable, for messages.
    std::string Situation() {
        std::vector<std::string> controls;
        for (const auto& control : Controls()) controls.push_back(control.path);
        return fmt::format("the scene {}, input {}, the controls {}", EnumName(Get<IScenesManager>().GetCurrentScene()),
                           Get<IUiBlockerModel>().IsEnabled() ? "blocked" : "free", controls);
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
                                     control.path.find("WindowContainer/") != std::string::npos ||
                                     control.path.find("/Errors/") != std::string::npos;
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

    /// Of each money route, how often it had run at each press of its button.
    std::map<std::string_view, std::vector<int>, std::less<>> _runsAtPress;
};

TEST_F(FaultSweep, TheJourneyCallsTheEndpointsAndFetchesTheFilesOfTheTables) {
    PlayTheJourney();
    std::vector<std::string> called;
    for (const devserver::LoggedRequest& request : Requests("*")) {
        if (!request.route.empty() && std::ranges::find(called, request.route) == called.end())
            called.push_back(request.route);
    }
    EXPECT_EQ(called, kEndpoints) << fmt::format("\"{}\"", fmt::join(called, "\",\n\""));
    for (const ContentFile& file : kContentFiles) EXPECT_EQ(Requests(file.path).size(), 1) << file.path;
}

// The check of the money routes sees a spin or a bingo round that the server runs again for the same press, as a
// server would that took a copy of the request for a new one. The end of a bet cannot run twice: the server forgets
// the game that it ends.
TEST_F(FaultSweep, AGameThatTheServerRunsTwiceForOnePressIsSeen) {
    struct Again {
        std::string_view route;
        /// Of the session whose numbers the copy takes, so that the server takes it for the next request.
        const char* session;
        const char* seen;
    };
    constexpr Again kAgain[] = {
        {"SpinRequest", "slot", "SpinRequest ran 2 times for press 1 of PlayButton"},
        {"vb/game/PlayRequest", "vb", "vb/game/PlayRequest ran 2 times for press 1 of MainButton"},
    };
    PlayTheJourney();
    EXPECT_THAT(RunsBeyondThePresses(), testing::IsEmpty());

    std::vector<std::string> seen;
    for (const Again& each : kAgain) {
        SCOPED_TRACE(each.route);
        devserver::Request again = Requests(each.route).back().request;
        const Json session = Control(fmt::format("state session/{}", each.session));
        again.headers.Set("game-session", std::to_string(session.At("session").AsInteger()));
        again.headers.Set("game-operation", std::to_string(session.At("operation").AsInteger()));
        ASSERT_EQ(Server().Handle(again).response.status, 200);
        seen.emplace_back(each.seen);
        EXPECT_THAT(RunsBeyondThePresses(), testing::ElementsAreArray(seen));
    }
}

struct Case {
    std::string name;
    std::string target;
    /// What follows "fail TARGET"; none aborts the first request to the target instead.
    std::optional<std::string> fault;
    /// Instead of the abort, the player leaves the room by Back.
    bool leaves = false;

    friend void PrintTo(const Case& trouble, std::ostream* out) { *out << trouble.name; }
};

std::vector<Case> Cases() {
    const bool thorough = std::getenv("PLEXO_SOAK_THOROUGH") != nullptr;
    std::vector<Case> cases;
    const auto add = [&](std::string_view target, std::string_view trouble, std::optional<std::string> fault,
                         bool leaves = false) {
        std::string name = fmt::format("{}_{}", target, trouble);
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
        cases.push_back({std::move(name), std::string(target), std::move(fault), leaves});
    };

    for (std::size_t endpoint = 0; endpoint < kEndpoints.size(); ++endpoint) {
        const std::string& target = kEndpoints[endpoint];
        if (std::ranges::find(kNotAborted, target) == std::end(kNotAborted)) add(target, "aborted", std::nullopt);
        if (std::ranges::find(kLeftByBack, target) != std::end(kLeftByBack)) add(target, "left", std::nullopt, true);
        const bool movesMoney =
            std::ranges::find(kMoneyRoutes, std::string_view(target), &MoneyRoute::route) != std::end(kMoneyRoutes);
        for (std::size_t kind = 0; kind < std::size(kTroubles); ++kind) {
            if (thorough || kind == endpoint % std::size(kTroubles) || (movesMoney && kTroubles[kind].mayRunTwice))
                add(target, kTroubles[kind].name, kTroubles[kind].fault);
        }
    }
    for (const ContentFile& file : kContentFiles) {
        for (const Trouble& spoil : kSpoiledContent) add(file.path, spoil.name, spoil.fault);
        for (std::size_t key = 0; key < (thorough ? file.keys.size() : 1); ++key)
            add(file.path, fmt::format("without {}", file.keys[key]), fmt::format("times 1 omit {}", file.keys[key]));
    }
    return cases;
}

class InTrouble : public FaultSweep, public testing::WithParamInterface<Case> {
protected:
    /// Aborts every request under way while the screen stays, once the first to the target has reached the server
    /// and before its answer is back.
    void AbortTheFirstRequestTo(const std::string& target) {
        AfterEachFrame([this, target] {
            if (_aborted || Requests(target).empty()) return;
            _aborted = true;
            Get<server::IRestServiceManager>().AbortAllForce(server::AbortReason::Stopped);
        });
    }

    /// Taps Back, as a player who leaves the room would, once the first request to the target has reached the server
    /// and before its answer is back; then watches the way to the world for a popup or a report.
    void LeaveAtTheFirstRequestTo(const std::string& target) {
        AfterEachFrame([this, target] {
            if (!_aborted) {
                if (Requests(target).empty() || !CanTap("GamificationBar/Back")) return;
                _aborted = true;
                _reports = &RecordReports();
                return Find("GamificationBar/Back").GetComponent<Button>()->OnClick.Fire();
            }
            if (_arrived) return;
            _popupOnTheWay = _popupOnTheWay || Get<app::ISystemPopupModel>().SystemPopupOpen();
            const SceneName scene = Get<IScenesManager>().GetCurrentScene();
            _arrived = (scene == SceneName::SlotsWorld || scene == SceneName::VideoBingoWorld) &&
                       !Get<IUiBlockerModel>().IsEnabled();
        });
    }

    bool _aborted = false;
    bool _arrived = false;
    bool _popupOnTheWay = false;
    const std::vector<ReportErrorVO>* _reports = nullptr;
};

TEST_P(InTrouble, LeavesAUsableScreenAndTheServersBalance) {
    const Case& trouble = GetParam();
    if (trouble.fault) {
        Control(fmt::format("fail {} {}", trouble.target, *trouble.fault));
    } else if (trouble.leaves) {
        LeaveAtTheFirstRequestTo(trouble.target);
    } else {
        AbortTheFirstRequestTo(trouble.target);
    }
    PlayTheJourney();
    PlayOn();
    EXPECT_TRUE(IsUsable());
    EXPECT_FALSE(Sees(app::ITextManager::kDummyText)) << "A text is missing: " << Tree();
    EXPECT_THAT(Requests(trouble.target), testing::Not(testing::IsEmpty())) << "The trouble was never met";
    if (!trouble.fault) EXPECT_TRUE(_aborted) << "The request was never aborted";
    if (trouble.leaves) {
        EXPECT_TRUE(_arrived) << "The world never opened";
        EXPECT_FALSE(_popupOnTheWay) << "A popup came over the world";
        for (const ReportErrorVO& report : _reports ? *_reports : std::vector<ReportErrorVO>{})
            ADD_FAILURE() << "Reported: " << report.message;
    }

    AfterEachFrame({});
    Control("heal");
    Quit();
    ReachLobby();
    Until([&] { return CreditsShown() == Control("balance").At("credits").AsInteger(); }, "the server's balance");
    for (const std::string& twice : RunsBeyondThePresses()) ADD_FAILURE() << twice;
}

INSTANTIATE_TEST_SUITE_P(Sweep, InTrouble, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace plexo::test
