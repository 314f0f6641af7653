/*
 * Starts the event Comet before any test body runs and supplies the steps that event tests share.
 * EnterWith builds on OpenPopup, which goes through the lobby first, so a test can begin with
 * either. The short readers below them take their figures from recorded requests or live models.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "foundation/zur_parser.h"
#include "games/common/bets_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

/// The event "Comet" runs in Quelmora. At the first level its bets are 250, 500 and 1,000, and 100 outside it.
class EventJourney : public Journey {
protected:
    static constexpr char kCredits[] = "GamificationBar/Credits";

    EventJourney() { Control("event start Comet Quelmora_Base"); }

    void OpenPopup(std::string_view tile = "Quelmora") {
        ReachLobby();
        TapWhenReady(tile);
        UntilReady("EventInfoPopup/Close");
    }

    void EnterWith(std::string_view button) {
        OpenPopup();
        TapWhenReady(button);
        UntilIn(SceneName::Quelmora);
        UntilReady("HelpButton");
    }

    // The wait is fixed, not until the text matches, so a bar that passes the figure and counts on
    // fails.
    void ExpectCreditsToSettleAt(const std::string& shown) {
        Wait(3);
        EXPECT_EQ(TextOf(kCredits), shown);
    }

    /// As the bar shows that many credits.
    std::string OnTheBar(Long credits) {
        const ZurParser& format = Get<ZurParser>();
        return format.GetFormattedText(credits, format.Types().common.gamificationBar.credits);
    }

    // Counts what was recorded since the last ClearRequests, so earlier requests of the same key
    // must be added in.
    void UntilRequests(std::string_view key, std::size_t count) {
        Until([&] { return Requests(key).size() >= count; }, key);
    }

    std::size_t ResultAcks() { return Requests("/api/MessageBrokerAck/event-result-skylune").size(); }
    Long LoginBet() { return Json::Parse(Requests("EventsLogin").at(0).request.body).At("bet").AsInteger(); }
    Long Stake() { return Get<games::IBetsModel>().Stake(); }
    bool IsPaused() { return Get<Clock>().TimeScale() == 0; }
    bool IsBlocked() { return Get<IUiBlockerModel>().IsEnabled(); }
};

}  // namespace plexo::test
