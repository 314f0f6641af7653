// A player who mostly plays, and now and then presses whatever can be pressed. PLEXO_SOAK_SECONDS and PLEXO_SOAK_SEED
// make longer and other runs.
#include <fmt/ranges.h>

#include <deque>

#include "app/popups/popup_configuration.h"
#include "app/texts/text_manager.h"
#include "engine/core/random.h"
#include "foundation/zur_parser.h"
#include "rewards/bar/credits_game_bar_view.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

constexpr std::string_view kSpin = "SpinRequest";
constexpr std::string_view kFreeGame = "BonusRequest";
constexpr std::string_view kRound = "vb/game/PlayRequest";
constexpr std::string_view kExtraBall = "vb/game/ExtraBallRequest";
constexpr std::string_view kWildBall = "vb/game/WildBallRequest";
constexpr std::string_view kBingoBonus = "vb/game/BonusRequest";
constexpr std::string_view kEndOfBet = "vb/game/EndOfBetMessage";
constexpr std::string_view kCredits = "GamificationBar/Credits";
/// The games of each kind: spins and free games, and rounds with the balls bought in them and the bonus games won.
constexpr std::string_view kSlotGames[] = {kSpin, kFreeGame};
constexpr std::string_view kBingoGames[] = {kRound, kExtraBall, kWildBall, kBingoBonus};

/// What a run plays at least in each minute that the player spends after a kind of game, on the way to its rooms and
/// in them: of spins and free games, of bingo rounds, and of those rounds that end; and in each minute of the run, of
/// games that pay. In a run of 300 s the player plays some three times as many, and in one of 120 s, whose start takes
/// a larger share, twice as many.
constexpr double kSlotGamesPerMinute = 3;
constexpr double kRoundsPerMinute = 2;
constexpr double kRoundsEndedPerMinute = 1.5;
constexpr double kPrizesPerMinute = 1;

/// How long the player may be after a kind of game without one: a lobby or a room that stops playing for longer fails,
/// even when the rest of the run makes up its games.
constexpr double kLongestWithoutAGame = 60;

/// How long a prize may take to be counted into the balance shown once its room is ready for the next game, and how
/// much longer while it is shown over the whole screen, which the bar counts once that is over.
constexpr double kLongestCount = 15;
constexpr double kLongestShow = 15;

/// How often the screen is read for an error popup, in frames, besides before every press: an error popup stays until
/// it is closed, and the disconnection's notice for as long as a request is being sent again, which is far longer.
constexpr int kLookForErrorsEvery = 3;

/// Of every 150 steps, about how many end with the running events drawn at once, over what the player is doing.
constexpr int kEventDrawsIn150 = 3;

/// So that a room that stops playing, or a kind whose games take longer, does not keep the player from the other
/// kind: after so long with one kind it turns to the other, however many games of each it has played. A short run
/// turns sooner, after a quarter of it, so that each half of it plays both kinds for a while.
constexpr std::chrono::seconds kLongestWithOneKind{90};

double Seconds(std::chrono::milliseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

int FromEnvironment(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

enum class Kind { kNone, kSlots, kBingo };

Kind KindOfScene(SceneName scene) {
    if (scene > SceneName::VideoBingoWorld && scene < SceneName::SlotsWorld) return Kind::kBingo;
    if (scene > SceneName::SlotsWorld && scene < SceneName::Maintenance) return Kind::kSlots;
    return Kind::kNone;
}

/// The kind of room that a control leads to, or is in.
Kind KindOfControl(const std::string& path) {
    if (path.ends_with("/GoToSlotsWorld")) return Kind::kSlots;
    if (path.ends_with("/GoToVideoBingoWorld")) return Kind::kBingo;
    if (path.starts_with("SlotsWorld/")) return Kind::kSlots;
    if (path.starts_with("VideoBingoWorld/")) return Kind::kBingo;
    return Kind::kNone;
}

/// A title of that kind in a world's list of games.
bool EntersATitle(const std::string& path, Kind kind) {
    if (path.find("/GameList/") == std::string::npos) return false;
    const std::optional<SceneName> title = ParseEnum<SceneName>(path.substr(path.rfind('/') + 1));
    return title && KindOfScene(*title) == kind;
}

/// What goes on with a room's game: a spin, a round, an extra ball, the end of a bet, the count of free games' wins.
bool PlaysOn(const std::string& path) {
    constexpr std::string_view kWaysOn[] = {"/PlayButton", "/MainButton", "/EndOfBet", "/FreeGamesButton"};
    return std::ranges::any_of(kWaysOn, [&](std::string_view way) { return path.ends_with(way); });
}

/// What plays a bonus game that a bingo round won: a pick, or a turn of its wheel. The rest of its screen only stops
/// presses.
bool PlaysTheBonus(const std::string& path) {
    return path.find("/BonusGame/") != std::string::npos && !path.ends_with("/Blocker");
}

/// What takes the player from a popup on into a room: a locked title bought with the tickets that it was given, an
/// event's prizes seen after its help, and one of its bets taken, or the room played without it.
bool LeadsIn(const std::string& path) {
    constexpr std::string_view kWaysIn[] = {"/Unlock",    "/BuyGame", "/SeePrizes",       "/LowBet",
                                            "/MediumBet", "/HighBet", "/PlayWithoutEvent"};
    return std::ranges::any_of(kWaysIn, [&](std::string_view way) { return path.ends_with(way); });
}

/// What takes the player out of a popup or a window, and so back to the game; an event's draw over a room ends with
/// its prize collected, or with none.
bool LeadsBack(const std::string& path) {
    constexpr std::string_view kWaysBack[] = {"/Close",    "/Ok",      "/Collect",      "/Accept",
                                              "/Continue", "/Decline", "/CollectPrize", "/NoLuck/Skip"};
    return std::ranges::any_of(kWaysBack, [&](std::string_view way) { return path.ends_with(way); });
}

/// What closes the settings menu, which pauses the room that it opens over: the shade beside its panel, and the cover
/// of the panel while the list of languages is open.
bool ClosesTheMenu(const std::string& path) {
    return path.ends_with("/SettingsBackground") || path.ends_with("/ListCover");
}

class RandomPlay : public Journey, public testing::WithParamInterface<int> {
protected:
    /// Most of the time it plays: in a room it goes on with the game, out of a popup it takes the way back, and in a
    /// world it takes the way to the kind of room that it plays now. It stays with one kind for a few games before it
    /// turns to the one that it has played less, so that it plays both and spends little time on the way. Otherwise
    /// it presses what it has pressed least, and so finds its way into every corner.
    void PressSomething() {
        Until([&] { return !Controls().empty(); }, "anything to press");
        auto controls = Controls();
        _random.Shuffle(controls);
        ChooseTheKind();

        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        const Kind here = KindOfScene(scene);
        // The room plays its free games by itself, and takes a bonus that was left up again at the next visit, where
        // the play button takes nothing until it is over: the player stays, and only closes what opens over the game,
        // the settings menu among them, which pauses the free games while it is open.
        if (here == _kind && PlaysABonus()) {
            std::erase_if(controls, [&](const auto& each) {
                return each.path.starts_with(EnumName(scene) + "/") && !PlaysOn(each.path) && !LeadsBack(each.path) &&
                       !ClosesTheMenu(each.path);
            });
            if (controls.empty()) return;
        }
        const auto find = [&](auto&& fits) { return std::ranges::find_if(controls, fits); };
        auto play = find([&](const auto& each) { return here == _kind && PlaysTheBonus(each.path); });
        if (play == controls.end()) play = find([&](const auto& each) { return here == _kind && PlaysOn(each.path); });
        if (play == controls.end()) play = find([](const auto& each) { return LeadsIn(each.path); });
        if (play == controls.end()) play = find([](const auto& each) { return LeadsBack(each.path); });
        if (play == controls.end() && here != Kind::kNone && here != _kind)
            play = find([](const auto& each) { return each.path.ends_with("/Back"); });
        // An open title before one that must be bought first: a newcomer's list is mostly locked, and buying one after
        // another would spend the time that it has for playing.
        if (play == controls.end()) {
            play = find([&](const auto& each) { return EntersATitle(each.path, _kind) && !Sees(each.path + "/Lock"); });
        }
        if (play == controls.end()) play = find([&](const auto& each) { return EntersATitle(each.path, _kind); });
        // A title on its way down is waited for; now and then the player gives up on it.
        if (play == controls.end() && Sees("GameDownloadWindow") && _random.Value() < 0.85f) return;
        if (play == controls.end()) {
            play = find([&](const auto& each) {
                return KindOfControl(each.path) == _kind && each.path.find("/GoTo") != std::string::npos;
            });
        }
        const auto control =
            play != controls.end() && _random.Value() < 0.85f
                ? *play
                : std::ranges::min(controls, {}, [&](const auto& each) { return _presses[each.path]; });
        ExpectNoErrorPopup();
        ++_presses[control.path];
        Note(control.path);
        DueAfter(control.path);
        Hold(control.point, _random.Value() < 0.1f ? 1.5 : 0.05);
    }

    /// After a few games of one kind, the kind that has been played less; after a while with one kind, the other.
    void ChooseTheKind() {
        const int spins = PlayedAt(kSpin, "Won").times;
        const int rounds = PlayedAt(kRound, "winCredits").times;
        const bool tooLong = _kind != Kind::kNone && Server().Now() >= _switchBy;
        if (_kind != Kind::kNone && spins + rounds < _switchAt && !tooLong) return;
        const Kind was = _kind;
        _kind = tooLong                  ? (was == Kind::kBingo ? Kind::kSlots : Kind::kBingo)
                : rounds < spins         ? Kind::kBingo
                : spins < rounds         ? Kind::kSlots
                : _random.Value() < 0.5f ? Kind::kBingo
                                         : Kind::kSlots;
        _switchAt = spins + rounds + _random.Range(4, 12);
        if (_kind != was) _switchBy = Server().Now() + std::min(kLongestWithOneKind, _runLength / 4);
    }

    /// A slot room that has won free games shows how many as it turns to them, and how many are left while it plays
    /// them.
    bool PlaysABonus() {
        return KindOfScene(Get<IScenesManager>().GetCurrentScene()) == Kind::kSlots &&
               (Sees("FreeGamesMarker") || Sees("FreeGamesButton"));
    }

    void MaybeInterrupt() {
        constexpr const char* kNews[] = {
            "moffi 500",       "power-up free-plays 1",  "level up",
            "push notice-qim", "push refresh-megapacks", "push refresh-informative-promos"};
        const int draw = _random.Range(0, 150);
        if (draw < std::ssize(kNews)) {
            Note(kNews[draw]);
            Control(kNews[draw]);
        } else if (draw < std::ssize(kNews) + kEventDrawsIn150) {
            // The events draw on their own every three minutes, which a run meets only a few times in each room; these
            // draws come at any moment besides: in a bonus, while a game's request is out, as a prize is collected.
            const Json running = Control("event");
            for (const Json::Member& event : running.AsObject()) {
                ++_eventDraws;
                Note("event draw " + event.key);
                Control("event draw " + event.key);
            }
        } else if (draw == 10) {
            ExpectNoErrorPopup();
            Note("to the background");
            // Not for so long that a request on its way would be given up.
            SendToBackground(10);
        } else if (draw == 11) {
            ExpectNoErrorPopup();
            Note("quit");
            Quit();
            // The game starts again: a slot room that it shows is a new visit, which saw no game before it end, and
            // the lobby that it shows is reached anew.
            _slotGamesSeen.readyAfter.reset();
            _lastScene.reset();
        }
    }

    /// Whatever says that something went wrong: in a run where the server is in good health and nothing is made to
    /// fail, each of these is a failure. Nothing when none shows.
    std::optional<std::string> ErrorPopupShown() {
        const play::ScreenReader screen(GetGame().GetEngine());
        const auto& popUps = Get<app::PopUpConfiguration>();
        const std::string errors[] = {
            popUps.popUpGeneralErrorPrefabName, popUps.disconnectionErrorPopupName, popUps.disconnectionIconPrefabName,
            popUps.retryPopupPrefabName,        popUps.popUpNewLoginPrefab,         popUps.customTimeoutErrorPopup,
            popUps.socialPromoRedeemErrorPopup, "GeneralErrorNoAssetBundles",       "GiftErrorNotice"};
        for (const std::string& name : errors) {
            if (screen.Sees(name)) return name;
        }
        // Any other popup whose way on is a restart, or that says that something failed, in whatever language the
        // player has chosen. A purchase fails when the player makes the store fail it, which is no fault.
        std::vector<const char*> texts = {"BUTTON_RESTART", "ERROR_CONECTION_TITLE", "GENERAL_ERROR_TITLE"};
        if (!MadeTheStoreFail()) texts.push_back(popUps.popUpPurchaseErrorTitle.c_str());
        for (const char* text : texts) {
            const std::string shown = Get<app::ITextManager>().GetText(text);
            if (shown != app::ITextManager::kDummyText && screen.Sees(shown)) return fmt::format("\"{}\"", shown);
        }
        return std::nullopt;
    }

    /// An error popup fails the run wherever it is met: in a wait, in a press, while the balance shown is awaited, in
    /// the next launch. Looked for between the steps only, one that the player's own presses raised and that the next
    /// press of a way back closed (a general error's button is "Ok") would go unseen.
    void WatchForErrorPopups() {
        AfterEachFrame([this] {
            if (++_framesSinceLooked < kLookForErrorsEvery) return;
            _framesSinceLooked = 0;
            ExpectNoErrorPopup();
        });
    }

    /// Before a press that could close it, and on each look.
    void ExpectNoErrorPopup() {
        const std::optional<std::string> error = ErrorPopupShown();
        if (!error) return;
        AfterEachFrame({});
        throw play::PlayError(
            fmt::format("At {:.1f} s {} is shown, and the server is in good health. The screen says: {}", SecondsIn(),
                        *error, play::ScreenReader(GetGame().GetEngine()).AllText()));
    }

    /// Since the run began, as the server's log of requests counts.
    double SecondsIn() { return Seconds(Server().Now() - _startedAt); }

    /// Among the last steps, the test store's button that makes a purchase fail.
    bool MadeTheStoreFail() const {
        return std::ranges::any_of(_history, [](const std::string& step) { return step.ends_with("/Fail"); });
    }

    /// The balance on the screen is the server's, to the credit, once the answers have settled: after a game has ended,
    /// whatever was collected and the lobby reached, once the room is ready for its next game or nothing is open over
    /// the lobby any more, and what was won has been counted into it. A room may show less by the prizes kept for the
    /// lobby. A screen that stopped while the server went on fails here, and so does one that only a later answer, the
    /// next game's, would set right. What opens over the screen meanwhile and waits for a tap, as an event's draw or a
    /// new level, holds the count until it is closed, and the player closes it.
    void ExpectTheServersBalanceOnceSettled() {
        const int ended = PlayedAt(kSpin, "Won").times + PlayedAt(kEndOfBet, "balance").times;
        if (ended != _gamesChecked) {
            _gamesChecked = ended;
            _balanceDue = fmt::format("after game {}", ended);
        }
        if (_balanceDue.empty() || !AtRest()) return;
        ++_balanceChecks;
        if (InTheLobby()) ++_lobbyChecks;
        // What the player collects meanwhile is compared again once it has settled.
        const std::string due = std::exchange(_balanceDue, {});
        const DateTime since = Server().Now();
        const auto waited = [&] { _comparing += Server().Now() - since; };
        Long server = 0;
        int showing = 0;
        for (int frame = 0; frame < static_cast<int>(kLongestCount / kFrame);) {
            server = Control("balance").At("credits").AsInteger();
            const std::optional<Long> shown = CreditsAtRest();
            const bool inTheLobby = InTheLobby();
            if (shown && (*shown == server || (!inTheLobby && *shown == server - PrizesKeptForTheLobby())))
                return waited();
            if (!AtRest()) TakeTheWayBack();
            Step(3);
            (Sees("PrizeTitle") && showing < static_cast<int>(kLongestShow / kFrame) ? showing : frame) += 3;
        }
        waited();
        const rewards::CreditsGameBarView* const bar = CreditsBar();
        ADD_FAILURE() << fmt::format("At {:.1f} s, {} in {}, the screen shows {}, and the server has {}", SecondsIn(),
                                     due, EnumName(Get<IScenesManager>().GetCurrentScene()),
                                     bar ? fmt::format("{} credits, as \"{}\"{}", bar->Shown(), TextOf(kCredits),
                                                       bar->IsCounting() ? ", counting" : "")
                                         : "no credits",
                                     server);
    }

    /// A world's list of games, or the lobby, where the features show what they give.
    bool InTheLobby() {
        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        return scene == SceneName::Lobby || scene == SceneName::SlotsWorld || scene == SceneName::VideoBingoWorld;
    }

    /// A room ready for its next game, or the lobby with nothing open or waiting to open over it and nothing to
    /// close, its bar on the screen.
    bool AtRest() {
        if (!InTheLobby()) return ReadyForTheNextGame();
        const auto& dynamicObjects = Get<app::IApplicationDynamicObjectsModel>();
        if (dynamicObjects.IsAnyDynamicObjectShowed() || dynamicObjects.ArePriorizedPopUpsPending() ||
            Get<app::ISystemPopupModel>().SystemPopupOpen() || Get<IUiBlockerModel>().IsEnabled() || !CreditsBar())
            return false;
        return std::ranges::none_of(Controls(),
                                    [](const auto& each) { return LeadsBack(each.path) || ClosesTheMenu(each.path); });
    }

    /// After a press in the lobby, or of a way back anywhere, as the collect of a feature's prize, the balance shown is
    /// next compared with the server's; so it is on arriving in the lobby or a room.
    void DueAfter(const std::string& press) {
        if (InTheLobby() || LeadsBack(press)) _balanceDue = fmt::format("after {}", press);
    }

    /// The bar's credits on the screen, if they are there.
    const rewards::CreditsGameBarView* CreditsBar() {
        if (!Sees(kCredits)) return nullptr;
        return Find(kCredits).GetComponent<rewards::CreditsGameBarView>().Get();
    }

    /// The whole amount that the bar shows, which its text may shorten (above a million it shows only "3.12 M"), once
    /// its count-up has ended and its text tells that amount; none while it counts or is not on the screen.
    std::optional<Long> CreditsAtRest() {
        const rewards::CreditsGameBarView* const bar = CreditsBar();
        if (!bar || bar->IsCounting()) return std::nullopt;
        const ZurParser& format = Get<ZurParser>();
        if (TextOf(kCredits) != format.GetFormattedText(bar->Shown(), format.Types().common.gamificationBar.credits))
            return std::nullopt;
        return bar->Shown();
    }

    /// Out of a popup, a window or the settings menu over the room, if it can be closed.
    void TakeTheWayBack() {
        const auto controls = Controls();
        auto back = std::ranges::find_if(controls, [](const auto& each) { return LeadsBack(each.path); });
        if (back == controls.end())
            back = std::ranges::find_if(controls, [](const auto& each) { return ClosesTheMenu(each.path); });
        if (back == controls.end()) return;
        ExpectNoErrorPopup();
        ++_presses[back->path];
        Note(back->path);
        DueAfter(back->path);
        Hold(back->point, 0.05);
    }

    /// The prize of an event's draw that comes while the player is in another room is shown and counted in back in
    /// the lobby; till then the server keeps its result among the messages that the game has not acknowledged.
    Long PrizesKeptForTheLobby() {
        const Json* const results = Server().CurrentPlayer().value().State("pending").Find("event-result-skylune");
        Long prizes = 0;
        for (const Json& result : results ? results->AsArray() : Json::Array()) {
            if (const Json* const won = result.At("info").Find("wonPrize")) prizes += won->At("prize").AsInteger();
        }
        return prizes;
    }

    bool ReadyForTheNextGame() {
        switch (KindOfScene(Get<IScenesManager>().GetCurrentScene())) {
            case Kind::kSlots: return CanTap("PlayButton");
            // A bonus game that a round won is played before its prize is counted.
            case Kind::kBingo: return Sees("MainButton/Play") && CanTap("MainButton") && !Sees("BonusParent/BonusGame");
            case Kind::kNone: return false;
        }
        return false;
    }

    /// A spin or a free game is seen to its end when its room, ready for a game before it, is ready for the next one
    /// after it, with the player still there. The server plays a spin whose room then never shows it as well as one
    /// that the room shows, and a player who leaves such a room and comes back plays one more, so the slot games per
    /// minute count only these. A bingo round that ends tells the server so itself.
    void SeeTheSlotGamesToTheirEnd() {
        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        if (KindOfScene(scene) != Kind::kSlots || scene != _slotGamesSeen.room) {
            _slotGamesSeen.room = scene;
            _slotGamesSeen.readyAfter.reset();
        }
        if (KindOfScene(scene) != Kind::kSlots || !ReadyForTheNextGame()) return;
        const int played = PlayedAt(kSpin, "").times + PlayedAt(kFreeGame, "").times;
        if (_slotGamesSeen.readyAfter && played > *_slotGamesSeen.readyAfter)
            _slotGamesSeen.games += played - *_slotGamesSeen.readyAfter;
        _slotGamesSeen.readyAfter = played;
    }

    /// Counts a step's time to the kind of game that the player was after, and to how long that kind has gone without
    /// a game.
    void Spent(Kind kind, DateTime::duration step) {
        _withKind[kind] += step;
        if (kind == Kind::kNone) return;
        // The log keeps only the latest requests: the time of the last game tells that another was played.
        double last = -1;
        using Games = std::span<const std::string_view>;
        for (std::string_view endpoint : kind == Kind::kSlots ? Games(kSlotGames) : Games(kBingoGames)) {
            const std::vector<devserver::LoggedRequest> requests = Requests(endpoint);
            const auto played = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const auto& request) {
                return request.status == 200 && request.error.empty();
            });
            if (played != requests.rend()) last = std::max(last, played->seconds);
        }
        DateTime::duration& idle = _withoutAGame[kind];
        idle = last == std::exchange(_lastGame[kind], last) ? idle + step : DateTime::duration{};
        _longestWithoutAGame[kind] = std::max(_longestWithoutAGame[kind], idle);
    }

    void Note(std::string step) {
        _history.push_back(std::move(step));
        if (_history.size() > 12) _history.pop_front();
    }

    struct Played {
        int times = 0;
        int won = 0;
    };

    /// The games of an endpoint that the server played, since so many seconds of its time, and those of them that
    /// paid a prize.
    Played PlayedAt(std::string_view endpoint, const std::string& prize, double since = 0) {
        Played played;
        for (const devserver::LoggedRequest& request : Requests(endpoint)) {
            if (request.status != 200 || !request.error.empty() || request.seconds < since) continue;
            ++played.times;
            const Json answer = Json::Parse(request.answer);
            const Json* const won = answer.Find(prize);
            if (won && won->IsNumber() && won->AsInteger() > 0) ++played.won;
        }
        return played;
    }

    void TearDown() override {
        const Played spins = PlayedAt(kSpin, "Won");
        const Played rounds = PlayedAt(kRound, "winCredits");
        fmt::print(
            "{} different controls were pressed; {} spins and {} bingo rounds were played, {} and {} of them paid, and "
            "{} rounds ended, with {} free games, and {} spins and free games were seen to their end; {:.0f} s were "
            "spent in rooms, and {:.0f} s and {:.0f} s after slots and after bingo, at most {:.0f} s and {:.0f} s "
            "without a game; the balance shown was compared with the server's {} times, {} of them in the lobby, "
            "waiting {:.0f} s in all for it to come to the server's; the events were drawn {} times besides their own "
            "draws.\n",
            _presses.size(), spins.times, rounds.times, spins.won, rounds.won, PlayedAt(kEndOfBet, "balance").times,
            PlayedAt(kFreeGame, "won").times, _slotGamesSeen.games, Seconds(_inRooms), Seconds(_withKind[Kind::kSlots]),
            Seconds(_withKind[Kind::kBingo]), Seconds(_longestWithoutAGame[Kind::kSlots]),
            Seconds(_longestWithoutAGame[Kind::kBingo]), _balanceChecks, _lobbyChecks, Seconds(_comparing),
            _eventDraws);
        if (!HasFailure()) return;
        fmt::print("The last steps:\n  {}\n", fmt::join(_history, "\n  "));
        const std::vector<devserver::LoggedRequest> log = Requests("*");
        for (const devserver::LoggedRequest& request : log) {
            if (!request.error.empty())
                fmt::print("{:.0f} s: {} was refused: {}\n", request.seconds, request.route, request.error);
        }
        fmt::print("The last requests:\n");
        for (const auto& request : std::span(log).last(std::min<std::size_t>(log.size(), 16))) {
            fmt::print("  {:.1f} s: {} {} {:.300}\n", request.seconds, request.request.path, request.status,
                       request.answer);
        }
    }

    Random _random{static_cast<std::uint64_t>(FromEnvironment("PLEXO_SOAK_SEED", 0) + GetParam())};
    const std::chrono::seconds _runLength{FromEnvironment("PLEXO_SOAK_SECONDS", 300)};
    /// The kind of room that it plays now, until so many games have been played in all or until a time.
    Kind _kind = Kind::kNone;
    int _switchAt = 0;
    DateTime _switchBy;
    /// Of the game time, what began in a room.
    DateTime::duration _inRooms{};
    /// Of the game time, what went on while the player was after each kind of game, on the way to its rooms as well as
    /// in them, and not waiting for the balance shown.
    std::map<Kind, DateTime::duration> _withKind;
    /// Of that time, what went on since the last game of the kind, the longest such stretch, and when the server
    /// played that game.
    std::map<Kind, DateTime::duration> _withoutAGame;
    std::map<Kind, DateTime::duration> _longestWithoutAGame;
    std::map<Kind, double> _lastGame;
    /// The spins and free games seen to their end; the slot room that the player is in, and how many slot games the
    /// server had played when it was last seen ready in this visit.
    struct {
        int games = 0;
        SceneName room{};
        std::optional<int> readyAfter;
    } _slotGamesSeen;
    /// Of the game time, what went on waiting for the balance shown to come to the server's, when nothing is played.
    DateTime::duration _comparing{};
    /// The games that had ended when the balance was last compared with the server's.
    int _gamesChecked = 0;
    /// What the balance shown is to be compared with the server's after, once the screen is at rest; empty when
    /// nothing is due.
    std::string _balanceDue;
    /// The scene of the last step, to tell an arrival in the lobby or a room.
    std::optional<SceneName> _lastScene;
    int _framesSinceLooked = 0;
    const DateTime _startedAt = Server().Now();
    int _balanceChecks = 0;
    int _lobbyChecks = 0;
    int _eventDraws = 0;
    std::map<std::string, int> _presses;
    std::deque<std::string> _history;
};

TEST_P(RandomPlay, SpinsAndRoundsArePlayedAndPaidNothingIsThrownAndTheBalanceIsTheServers) {
    Options().seasoned = GetParam() % 2 == 0;
    WatchForErrorPopups();
    Control("balance tickets 2000");
    Control("event schedule");
    const auto end = Server().Now() + _runLength;
    while (Server().Now() < end) {
        const auto pressedAt = Server().Now();
        const bool inARoom = KindOfScene(Get<IScenesManager>().GetCurrentScene()) != Kind::kNone;
        PressSomething();
        Wait(_random.Value() < 0.3f ? 0.1 : _random.Range(0.4f, 2.0f));
        if (inARoom) _inRooms += Server().Now() - pressedAt;
        MaybeInterrupt();
        Spent(_kind, Server().Now() - pressedAt);
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
        const std::optional<std::string> error = ErrorPopupShown();
        ASSERT_FALSE(error) << *error << " is shown, and the server is in good health";
        const SceneName scene = Get<IScenesManager>().GetCurrentScene();
        if (scene != std::exchange(_lastScene, scene) && (InTheLobby() || KindOfScene(scene) != Kind::kNone))
            _balanceDue = "on reaching " + EnumName(scene);
        ExpectTheServersBalanceOnceSettled();
        SeeTheSlotGamesToTheirEnd();
        ASSERT_FALSE(HasFailure());
    }

    // The pressing plays in the rooms most of the time, and the rooms go on playing: one that stops after its first
    // games, for a minute, or before the second half of the run, falls short; a room also plays on with a game that
    // goes on, one that was left and is taken up again among them: a slot room with its free games, a bingo room with
    // the balls bought in a round. The bars of each kind are for the time that the player spent after it, which a lobby
    // or a room that stops fills as well; none counts the time spent waiting for the balance shown, when nothing was
    // pressed.
    const std::vector<devserver::LoggedRequest> log = Requests("*");
    const double halfway = (log.front().seconds + log.back().seconds) / 2;
    const auto minutesAfter = [&](Kind kind) { return Seconds(_withKind[kind]) / 60; };
    const double slotMinutes = minutesAfter(Kind::kSlots);
    const double bingoMinutes = minutesAfter(Kind::kBingo);
    const double minutes = slotMinutes + bingoMinutes + minutesAfter(Kind::kNone);
    const auto atLeast = [](double perMinute, double spent) { return static_cast<int>(perMinute * spent); };
    const Played spins = PlayedAt(kSpin, "Won");
    const Played rounds = PlayedAt(kRound, "winCredits");
    const auto in = [](double spent) { return fmt::format(" in {:.1f} minutes", spent); };
    EXPECT_GE(_slotGamesSeen.games, atLeast(kSlotGamesPerMinute, slotMinutes))
        << "spins and free games seen to their end" << in(slotMinutes) << " after slots";
    EXPECT_GE(rounds.times, atLeast(kRoundsPerMinute, bingoMinutes))
        << "bingo rounds" << in(bingoMinutes) << " after bingo";
    EXPECT_GE(PlayedAt(kEndOfBet, "balance").times, atLeast(kRoundsEndedPerMinute, bingoMinutes))
        << "bingo rounds ended" << in(bingoMinutes) << " after bingo";
    EXPECT_GE(spins.won + rounds.won, atLeast(kPrizesPerMinute, minutes)) << "games paid" << in(minutes);
    EXPECT_LE(Seconds(_longestWithoutAGame[Kind::kSlots]), kLongestWithoutAGame) << "s after slots without a game";
    EXPECT_LE(Seconds(_longestWithoutAGame[Kind::kBingo]), kLongestWithoutAGame) << "s after bingo without a game";
    const auto playedInTheSecondHalf = [&](std::span<const std::string_view> endpoints) {
        int played = 0;
        for (std::string_view endpoint : endpoints) played += PlayedAt(endpoint, "", halfway).times;
        return played;
    };
    EXPECT_GT(playedInTheSecondHalf(kSlotGames), 0) << "No spin or free game in the second half of the run";
    EXPECT_GT(playedInTheSecondHalf(kBingoGames), 0)
        << "No bingo round, ball bought or bonus game in the second half of the run";

    Quit();
    Until([&] { return Get<IUserModel>().Credits() == Control("balance").At("credits").AsInteger(); },
          "the server's balance");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 2));

}  // namespace
}  // namespace plexo::test
