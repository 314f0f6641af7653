/*
 * Feeds hand-made event descriptions to the event models and checks what they answer and publish.
 * The fixture binds the models in a container and gathers the published markers from its
 * constructor on, so a test sees those of its whole run. Info builds an event of three sizes whose
 * amounts are multiples of one bet, from which the expected sizes, tiers and limits follow. Two
 * tests need no models: one maps JSON to an event, the other builds views to see a missing prize
 * counter refused.
 */
#include <gmock/gmock.h>

#include "events/data/event_dtos.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_models.h"
#include "events/presentation/event_notifications.h"
#include "events/presentation/event_popup_info_model.h"
#include "events/presentation/events_model.h"
#include "events/presentation/prize_incrementator_view.h"
#include "foundation/exceptions.h"
#include "managers/scenes/task_manager.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace events;
using enum EventPrizeType;
using testing::ElementsAre;

/// Red asks for 8 times `bet`, blue for 4 times, green for twice and yellow for just that.
EventPrizesResponseVo Size(EventSize size, Long bet) {
    // Each entry is a colour, its prize and the bet it asks for, the prize being ten times that
    // bet. For a bet of 100, red has a prize of 8000 and asks for 800, while yellow has 1000 and
    // asks for 100.
    return {size,
            {{RED, 80 * bet, 8 * bet}, {BLUE, 40 * bet, 4 * bet}, {GREEN, 20 * bet, 2 * bet}, {YELLOW, 10 * bet, bet}}};
}

EventInfoResponseVo Info(Long maxUserBet) {
    return {.name = "Comet",
            .maxUserBet = maxUserBet,
            .prizes = {Size(EventSize::XS, 10), Size(EventSize::M, 100), Size(EventSize::XL, 1000)}};
}

class EventModels : public EngineTest {
protected:
    EventModels() {
        container.Bind<TaskManager, ITaskManager>();
        BindEventModels(container);
        container.Start();
        Get<EventMarkerNotification>().Add(this, [this](const EventMarkerPoco& marker) { markers.push_back(marker); });
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }

    Container& container = NewContainer();
    std::vector<EventMarkerPoco> markers;
};

TEST(EventDescription, SizesAndPrizesAreSortedAndTheDrawBecomesAMoment) {
    const auto dto = FromJsonText<EventInfoResponseDto>(R"({"name": "Comet", "type": "BOTIN", "prizes": [
        {"eventSize": "L", "nextDraw": 2500, "prizes": [{"type": "BLUE", "prize": 5}, {"type": 0, "prize": 900}]},
        {"eventSize": "S", "nextDraw": -1000, "prizes": [{"type": "GREEN", "prize": 70, "bet": 3}]}]})");
    // Draw times arrive in milliseconds from now and become seconds on the clock given as 10: 2500
    // gives 12.5 and -1000 gives 9, so a draw already past is kept.
    const EventInfoResponseVo info = MapEventInfo(dto, 10);
    EXPECT_EQ(info.prizes.at(0).eventSize, EventSize::S);
    EXPECT_EQ(info.prizes.at(0).nextDraw, 9);
    EXPECT_EQ(info.prizes.at(1).nextDraw, 12.5);
    EXPECT_EQ(info.prizes.at(1).prizes.at(0).type, RED);
    // AsReceived leaves both orders alone: the first size is still L, with its blue prize in
    // front.
    EXPECT_EQ(MapEventSizes(dto.prizes, 10, PrizeOrder::AsReceived).at(0).prizes.at(0).type, BLUE);

    for (const char* unusable : {"{}", R"({"prizes": [{"eventSize": "S"}]})"}) {
        EXPECT_THROW(MapEventInfo(FromJsonText<EventInfoResponseDto>(unusable), 0), MapperException);
    }
}

TEST_F(EventModels, TheBetChoosesTheSizeAndTheTier) {
    auto& model = Get<IEventInfoModel>();
    model.BetUpdated(10, true);
    model.Initialize(Info(9000));
    model.BetUpdated(10, false);
    // Neither a bet that comes before the event, nor Initialize, nor an update whose second
    // argument is false sends a marker.
    EXPECT_TRUE(markers.empty());

    using enum BetSizeType;
    // The lowest bets pick the size: 99 is still XS because M starts at 100. Within a size the
    // tier follows the colour reached: 20 reaches XS's green and stays Low, 99 passes red's 80 and
    // is High, and 400 meets M's blue and is Medium.
    const std::tuple<Long, const char*, BetSizeType> cases[]{{9, "NoSize", NoSize}, {10, "XS", Low},
                                                             {20, "XS", Low},       {99, "XS", High},
                                                             {400, "M", Medium},    {1000, "XL", Low}};
    for (const auto& [bet, size, tier] : cases) {
        model.BetUpdated(bet, true);
        EXPECT_EQ(model.GetSkyluneSize(), size) << bet;
        EXPECT_EQ(markers.back().betSizeType, tier) << bet;
    }
    EXPECT_EQ(markers.back().lowestEventBet, 10);
    EXPECT_EQ(markers.back().greenPrizeInfoPoco.prize, 20'000);
}

TEST_F(EventModels, NewPrizesMayHaveFewerSizesOrColours) {
    auto& room = Get<IEventInfoModel>();
    auto& popup = Get<IEventPopupInfoModel>();
    room.Initialize(Info(9000));
    popup.Initialize(Info(9000), {});
    for (const EventSizes& sizes : {EventSizes{{EventSize::S, {{BLUE, 7, 1}}}}, EventSizes()}) {
        room.RefreshPrizesValues(sizes);
        popup.RefreshPrizesValues(sizes);
    }
    // The refresh without sizes sends no marker and leaves the popup on S. A colour absent from
    // the first refresh reads as 0, and with a single size the arrows have nowhere to go.
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(markers[0].bluePrizeInfoPoco.prize, 7);
    EXPECT_EQ(markers[0].redPrizeInfoPoco.prize, 0);
    const EventInfoPoco shown = popup.GetEventInfoPoco();
    EXPECT_EQ(shown.currentPrizeInfo.eventSize, EventSize::S);
    EXPECT_FALSE(shown.previousArrowEnabled || shown.nextArrowEnabled);
}

TEST_F(EventModels, AHigherLimitMayUnlockASize) {
    auto& model = Get<IEventInfoModel>();
    // A start from 0 unlocks nothing, even up to 9000, while 5 to 10 opens XS at its lowest bet.
    // For M that is not enough: 199 is above its 100 but unlocks nothing until green's 200 is met,
    // and 1999 is likewise short of XL's 2000.
    const std::tuple<Long, Long, bool> cases[]{
        {0, 9000, false}, {20, 199, false}, {200, 1999, false}, {5, 10, true}, {20, 200, true}};
    for (const auto& [before, after, unlocks] : cases) {
        model.Reset();
        model.Initialize(Info(before));
        model.UpdateMaxBet(after);
        EXPECT_EQ(model.IsNewSizeUnlocked(), unlocks) << before << " to " << after;
    }

    int ribbons = 0;
    Get<NewSizeUnlockedNotification>().Add(this, [&] { ++ribbons; });
    // No Reset this time: the last case left an unlock standing. The ribbon is not sent from
    // within Initialize but in a later frame, and two calls still bring just one.
    model.Initialize(Info(200));
    model.Initialize(Info(200));
    EXPECT_EQ(ribbons, 0);
    Step(4);
    EXPECT_EQ(ribbons, 1);
}

TEST_F(EventModels, ThePopupOpensOnTheLargestPlayableSizeAndStopsAtBothEnds) {
    auto& model = Get<IEventPopupInfoModel>();
    std::vector<EventSize> shown;
    Get<EventsChangeSizeInfoNotification>().Add(
        this, [&](const EventInfoPoco& info) { shown.push_back(info.currentPrizeInfo.eventSize); });
    // A limit of 400 opens the popup on M. One step reaches XL and the second is ignored; going
    // back passes M and XS, and the third step is ignored, so five calls give three notifications.
    model.Initialize(Info(400), {});
    EXPECT_EQ(model.GetEventInfoPoco().betsLockedPoco, (BetsLockedPoco{true, false, false}));
    for (int i = 0; i < 2; ++i) model.SetNextSizeEventInfo();
    for (int i = 0; i < 3; ++i) model.SetPreviousSizeEventInfo();
    EXPECT_THAT(shown, ElementsAre(EventSize::XL, EventSize::M, EventSize::XS));

    model.CompareEventEndedWithEventPopupOpened("comet");
    EXPECT_FALSE(model.EventEndedWhilePopupOpened());
    model.CompareEventEndedWithEventPopupOpened("Comet");
    EXPECT_TRUE(model.EventEndedWhilePopupOpened());
}

TEST_F(EventModels, EveryEndWaitsForTheLastShow) {
    Signal<int> ended;
    std::vector<int> heard;
    ended.Add(this, [&](int event) { heard.push_back(event); });
    auto& model = Get<IEventsModel>();
    for (const int event : {1, 2}) {
        // Shows are counted, so one End does not close two Begins. Both ends are held with their
        // own payload and fired in the order they came once the second show closes.
        model.BeginSkyluneShow();
        model.DelayEventEnd(SignalContainer(Handle(&ended), event));
    }
    model.EndSkyluneShow();
    EXPECT_TRUE(model.IsSkyluneShow() && heard.empty());
    model.EndSkyluneShow();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

/// Holds a view's counters, as the markers and the popups do.
class PrizesHolder final : public Component {
public:
    void Describe(Fields& fields) override { counters.Describe(fields); }

    PrizeCounters counters;
};
PLEXO_COMPONENT(PrizesHolder);

using PrizeCountersTest = FoundationTest;

TEST_F(PrizeCountersTest, AViewWithoutTheCounterOfAColourIsRefusedWhenItIsBuilt) {
    // Returns the error text, or an empty string when the view is built. For RED alone the content
    // has prizes: {RED: RED} and one child named RED, so a colour left out lacks both its entry
    // and its node.
    const auto build = [&](const std::vector<std::string>& colours) -> std::string {
        std::string prizes;
        std::string children;
        for (const std::string& colour : colours) {
            prizes += fmt::format("{}{}: {}", prizes.empty() ? "" : ", ", colour, colour);
            children +=
                fmt::format("{}{{name: {}, components: [Text, {{PrizeIncrementatorView: {{activeNumber: .}}}}]}}",
                            children.empty() ? "" : ", ", colour);
        }
        try {
            Build(fmt::format("{{components: [{{PrizesHolder: {{prizes: {{{}}}}}}}], children: [{}]}}", prizes,
                              children));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_EQ(build({"RED", "BLUE", "YELLOW", "GREEN"}), "");
    EXPECT_THAT(build({"RED", "BLUE", "YELLOW"}), testing::HasSubstr("the counter of the prize GREEN is missing"));
    EXPECT_THAT(build({"BLUE", "YELLOW", "GREEN"}), testing::HasSubstr("the counter of the prize RED is missing"));
}

}  // namespace
}  // namespace plexo::test
