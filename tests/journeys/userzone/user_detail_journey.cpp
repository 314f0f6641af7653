/*
 * Checks the player's profile from the server's answer to the model, the signals and the pictures
 * on the gamification bar. Some tests let start-up fetch and store it, one fetches detail and view
 * through the facade as FetchAll does, and one stores values in the model directly and listens.
 * The last holds the server's list of looks against the picture sets of the configurations. As
 * start-up reads the profile, a state set through Control needs Quit and a second ReachLobby to be
 * seen there.
 */
#include "app/popups/popup_configuration.h"
#include "devserver/userzone/profile.h"
#include "engine/graphics/image.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "server/session/end_points.h"
#include "tests/journeys/journey.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_configuration.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::userzone {
namespace {

struct UserDetailJourney : test::Journey {
    Image& BarImage(const std::string& name) { return *Find("Profile/" + name).GetComponent<Image>(); }

    bool BarShows(const std::string& image, const std::string& sprite) {
        // Compares the sprite itself with the one the bundle gives for that name, so a picture
        // that merely looks alike does not pass.
        return BarImage(image).GetSprite() ==
               Get<IAssetBundleManager>().GetAssetFromCommonAssetBundle<Sprite>(AssetBundleTypes::WithQuallityVariant,
                                                                                ModuleType::GamificationBar, sprite);
    }

    /// Nothing when it fails.
    std::optional<UserZoneDataResponseVo> FetchAll() {
        const CommonEndPointsPoco& urls = Get<IEndPointsModel>().Common();
        const auto facade = SceneContainer().Create<GetUserDataZoneFacadeInteractor>();
        std::optional<UserZoneDataResponseVo> result;
        // The callback writes to a local by reference, so this method must not return before the
        // facade is done. The two empty callbacks leave the result unset.
        facade->Call(
            this, {{HttpMethod::Get, urls.userView}, {HttpMethod::Get, urls.userDetail}},
            [&](const UserZoneDataResponseVo& data) { result = data; }, [] {}, [] {});
        // Waits for the facade to be idle and not for a result, which a failed fetch never brings.
        Until([&] { return !facade->IsBusy(); }, "the user zone's data");
        return result;
    }
};

TEST_F(UserDetailJourney, StartUpStoresTheProfileAndTheBarWearsIt) {
    ReachLobby();
    // The nick is spelled like the key that carries the code in a refusal, and must still be read
    // as a plain value.
    Control(R"(state profile {"nick": "errorCode", "avatar": "cat", "skin": "catCool", "frame": "ruby"})");
    Quit();
    ReachLobby();

    IUserDetailModel& profile = Get<IUserDetailModel>();
    EXPECT_EQ(profile.UserId(), Server().CurrentPlayer()->Id());
    EXPECT_EQ(profile.Nick(), "errorCode");
    // The sprite's name is a prefix and the id: Mini and catCool here, UserFrames and ruby for the
    // frame.
    EXPECT_TRUE(BarShows("Avatar", "MinicatCool"));
    EXPECT_TRUE(BarShows("Frame", "UserFramesruby"));
    EXPECT_TRUE(BarShows("Medal", "LevelFramesruby"));

    // Without a skin the bar falls back to the avatar's own picture, Mini and cat.
    profile.SetCurrentSkin("");
    profile.RefreshAvatarValuesOnGameBar();
    EXPECT_TRUE(BarShows("Avatar", "Minicat"));

    // An id that has no picture must not blank the bar: Minicat is still there.
    profile.SetCurrentAvatar("../unknown");
    profile.RefreshAvatarValuesOnGameBar();
    EXPECT_TRUE(BarShows("Avatar", "Minicat"));
}

TEST_F(UserDetailJourney, StartUpStopsWithoutIt) {
    Control(R"(fail UserDetail body {"id": 7})");
    Until("PopUpGeneralError");
    // Leaves time for a lobby request that should not come; looking at once would prove little.
    Wait(5);
    EXPECT_TRUE(Requests("lobby").empty());
    // The answer did carry an id, 7, but an incomplete profile stores nothing of itself, so the
    // model keeps -1.
    EXPECT_EQ(Get<IUserDetailModel>().UserId(), -1);
}

TEST_F(UserDetailJourney, TheViewIsAskedForOnlyAfterTheDetail) {
    ReachLobby();
    Control("fail UserDetail times 1 code USR-0099");
    EXPECT_FALSE(FetchAll());
    // Has to be read before the next fetch, which does ask for the view.
    EXPECT_TRUE(Requests("UserView").empty());
    // Now the detail succeeds and the view's empty body fails, and one failed half leaves no
    // result at all. The fault counts for one request, so the fetch below goes through.
    Control("fail UserView times 1 body {}");
    EXPECT_FALSE(FetchAll());

    Control("balance xps 45");
    Control(R"(state profile {"owned": ["foxStar"], "unseen": ["silver"]})");
    const UserZoneDataResponseVo data = FetchAll().value();
    EXPECT_EQ(data.detail.userZoneInfoPoco.currentXps, 45);
    EXPECT_EQ(data.detail.userZoneInfoPoco.xpsToNextLevel, 500);
    // Only foxStar is owned, so the first avatar's skin 0 is locked and its skin 1 is not.
    EXPECT_FALSE(data.catalogue.avatars.at(0).skins.at(0).unlocked);
    EXPECT_TRUE(data.catalogue.avatars.at(0).skins.at(1).unlocked);
    EXPECT_TRUE(data.catalogue.avatars.back().skins.empty());
    EXPECT_TRUE(data.catalogue.frames.at(1).notSeenElement);
}

TEST_F(UserDetailJourney, AStoredProfileTellsTheWindowFirstAndThenTheWaitForANewNick) {
    ReachLobby();
    // One list for all four signals, so that the order between them is recorded as well as their
    // values.
    std::vector<std::string> heard;
    Get<ChangeUserZoneLoadingAnimationNotification>().Add(this, [&] { heard.push_back("arrived"); });
    Get<ChangeNickIsAllowedNotification>().Add(this, [&] { heard.push_back("allowed"); });
    Get<ChangeNickIsNotAllowedNotification>().Add(this, [&] { heard.push_back("wait"); });
    Get<UpdateDaysToChangeNickNotification>().Add(this, [&](const std::string& days) { heard.push_back(days); });

    // A wait longer than the days can count is as long as they go.
    for (const Long left : {Long{0}, Long{86'400'010}, INT64_MAX})
        Get<IUserDetailModel>().SetUserZoneInfo({.nextNickChangeTimeAllowed = left});
    // Three entries for each stored wait. 0 allows a change and tells 0 days; 86,400,010
    // milliseconds are one day and 10 milliseconds, rounded up to 2; INT64_MAX would be some 107
    // billion days and is held at the largest 32-bit int.
    EXPECT_THAT(heard, testing::ElementsAre("arrived", "allowed", "0", "arrived", "wait", "2", "arrived", "wait",
                                            "2147483647"));
}

TEST_F(UserDetailJourney, EveryLookOfTheServerHasItsPictures) {
    ReachLobby();
    const UserZoneConfiguration& sets = Get<UserZoneConfiguration>();
    // The bar's avatar image only serves as a place to show each picture; what counts is whether
    // Show finds one. A look added to the server without a picture in any one of its sets fails
    // here, with the prefix and id in the message.
    const auto expectPictures = [&](std::span<const devserver::Look> looks, std::initializer_list<PictureSet> sets) {
        for (const devserver::Look& look : looks) {
            for (const PictureSet& set : sets) {
                EXPECT_TRUE(set.Show(Get<IAssetBundleManager>(), std::string(look.id), BarImage("Avatar")))
                    << set.prefix << look.id;
            }
        }
    };
    expectPictures(devserver::Avatars(), {sets.bigAvatar, sets.mediumAvatar, sets.miniAvatar});
    expectPictures(devserver::Skins(), {sets.bigSkin, sets.mediumSkin, sets.miniSkin});
    expectPictures(devserver::Frames(), {sets.bigFrames, sets.miniaturesFrames, sets.levelFrames, sets.userFrames});
    // The bar has a configuration of its own, so its sets are checked apart from the window's.
    const AvatarOnGamificationBarConfiguration& bar = Get<AvatarOnGamificationBarConfiguration>();
    expectPictures(devserver::Avatars(), {bar.avatar});
    expectPictures(devserver::Skins(), {bar.miniSkin});
    expectPictures(devserver::Frames(), {bar.levelFrames, bar.userFrames});
}

}  // namespace
}  // namespace plexo::userzone
