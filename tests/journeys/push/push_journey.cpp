/*
 * Drives the push channel from the server's side and checks what the game makes of it. Control
 * sets up a fault or pushes a message, the game runs on for a while, and the test then reads the
 * notifications heard, the requests logged and the broker's connections and consumers. A fault has
 * to be in place before the step that sends the request it is meant for. Many waits are chosen to
 * outlast a delay given to such a fault.
 */
#include "engine/graphics/canvas.h"
#include "managers/scenes/scene_signals.h"
#include "push/data/amqp_client.h"
#include "push/push_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using namespace push;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct PushJourney : Journey {
    /// Notes these notifications by name from now on.
    template <class... Notifications>
    void Hear() {
        (Get<Notifications>().Add(this, [this] { heard.push_back(TypeName<Notifications>()); }), ...);
    }

    // Keeps what follows the last slash, so "a/b/inventory" gives "inventory". A path without a
    // slash stays whole, since npos + 1 wraps to 0.
    std::vector<std::string> Paths(std::string_view key) {
        std::vector<std::string> paths;
        for (const auto& logged : Requests(key))
            paths.push_back(logged.request.path.substr(logged.request.path.rfind('/') + 1));
        return paths;
    }

    // Names in the order their signals fired. Tests that check twice empty it in between.
    std::vector<std::string> heard;
};

TEST_F(PushJourney, StartUpDoesNotWaitForTheChannel) {
    // The four seconds outlast the way to the lobby, and the wait of five below outlasts them in
    // turn.
    Control("fail MessageBrokerConfiguration times 1 delay 4");
    ReachLobby();
    EXPECT_FALSE(Get<IMessageBrokerModel>().Configuration()) << "kept only once the channel is up";
    Wait(5);
    EXPECT_EQ(Broker().ConsumerCount(), 1u);
    const auto& configuration = Get<IMessageBrokerModel>().Configuration();
    // An ASSERT, because the next line dereferences the configuration.
    ASSERT_TRUE(configuration);
    EXPECT_THAT(configuration->queueName, testing::StartsWith("player."));
}

TEST_F(PushJourney, MessagesAreHeldDuringAChangeOfSceneAndAcknowledgedOneByOne) {
    ReachLobby();
    Hear<NewFriendInvitationReceivedNotification, NewPowerUpInventoryNotification, InventoryAckNotification,
         FriendInvitationAckNotification, TransitionSceneFullyUnloadedNotification>();
    // With the list of pending messages kept empty, what is heard below comes from the pushes.
    Control("fail PendingMessages body {\"notifications\": []}");
    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    Step(5);
    // Neither the login with a bare number as its payload nor the unknown type may keep the
    // friendship message behind them from being heard.
    for (const char* push : {"push inventory", "push new-login 7", "push unheard-of", "push friendship"}) Control(push);
    Wait(0.2);
    EXPECT_THAT(heard, IsEmpty());
    Wait(5);
    // The held messages come out in the order they were pushed, and before the notice that the
    // transition has fully unloaded. The exchange empties the list for the acknowledgements below.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("NewPowerUpInventoryNotification", "NewFriendInvitationReceivedNotification",
                            "TransitionSceneFullyUnloadedNotification"));

    // Only the first of the three acknowledgements is refused. It is not sent again and raises no
    // notification, but the two behind it still go out: three requests, two notifications.
    Control("fail MessageBrokerAck times 1 code MGS-0001");
    for (const char* type : {"inventory", "friendship", "inventory"}) Get<SendAckAction>().Fire(type);
    Wait(1);
    EXPECT_THAT(Paths("MessageBrokerAck"), ElementsAre("inventory", "friendship", "inventory"));
    EXPECT_THAT(heard, ElementsAre("FriendInvitationAckNotification", "InventoryAckNotification"));
}

TEST_F(PushJourney, AcknowledgementsFiredJustBeforeAChangeOfSceneAreAllSent) {
    ReachLobby();
    Hear<InventoryAckNotification, FriendInvitationAckNotification>();
    // The first answer takes a second, so the second acknowledgement is still waiting its turn
    // when the change of scene begins.
    Control("fail MessageBrokerAck times 1 delay 1");
    for (const char* type : {"inventory", "friendship"}) Get<SendAckAction>().Fire(type);
    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    UntilIn(SceneName::VideoBingoWorld);
    Wait(2);
    EXPECT_THAT(Paths("MessageBrokerAck"), ElementsAre("inventory", "friendship"));
    EXPECT_THAT(heard, ElementsAre("InventoryAckNotification", "FriendInvitationAckNotification"));
}

TEST_F(PushJourney, AnInvitationDuringAChangeOfSceneMarksTheSocialButtonUntilItIsPressed) {
    ReachLobby();
    Control(R"(fail PendingMessages body {"notifications": []})");
    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    Step(5);
    Control("push friendship");
    Wait(0.2);
    // The message has been pushed, but the change of scene holds it back, so the badge has to wait
    // for the new scene.
    EXPECT_FALSE(Sees("SocialBadge"));
    UntilIn(SceneName::VideoBingoWorld);
    Until("SocialBadge", 5);

    TapWhenReady("SocialButton");
    Wait(1);
    // Pressing the button both acknowledges the invitation and clears its badge.
    EXPECT_THAT(Paths("MessageBrokerAck"), ElementsAre("friendship"));
    EXPECT_FALSE(Sees("SocialBadge"));
}

TEST_F(PushJourney, MissedMessagesAreFetchedByTypeUntilTheyAreAcknowledged) {
    ReachLobby();
    Quit();
    // Set between two visits, so that the next start finds these messages waiting.
    Control(
        R"(state pending {"unheard-of": [{}], "avatar": [null, {"type": "avatar"}], "notice-qim": [{"type": "notice-qim"}]})");
    Step();
    Hear<NewUserZoneAvatarNotification>();
    TapWhenReady("ReferralUserPopup/Collect");
    // The null beside the avatar's message raises nothing, so two entries give one notification.
    EXPECT_THAT(heard, SizeIs(1));
    // The type the game does not know is listed as pending but its messages are not asked for.
    EXPECT_THAT(Paths("PendingMessagesData"), ElementsAre("avatar", "notice-qim"));

    Get<GetPendingMessagesAction>().Fire();
    Wait(1);
    // Collecting the referral has settled notice-qim, while the avatar, still unacknowledged, is
    // fetched a second time.
    EXPECT_THAT(Paths("PendingMessagesData"), ElementsAre("avatar", "notice-qim", "avatar"));
}

TEST_F(PushJourney, ALostLinkOrQueueLeadsToOneNewChannel) {
    ReachLobby();
    Hear<MegapackNotification>();
    for (const char* mishap : {"drop-link", "delete-queue"}) {
        Control(mishap);
        Wait(6);
        Control("push refresh-megapacks");
        Step(3);
    }
    // One request at the start and one for each mishap. A second attempt at the same reconnection
    // would make it more than three.
    EXPECT_THAT(Requests("MessageBrokerConfiguration"), SizeIs(3));
    // One megapack push follows each mishap, and each is heard once.
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_EQ(Broker().ConnectionCount(), 2u) << "the server's and the game's";
}

TEST_F(PushJourney, AChangeOfSceneDuringAReconnectionDoesNotLeaveTheChannelDown) {
    ReachLobby();
    Wait(6);
    Control("fail MessageBrokerConfiguration times 1 delay 3");
    Control("drop-link");
    Wait(0.5);
    // Makes sure the reconnection is under way, its answer held for three seconds, before the
    // scene changes; otherwise the test would prove nothing.
    ASSERT_THAT(Requests("MessageBrokerConfiguration"), SizeIs(2));
    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    Wait(7);
    EXPECT_EQ(Broker().ConsumerCount(), 1u);

    // Closing the channel is the one abort that stands.
    Control("fail MessageBrokerConfiguration times 1 delay 3");
    // The disconnection comes while the configuration's answer is still delayed. Seven seconds
    // later that answer is long due, and it must not have opened a connection.
    Get<InitializeMessageBrokerAction>().Fire();
    Get<DisconnectMessageBrokerAction>().Fire();
    Wait(7);
    EXPECT_EQ(Broker().ConnectionCount(), 1u) << "the server's alone";
}

TEST_F(PushJourney, TheReferralPopupIsDrawnOnTheLayerOfItsRecord) {
    Options().configurations["ReferralUserConfiguration"] = Json::Parse(R"({"windowSortingLayer": 7})");
    ReachLobby();
    Control("push notice-qim");
    Until("ReferralUserPopup");
    // The record's number 7 is the layer Loading.
    EXPECT_EQ(Find("ReferralUserPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
    TapWhenReady("ReferralUserPopup/Collect");
    Until([&] { return !Sees("ReferralUserPopup"); }, "the popup to close");
}

TEST_F(PushJourney, AnAnswerThatNamesNoQueueOpensNothing) {
    // The fault has no "times", so it holds for later requests too.
    Control("fail MessageBrokerConfiguration body {}");
    ReachLobby();
    EXPECT_EQ(Broker().ConnectionCount(), 1u) << "the server's alone";
}

TEST_F(PushJourney, ANewLoginNamesTheDeviceAndRestartsAndMaintenanceEndsTheGame) {
    ReachLobby();
    // A payload without a device name falls back to "another device".
    Control("push new-login {}");
    Until("Your account is now playing on another device.");
    Control(R"(push new-login "{\"deviceName\": \"Ana's tablet\"}")");
    Until("Your account is now playing on Ana's tablet.");
    EXPECT_FALSE(Sees("another device")) << "the second notice replaces the first";
    TapWhenReady("PopupNewLogin/Ok");
    Step(3);
    ReachLobby();
    // One login for each start, which shows that OK led to a real restart.
    EXPECT_THAT(Requests("login"), SizeIs(2));

    Control("push notice-qim");
    Until("ReferralUserPopup");
    // Arrives while a popup is open: the popup has to go, and the channel's consumer with it.
    Control("push maintenance");
    UntilReady("SupportButton");
    EXPECT_FALSE(Sees("ReferralUserPopup"));
    EXPECT_EQ(Broker().ConsumerCount(), 0u);
}

TEST_F(PushJourney, TheBrokersQueuesAreListedOverHttp) {
    const auto listQueues = [](devserver::Call&) -> devserver::Response {
        return Json::Parse(R"([{"name": "player.1"}])");
    };
    Server().Routing().Get("queues", listQueues).Public();
    ReachLobby();
    // The names replace the whole list of heard signals, which this test does not otherwise use.
    // The answer comes later, hence the wait.
    Get<AmqpClient>().GetQueueListAsync(this, [this](const std::vector<std::string>& names) { heard = names; });
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("player.1"));
}

}  // namespace
}  // namespace plexo::test
