/*
 * Checks when the consent questions are put and when they stop: the policy for a player not yet
 * asked, the commercial questions for a Facebook user. Tests answer or abandon a popup, then
 * relaunch to see whether it returns, and read what was sent from the request bodies.
 */
#include "engine/graphics/canvas.h"
#include "tests/journeys/account/account_journey.h"

namespace plexo::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using ConsentJourney = AccountJourney;

TEST_F(ConsentJourney, ThePolicyIsOfferedUntilTheServerHasTheAnswer) {
    StartUnasked();
    // The fault refuses the first answer, so the second start has to ask again; the third, after
    // an answer that was taken, does not.
    Control("fail SetTarvoGDPRPolicy times 1 code USR-0001");
    for (int start = 0; start < 2; ++start) {
        Relaunch();
        TapWhenReady("AcceptPolicy");
        UntilReady("LinkFacebook");
        EXPECT_EQ(BodyOf("SetTarvoGDPRPolicy").At("tarvoPolicy"), true);
    }
    EXPECT_FALSE(Sees("CommercialPolicyPopup")) << "an anonymous player is not asked about personal data";

    Relaunch();
    ReachLobby();
    EXPECT_FALSE(Sees("TarvoPolicyPopup"));
}

TEST_F(ConsentJourney, ANewcomerAcceptsThePolicyBeforeTheTutorial) {
    Options().seasoned = false;
    TapWhenReady("TarvoPolicyPopup/PolicyLink");
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
    TapWhenReady("AcceptPolicy");
    UntilReady("WelcomePage/Next");
}

TEST_F(ConsentJourney, ThePolicyIsDrawnOnTheLayerOfItsRecord) {
    Options().seasoned = false;
    // The record gives the layer as the number 7, which is expected as Loading.
    Options().configurations["GDPRConfiguration"] = Json::Parse(
        R"({"popupConfigurations": [{"type": "TarvoPolicy", "prefabName": "TarvoPolicyPopup", "sortingLayer": 7}]})");
    UntilReady("TarvoPolicyPopup/PolicyLink");
    EXPECT_EQ(Find("TarvoPolicyPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
    TapWhenReady("AcceptPolicy");
    UntilReady("WelcomePage/Next");
}

TEST_F(ConsentJourney, AFacebookUserIsAskedAtEveryLoginUntilEitherQuestionIsAnswered) {
    StartUnasked();
    Control(R"(shared gdpr {"tarvoPolicy": false})");
    ReachLobby();
    Connect("AsAna");
    Until("CommercialPolicyPopup");
    EXPECT_FALSE(Sees(kConnectPopup));

    // Quitting with the popup unanswered makes the next login ask again.
    Relaunch();
    TapWhenReady("Mailing");
    Tap("SendAnswers");
    UntilReady("LeaveFacebook");
    // Only Mailing was ticked; the other question goes out as false.
    EXPECT_EQ(BodyOf("GDPRCommercial").At("commercialMailingPolicy"), true);
    EXPECT_EQ(BodyOf("GDPRCommercial").At("thirdPartyPolicy"), false);
    EXPECT_EQ(Tracked("GDPR"), 1);
    EXPECT_THAT(Requests("SetTarvoGDPRPolicy"), IsEmpty()) << "a refusal counts as an answer";

    Relaunch();
    ReachLobby();
    EXPECT_TRUE(CanTap("LeaveFacebook"));
}

}  // namespace
}  // namespace plexo::test
