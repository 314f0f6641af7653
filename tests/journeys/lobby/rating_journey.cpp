/*
 * Plays the rating popup from its trigger to what it leaves behind: stored answers, opened pages
 * and the number of launches before it asks again. The fixture clears the stored opt-out, and its
 * helpers raise the popup, count launches and answer it. Storage has to outlast a quit for the
 * counting to mean anything, so the tests check both the screen and the stored values.
 */
#include "app/popups/popup_signals.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "lobby/rating/rating_signals.h"
#include "tests/journeys/lobby/menu_journey.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RatingJourney : public MenuJourney {
protected:
    RatingJourney() { Storage().SetInt("RateAppDontShowAgain", 0); }

    /// Does what a room does after a big win.
    bool BigWinAsks() {
        ReachLobby();
        Fire<lobby::ShowRateAppPopupAction>();
        Fire<DequeueApplicationPopupAction>();
        Wait(0.5);
        // Looks once after the wait and reports false instead of failing, so that callers can
        // count the launches that stay silent.
        return Sees("RateAppPopup");
    }

    /// Nothing once `most` launches have passed without the question.
    std::optional<int> LaunchesUntilAsked(int most) {
        // Count 0 is the launch already running. With a result of 3, the tries at 0, 1 and 2
        // stayed silent and each ended in a quit. On success the app is left running with the
        // popup open, ready to be answered.
        for (int launches = 0; launches <= most; ++launches) {
            if (BigWinAsks()) return launches;
            Quit();
        }
        return std::nullopt;
    }

    void Answer(std::string_view target) {
        Tap(target);
        UntilGone("RateAppPopup");
    }
};

using RatingTextsJourney = MenuJourney;

TEST_F(RatingTextsJourney, ThePopupSaysWhatItsConfigurationNames) {
    Options().configurations["RateOurAppConfiguration"] =
        Json::Parse(R"({"titleTextId": "LOW_RATE_TITLE", "messageTextId": "LOW_RATE_TEXT"})");
    // This suite is a plain alias of the menu fixture, so the constructor that clears the opt-out
    // does not run here.
    Storage().SetInt("RateAppDontShowAgain", 0);
    ReachLobby();
    Fire<lobby::ShowRateAppPopupAction>();
    Fire<DequeueApplicationPopupAction>();
    UntilReady("RateAppPopup/Later");
    EXPECT_EQ(TextOf("RateAppPopup/Title"), "Thank you");
    EXPECT_EQ(TextOf("RateAppPopup/Message"), "We want to do better. Will you tell us what you did not like?");
}

TEST_F(RatingJourney, ABigWinInARoomAsksAndThePlayGoesOn) {
    EnterTitle(SceneName::Quelmora);
    Control(R"(next slots {"minWin": 1300})");
    // No popup action is fired here: the question has to come from the room's own spin.
    TapWhenReady("SPIN");
    UntilReady("RateAppPopup/Later");
    Answer("RateAppPopup/Later");
    UntilReady("SPIN");
}

TEST_F(RatingJourney, LaterWaitsThreeLaunchesAndTheBackgroundMeansNever) {
    ASSERT_TRUE(BigWinAsks());
    Answer("RateAppPopup/Later");
    ASSERT_EQ(LaunchesUntilAsked(3), 3);
    // A tap at a bare point lands on the background, beside the popup's buttons.
    Answer("@40,400");
    EXPECT_EQ(Stored("RateAppDontShowAgain"), 1);
    EXPECT_FALSE(BigWinAsks());
}

TEST_F(RatingJourney, FourStarsOpenTheStoreAndEndTheAsking) {
    ASSERT_TRUE(BigWinAsks());
    Answer("Star4");
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://play.google.com/store/apps/details?id=example.plexo"));
    EXPECT_FALSE(BigWinAsks());
}

TEST_F(RatingJourney, TheLitStarsStayInSightAMomentBeforeThePopupGoes) {
    ASSERT_TRUE(BigWinAsks());
    const auto color = [&](int star) { return Find(fmt::format("Star{}", star)).GetComponent<Image>()->GetColor(); };
    // Taken before any tap, as the reference for both lit and unlit stars.
    const Color unlit = color(5);
    EXPECT_FALSE(CanTap("RateAppPopup/Rate"));
    Tap("Star3");
    Wait(0.25);
    ASSERT_TRUE(Sees("RateAppPopup/Star3"));
    for (int star = 1; star <= 3; ++star) EXPECT_NE(color(star), unlit) << star;
    EXPECT_EQ(color(3), color(1));
    EXPECT_EQ(color(4), unlit);
    EXPECT_EQ(color(5), unlit);
    UntilGone("RateAppPopup");
}

TEST_F(RatingJourney, TheRateButtonMadePressableBeforeAStarRatesNothingAndAsksWhy) {
    ASSERT_TRUE(BigWinAsks());
    // The button cannot be tapped before a star is chosen, so it is forced on to reach its handler
    // with a score of 0.
    Find("RateAppPopup/Rate").GetComponent<Button>()->SetInteractable(true);
    Answer("RateAppPopup/Rate");
    UntilReady("LowRatePopup/ContactUs", 2);
    EXPECT_EQ(Stored("RateAppScore"), 0);
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST_F(RatingJourney, ThreeStarsOfferSupportAndAskAgainFiveLaunchesOn) {
    ASSERT_TRUE(BigWinAsks());
    Answer("Star3");
    TapWhenReady("LowRatePopup/ContactUs", 2);
    EXPECT_THAT(OpenedUrls(), ElementsAre(StartsWith("https://support.plexo.example/en?var=")));
    EXPECT_EQ(Stored("RateAppScore"), 3);
    EXPECT_EQ(LaunchesUntilAsked(5), 5);
}

}  // namespace
}  // namespace plexo::test
