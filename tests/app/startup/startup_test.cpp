/*
 * Checks the steps that start the application and the small readers around them: versions, the
 * install referrer, deployment settings and texts. The sequence tests use workers that write to a
 * shared trace when they run, and that end, fail or wait as the test tells them. The order of
 * entries in that trace is what is compared. The settings tests also launch the game itself, to
 * see how it exits and what it says.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "app/configuration/deployment_settings.h"
#include "app/sequences/sequence.h"
#include "app/startup/install_referrer.h"
#include "app/startup/startup_sequence.h"
#include "app/texts/text_manager.h"
#include "app/version.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Result {
    int value = 0;
};
// Convertible to Result but not the same type, which is the difference the first sequence test
// relies on.
struct DerivedResult : Result {};

/// Ends inside its Execute, unless it is told to wait.
template <char Name>
struct Worker : SequentialController<Result> {
    // Notes its name and the value it was given before anything else, so even a failing worker
    // leaves a mark. A failure returns at once, and is never followed by an end.
    void Execute(const Result& given) override {
        trace->push_back(fmt::format("{}{}", Name, given.value));
        if (fails) return ErrorHandler({.message = fmt::format("{} failed", Name)});
        if (!waits) EndedHandler(result);
    }
    using SequentialController::EndedHandler;
    using SequentialController::ErrorHandler;

    Inject<Trace> trace;
    bool waits = false;
    bool fails = false;
    std::any result;
};

struct Job : Sequence {
    // The first step holds a and b, which both start from Result{1}; c is the second step and runs
    // once both have ended.
    void Configure() override { StartsWith<Worker<'a'>>(Result{1}).With<Worker<'b'>>().Next<Worker<'c'>>(); }
    void EndedHandler() override { trace->push_back("ended"); }
    void ErrorHandler(const ResponseErrorVo& error) override { trace->push_back(error.message); }
    // Three workers make three equal parts, so the ends read 33%, 67% and 100%.
    void OnSequenceProgress(float progress) override { trace->push_back(fmt::format("{:.0f}%", progress * 100)); }

    Inject<Trace> trace;
};

struct Idle : Sequence {
    void Configure() override {}
    void EndedHandler() override { trace->push_back("ended"); }
    void ErrorHandler(const ResponseErrorVo&) override {}
    void OnSequenceProgress(float) override { trace->push_back("progress"); }

    Inject<Trace> trace;
};

struct SequenceTest : EngineTest {
    template <class T>
    T& Bound() {
        Project().Bind<T>();
        return Project().Resolve<T>();
    }

    // Declared first, since members are initialized in order: the trace is bound before the
    // workers and the job that inject it.
    Trace& trace = Bound<Trace>();
    Worker<'a'>& a = Bound<Worker<'a'>>();
    Worker<'b'>& b = Bound<Worker<'b'>>();
    Worker<'c'>& c = Bound<Worker<'c'>>();
    Job& job = Bound<Job>();
};

TEST_F(SequenceTest, AStepWaitsForAllAndPassesOnTheLatestResultOfExactlyTheType) {
    a.waits = true;
    b.result = Result{2};
    job.Execute();
    // By now b has ended with 2. This later result is a DerivedResult and is passed over, so c is
    // given 2 and not 3.
    a.EndedHandler(DerivedResult{{3}});
    EXPECT_THAT(trace, ElementsAre("a1", "b1", "33%", "67%", "c2", "100%", "ended"));
}

TEST_F(SequenceTest, TheFirstFailureStopsItAndARunCanBeginAnew) {
    a.waits = b.waits = true;
    job.Execute();
    a.ErrorHandler({.message = "failed"});
    // Comes after the failure and leaves no trace: neither progress nor c follows.
    b.EndedHandler();
    // The exchange empties the trace, so the next expectation sees the new run alone.
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a1", "b1", "failed"));

    job.Execute();
    // Starts over while the first run still waits, so a1 and b1 appear twice, yet one end from
    // each worker completes the sequence once. With no result passed on, c is given the starting
    // 1.
    job.Execute();
    a.EndedHandler();
    b.EndedHandler();
    EXPECT_THAT(trace, ElementsAre("a1", "b1", "a1", "b1", "33%", "67%", "c1", "100%", "ended"));
}

TEST_F(SequenceTest, WithNoStepItEndsAtOnceAndAFailureInsideExecuteLeavesTheRestOfTheStepHeard) {
    Bound<Idle>().Execute();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("ended"));

    // Here a fails while the step is still being started. Still b is started, and its end counts
    // as 33%, but c never runs.
    a.fails = true;
    b.waits = true;
    job.Execute();
    b.EndedHandler();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a1", "a failed", "b1", "33%"));

    job.Execute();
    // The second failure of the same step is reported as well, unlike the late end in the test
    // before.
    b.ErrorHandler({.message = "b failed"});
    EXPECT_THAT(trace, ElementsAre("a1", "a failed", "b1", "b failed"));
}

enum class Place { First, Second, Third };

struct SystemPopups final : ISystemPopupModel {
    bool RestartPopupOpen() const override { return false; }
    void SetRestartPopupOpen(bool) override {}
    void OpenPopup(const SystemPopupCreatorData& request) override { opened.push_back(request.prefabUrl); }
    void OpenGeneralErrorNoAssetBundles() override {}
    void ClosePopup() override {}
    void Clean() override {}
    bool SystemPopupOpen() const override { return false; }
    bool Holds(std::string_view) const override { return false; }
    bool HoldsTheOnlyWayOn() const override { return false; }

    std::vector<std::string> opened;
};

struct Startup final : StartupSequence<Place> {
    // First runs alone, then Second and Third share a step.
    void Configure() override { Run({{Place::First}, {Place::Second, Place::Third}}); }
    void EndedHandler() override { trace->push_back("ended"); }

    Inject<Trace> trace;
};

using StartupSequenceTest = EngineTest;

TEST_F(StartupSequenceTest, APlaceThatNoFeatureTakesFailsItBeforeAnyStepRuns) {
    for (const bool isThirdTaken : {true, false}) {
        SCOPED_TRACE(isThirdTaken);
        SystemPopups popups;
        Container& features = NewContainer();
        features.Bind<Trace>();
        features.BindReference(static_cast<ISystemPopupModel&>(popups));
        features.BindValue(PopUpConfiguration{});
        BindStep<Worker<'a'>>(features, Place::First);
        BindStep<Worker<'b'>>(features, Place::Second);
        // In the second round Third has no worker. The trace then stays empty, so not even the
        // worker at First has run, and a popup is opened instead.
        if (isThirdTaken) BindStep<Worker<'c'>>(features, Place::Third);
        features.Bind<Startup>();
        features.Start();

        features.Resolve<Startup>().Execute();
        const Trace& trace = features.Resolve<Trace>();
        if (isThirdTaken) {
            EXPECT_THAT(trace, ElementsAre("a0", "b0", "c0", "ended"));
            EXPECT_THAT(popups.opened, testing::IsEmpty());
        } else {
            EXPECT_THAT(trace, testing::IsEmpty());
            EXPECT_THAT(popups.opened, ElementsAre("PopUpGeneralError"));
        }
        // The container refers to popups, a local of this round, so it is disposed of before that
        // goes out of scope.
        features.Dispose();
        Step();
    }
}

TEST(Version, ComparesByNumberAndAMissingPartIsTheLowest) {
    // A missing part is lower even than a zero.
    EXPECT_LT(Version::Parse("2.1"), Version::Parse("2.1.0"));
    // As text "2.10" would sort before "2.9"; as numbers 10 is above 9.
    EXPECT_LT(Version::Parse("2.9"), Version::Parse("2.10"));
    // Refused are an empty text, one part, five parts, a letter, a sign, an empty part and a
    // number too large.
    for (const char* text : {"", "2", "1.2.3.4.5", "1.x", "1.-2", "1..2", "1.99999999999"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}

TEST(InstallReferrer, AnythingButATypeAndAReferenceGivesTheDefault) {
    EXPECT_EQ(GetReferrer("type=ads&reference=c7"), (ReferralPoco{"ads", "c7"}));
    // Encoded twice: %253D becomes %3D and then the equals sign, as %2526 becomes %26 and then the
    // ampersand.
    EXPECT_EQ(GetReferrer("type%253Dads%2526reference%253Dc7"), (ReferralPoco{"ads", "c7"}));
    // A third parameter, another key or a repeated type is refused whole; no part of the text is
    // kept.
    for (const char* text : {"", "type=ads", "type=a&reference=x&extra=y", "source=a&reference=x", "type=a&type=b"}) {
        EXPECT_EQ(GetReferrer(text), (ReferralPoco{"default", "1"})) << text;
    }
}

TEST(DeploymentSettings, AFileReplacesOnlyWhatItNames) {
    const Json packed = ParseYaml(
        "{preUrl: pre/, devResourcesUrl: dev, proResourcesUrl: pro, application: {fileName: A, isRemote: true}}");
    // The second text names timeout inside application, and the merge goes into that object:
    // fileName and isRemote keep their packed values.
    const auto chosen = DeploymentSettings::Read(packed, ParseYaml("{environment: Pre, application: {timeout: 3}}"))
                            .environment.Choose();
    EXPECT_EQ(chosen.serverUrl, "pre/");
    // Made from proResourcesUrl although the environment is Pre, with the slash and the extension
    // added.
    EXPECT_EQ(chosen.application.remoteUrl, "pro/A.json");
    EXPECT_TRUE(chosen.application.isRemote);
    EXPECT_EQ(chosen.application.timeout, 3);
}

TEST(DeploymentSettings, ABadFileIsRefusedAtLaunchWithAMessage) {
    const platform::TemporaryFolder folder;
    // Runs the game as a process of its own, with its error output sent to a file, and gives the
    // exit code and that output.
    const auto launch = [&](const std::string& settings) {
        ReplaceFile(folder / "settings.json", settings);
        const std::string command =
            fmt::format("{} --settings {} --data {} 2>{}", PLEXO_GAME, (folder / "settings.json").string(),
                        (folder / "data").string(), (folder / "said.txt").string());
        const int status = std::system(command.c_str());
        // The status of std::system is not the exit code itself; it holds one only if the process
        // exited normally.
        return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "said.txt"));
    };
    // A list instead of an object, an unknown environment, a text that breaks off, and a null.
    for (const char* settings : {"[1, 2]", R"({"environment": "Staging"})", R"({"environment": )", "null"}) {
        SCOPED_TRACE(settings);
        const auto [exitCode, said] = launch(settings);
        EXPECT_NE(exitCode, 0);
        EXPECT_THAT(said, testing::HasSubstr("The settings file " + (folder / "settings.json").string()));
    }
    ReplaceFile(folder / "good.json", R"({"environment": "Pre"})");
    EXPECT_TRUE(DeploymentSettings::ReadOverrides(folder / "good.json").IsObject());
}

TEST(TextManager, FillsMarkersInOrderAndMergesOverItsTable) {
    TextManager texts;
    texts.Initialize({{"WON", "### in ###"}, {"OLD", "old"}});
    texts.MergeTranslations({{"OLD", "new"}});
    // Each marker takes the next value, so the surplus 7 is ignored. With too few values, as
    // below, the last marker stays.
    EXPECT_EQ(texts.GetTextWithValues("WON", 500, "spins", 7), "500 in spins");
    EXPECT_EQ(texts.GetTextWithValues("WON", 500), "500 in ###");
    EXPECT_EQ(texts.GetText("OLD"), "new");
    // An unknown key gives a fixed text and does not throw.
    EXPECT_EQ(texts.GetText("UNKNOWN"), "Dummy text");
}

}  // namespace
}  // namespace plexo::test
