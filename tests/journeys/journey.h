#pragma once

#include <gmock/gmock.h>

#include "app/popups/popup_models.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "foundation/error_report.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/user_model.h"
#include "tests/journeys/request_bodies.h"
#include "tools/play/driver/driver.h"

namespace plexo::test {

/// The whole game, played as a player would. An exception caught by the loop fails the test, unless the test takes it
/// with TakeFaults. The player is seasoned; `Options().seasoned = false` makes a newcomer.
class Journey : public testing::Test, public play::Driver {
protected:
    Journey() { Options().seasoned = true; }
    ~Journey() override {
        Quit();
        const std::vector<std::string> faults = TakeFaults();
        for (const std::string& fault : std::set(faults.begin(), faults.end())) {
            ADD_FAILURE() << "The loop caught: " << fault;
        }
        // Whatever the journey did, each body it posted has the shape of its endpoint's record.
        for (const std::string& fault : MisshapenBodies(Server().Requests())) ADD_FAILURE() << fault;
    }

    Json Control(std::string_view line) { return Server().Control(line); }
    std::vector<devserver::LoggedRequest> Requests(std::string_view key) { return Server().Requests(key); }

    /// Until the scene has been entered and takes input.
    void UntilIn(SceneName scene) {
        const auto isIn = [&] {
            return Get<IScenesManager>().GetCurrentScene() == scene && !Get<IUiBlockerModel>().IsEnabled();
        };
        Step();
        Until(isIn, "the scene " + EnumName(scene));
    }

    /// From the launch, or from either world, to one of them.
    void ReachLobby(SceneName world = SceneName::SlotsWorld) {
        Until("WorldSwitch");
        if (Get<IScenesManager>().GetCurrentScene() != world) TapWhenReady("GoTo" + EnumName(world));
        UntilIn(world);
        // The curtains of the change are still opening.
        Wait(0.5);
    }

    /// The error reports from now on, for as long as the project lasts.
    const std::vector<ReportErrorVO>& RecordReports() {
        auto& reports = *_reports.emplace_back(std::make_unique<std::vector<ReportErrorVO>>());
        Get<DoAnErrorReportSignal>().Add(this, [&reports](const ReportErrorVO& report) { reports.push_back(report); });
        return reports;
    }

    /// A screen that was left while its request was pending: the next one opens usable, with no popup over it and
    /// nothing reported.
    void ExpectAQuietArrival(SceneName scene, const std::vector<ReportErrorVO>& reports) {
        UntilIn(scene);
        Wait(3);
        EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
        for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
    }

    /// The game holds the credits that the server holds, and the bar shows them.
    void ExpectTheServersCreditsOnTheBar() {
        const Long credits = Server().CurrentPlayer()->Wallet().credits;
        EXPECT_EQ(Get<IUserModel>().Credits(), credits);
        std::string bar = TextOf("GamificationBar/Credits");
        std::erase(bar, ',');
        EXPECT_EQ(bar, std::to_string(credits));
    }

    /// Into Quorrin with the Tide event running, and its next game played into the bonus whose picks pay `prizes`.
    void PlayIntoABingoBonus(std::string_view prizes) {
        Control("event start Tide quorrin");
        ReachLobby(SceneName::VideoBingoWorld);
        TapWhenReady("Quorrin");
        TapWhenReady("LowBet");
        UntilIn(SceneName::Quorrin);
        Control("next offer none");
        Control("next bonus " + std::string(prizes));
        Control("next bingo Bonus");
        TapWhenReady("MainButton");
    }

    /// From there on into a room, as a player would: a locked title is bought, and a missing one downloaded.
    void EnterTitle(SceneName title) {
        ReachLobby(title < SceneName::SlotsWorld ? SceneName::VideoBingoWorld : SceneName::SlotsWorld);
        for (int swipes = 0; swipes < 4 && !CanTap(EnumName(title)); ++swipes) {
            Drag("GameList", {-300, 0}, 1);
            Wait(0.5);
        }
        TapWhenReady(EnumName(title));
        if (Sees("UnlockItemPopup")) {
            TapWhenReady("Unlock");
            TapWhenReady(EnumName(title));
        }
        UntilIn(title);
    }

private:
    std::vector<std::unique_ptr<std::vector<ReportErrorVO>>> _reports;
};

}  // namespace plexo::test
