/*
 * Drives two models that list avatars, skins and frames, and checks what they send out against
 * what they report. The fixture binds both models in a container, starts it and keeps the latest
 * lists and jump positions that arrive by notification. A test refills a model, moves the view or
 * unlocks an item, then compares the recorded lists with the model's own answers. Unseen items are
 * listed first, and avatar indexes given to the model count in that listed order, not in the
 * catalogue's.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"
#include "userzone/presentation/avatars_and_skins_model.h"
#include "userzone/presentation/frames_model.h"

namespace plexo::test {
namespace {

using namespace userzone;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The name differs from the id, so that a lookup by "The cat" can only succeed through the name.
// The id is copied rather than moved because the name is built from it afterwards.
AvatarPoco Avatar(std::string id, bool owned, std::vector<UserZoneSkinsPoco> skins = {}, bool unseen = false) {
    return {.avatarId = id,
            .unlocked = owned,
            .name = "The " + id,
            .price = 30,
            .notSeenElement = unseen,
            .skins = std::move(skins)};
}

UserZoneSkinsPoco Skin(std::string id, bool owned, bool unseen = false) {
    return {.skin = std::move(id), .unlocked = owned, .price = 20, .notSeenElement = unseen};
}

FrameDomainLayerPoco Frame(std::string id, bool owned, bool unseen = false) {
    return {.frame = std::move(id), .unlocked = owned, .price = 60, .notSeenElement = unseen};
}

std::vector<std::string> NameIds(const UserZoneItems& items) {
    std::vector<std::string> ids;
    for (const UserZoneItem& item : items) ids.push_back(item->nameId);
    return ids;
}

class LooksModels : public EngineTest {
protected:
    LooksModels() {
        container.Bind<UserZoneAvatarsAndSkinsModel>();
        container.Bind<UserZoneFramesModel>();
        container.Start();
        // The listeners are in place before a test calls Refill, so the lists that a refill sends
        // are recorded. Each notification overwrites the previous record, and a test sees the
        // latest one.
        Get<CreateAvatarScrollViewNotification>().Add(this, [this](const UserZoneItems& listed, Int jump) {
            avatarsListed = listed;
            avatarToJump = jump;
        });
        Get<CreateSkinsScrollViewNotification>().Add(
            this, [this](const CreateSkinsScrollViewNotificationPoco& skins) { skinsListed = skins; });
        Get<CreateFramesScrollViewNotification>().Add(this, [this](const UserZoneItems& listed, Int jump) {
            framesListed = listed;
            frameToJump = jump;
        });
        // What the skins tab does with the model's answer to a change of filter.
        Get<FilterSkinDropdownChangedNotification>().Add(
            this, [this](const CreateSkinsScrollViewNotificationPoco&, const UserZoneItemClickedPoco& click) {
                // The click goes straight back into the model, so a check made after a change of
                // filter sees the model with the tab's reply already applied.
                Avatars().SetSkinSelectedId(click);
            });
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }

    UserZoneAvatarsAndSkinsModel& Avatars() { return Get<UserZoneAvatarsAndSkinsModel>(); }
    UserZoneFramesModel& Frames() { return Get<UserZoneFramesModel>(); }

    /// As every filler does it: the worn look first, then the catalogue.
    void Refill(const std::string& avatar, const std::string& skin, const std::vector<AvatarPoco>& avatars) {
        Avatars().SetCurrentSkinNameId(skin);
        Avatars().SetCurrentAvatarName(avatar);
        Avatars().SetUserZoneAvatarButtonsDetails(avatars);
        // This call takes no arguments, so it can work only from the ids and the catalogue set
        // just above and has to come last.
        Avatars().SetSelectedAvatarAndSkin();
    }

    void Refill(const std::string& frame, const std::vector<FrameDomainLayerPoco>& frames) {
        Frames().SetSelectedFrameId(frame);
        Frames().InitializeFramesDetails(frames);
    }

    // Member initializers run before the constructor body, so the container exists by the time the
    // body binds the models.
    Container& container = NewContainer();
    UserZoneItems avatarsListed;
    Int avatarToJump = kNoItem;
    CreateSkinsScrollViewNotificationPoco skinsListed;
    UserZoneItems framesListed;
    Int frameToJump = kNoItem;
};

// Only the frog is unseen and it stands last here, so the listed order frog, fox, cat differs from
// the written one. A mix-up between the two orders therefore shows up in the tests.
const std::vector<AvatarPoco> kCatalogue = {
    Avatar("fox", true, {Skin("foxHat", true), Skin("foxStar", false)}),
    Avatar("cat", false, {Skin("catBow", false)}),
    Avatar("frog", true, {}, true),
};

TEST_F(LooksModels, WhatIsNewComesFirstAndEveryIndexFollowsItsItem) {
    Refill("FOX", "foxHat", kCatalogue);
    EXPECT_THAT(NameIds(avatarsListed), ElementsAre("frog", "fox", "cat"));
    // The list jumps to the unseen frog at 0, while the worn fox, now at 1, stays the selected
    // avatar.
    EXPECT_EQ(avatarToJump, 0);
    for (Int place = 0; place < 3; ++place) {
        EXPECT_EQ(avatarsListed[place]->itemIndex, place);
        for (const UserZoneItem& skin : static_cast<UserZoneAvatarPoco&>(*avatarsListed[place]).skins) {
            // The fox moved from 0 to 1 and the cat from 1 to 2, so a parent index kept from the
            // catalogue would fail for all three skins. The frog has none to check.
            EXPECT_EQ(skin->parentIndex, place) << skin->nameId;
        }
    }
    EXPECT_EQ(Avatars().SelectedAvatarIndex(), 1);
    EXPECT_EQ(Avatars().ShownSkin()->nameId, "foxHat");
    EXPECT_EQ(Avatars().CurrentSkinNameId(), "foxHat");

    // Shared records: what a list writes, the model sees.
    skinsListed.skinsItemList.at(1)->isUnlocked = true;
    EXPECT_TRUE(Avatars().ShownAvatar()->skins.at(1)->isUnlocked);
}

TEST_F(LooksModels, TheWornLookIsFoundByIdByItsSkinOrByName) {
    struct Case {
        const char* avatar;
        const char* skin;
        const char* shownAvatar;
        const char* chosenSkin;
    };
    // In the third case no avatar is called "gone", but foxHat belongs to the fox and leads there.
    // In the fourth the cat is found by its name and shown although it is locked.
    for (const Case& test : std::initializer_list<Case>{
             {"fox", "", "fox", ""},
             {"Fox", "foxHat", "fox", "foxHat"},
             {"gone", "foxHat", "fox", "foxHat"},
             {"The cat", "", "cat", ""},
             // A skin that the catalogue lacks leaves the plain avatar worn.
             {"fox", "gone", "fox", ""},
         }) {
        Refill(test.avatar, test.skin, kCatalogue);
        // ASSERT ends the test here, because the next line dereferences the avatar.
        ASSERT_TRUE(Avatars().ShownAvatar()) << test.avatar;
        EXPECT_EQ(Avatars().ShownAvatar()->nameId, test.shownAvatar) << test.avatar << " " << test.skin;
        EXPECT_EQ(Avatars().CurrentSkinNameId(), test.chosenSkin) << test.avatar << " " << test.skin;
    }

    // Nothing known: nothing is chosen, and a refill forgets what an earlier one chose.
    Refill("gone", "", kCatalogue);
    // The last case above left the fox worn, so a choice carried over between refills would be
    // visible here.
    EXPECT_FALSE(Avatars().ChosenAvatar());
}

// The shown item is the one in view and the chosen one is what is worn. Moving the view changes
// the choice only when the item reached is owned.
TEST_F(LooksModels, TheChosenLookFollowsOnlyOntoWhatIsOwned) {
    Refill("fox", "foxHat", kCatalogue);
    Avatars().SetNextSkin();
    EXPECT_EQ(Avatars().ShownSkin()->nameId, "foxStar");
    EXPECT_FALSE(Avatars().UserHasBoughtSkinOrNoSkinSelected());
    // foxStar is locked, so the view moves on to it while foxHat stays worn.
    EXPECT_EQ(Avatars().CurrentSkinNameId(), "foxHat");

    Avatars().SetNextSkin();
    EXPECT_EQ(Avatars().ShownSkin()->nameId, "foxStar") << "the last skin stays";
    Avatars().SetPreviousSkin();
    Avatars().SetPreviousSkin();
    EXPECT_FALSE(Avatars().ShownSkin()) << "before the first skin comes the plain avatar";
    // Two steps back lead from foxStar over foxHat to the plain fox. The fox is owned, so the
    // plain look is worn at once and the skin id becomes empty.
    EXPECT_EQ(Avatars().CurrentSkinNameId(), "");

    // The cat's place in the listed order frog, fox, cat; in the catalogue it stands at 1.
    const Int cat = 2;
    Avatars().SetSelectedAvatar(cat);
    EXPECT_FALSE(Avatars().UserHasBoughtAvatar());
    EXPECT_EQ(Avatars().ChosenAvatar()->nameId, "fox");

    // The view-all filter with a locked avatar in view shows no skin and keeps the chosen one.
    Refill("fox", "foxHat", kCatalogue);
    Avatars().SetSelectedAvatar(cat);
    Avatars().FilterSkinDropdownChanged(kNoItem);
    EXPECT_EQ(Avatars().CurrentSkinNameId(), "foxHat");
    EXPECT_EQ(Avatars().ChosenAvatar()->nameId, "fox");

    // Unlocking acts on the avatar in view and also puts it on, so the choice moves from the fox
    // to the cat.
    Avatars().UnlockSelectedAvatar();
    EXPECT_TRUE(Avatars().UserHasBoughtAvatar());
    EXPECT_EQ(Avatars().ChosenAvatar()->nameId, "cat");
}

TEST_F(LooksModels, AnUnseenSkinMovesInTheListButNotWithinItsAvatar) {
    std::vector<Int> selected;
    Get<UpdateSelectedSkinButtonNotification>().Add(this, [&](Int index) { selected.push_back(index); });
    const std::vector<AvatarPoco> catalogue = {
        Avatar("fox", true, {Skin("foxHat", true), Skin("foxStar", false, true)}),
    };
    Refill("fox", "foxHat", catalogue);
    EXPECT_THAT(NameIds(skinsListed.skinsItemList), ElementsAre("foxStar", "foxHat"));
    EXPECT_TRUE(skinsListed.hasNotSeenSkins);
    EXPECT_EQ(skinsListed.skinIndexToJump, 0);
    // foxHat is first within the fox but second in the list, and the button index is the place in
    // the list.
    EXPECT_THAT(selected, ElementsAre(1));

    // Stepping follows the avatar's own order, from foxHat at 0 to foxStar at 1. In the listed
    // order foxHat is already last, so there would be no next skin to unlock.
    Avatars().SetNextSkin();
    Avatars().UnlockSelectedSkin();
    EXPECT_TRUE(skinsListed.skinsItemList.at(0)->isUnlocked);
    EXPECT_FALSE(skinsListed.skinsItemList.at(0)->notSeenElement);
    EXPECT_EQ(Avatars().CurrentSkinNameId(), "foxStar");
}

TEST_F(LooksModels, FramesComeUnseenFirstAndAnyListCanBeLeft) {
    Refill("c", {Frame("a", true), Frame("b", true, true), Frame("c", true)});
    EXPECT_THAT(NameIds(framesListed), ElementsAre("b", "a", "c"));
    EXPECT_EQ(frameToJump, 0);
    EXPECT_EQ(Frames().ShownFrame()->nameId, "c");

    Refill("d", {Frame("a", true), Frame("b", true), Frame("c", false), Frame("d", true)});
    // Nothing is unseen this time, so the order is kept and the list jumps to the worn frame d at
    // 3, where the refill before it jumped to the unseen b.
    EXPECT_EQ(frameToJump, 3);
    Frames().SetSelectedFrame(2);
    EXPECT_FALSE(Frames().UserHasBoughtSelectedFrame());
    // Frame c at 2 is locked, so viewing it leaves d chosen until the unlock below.
    EXPECT_EQ(Frames().SelectedFrameId(), "d");
    Frames().UnlockSelectedFrame();
    EXPECT_EQ(Frames().SelectedFrameId(), "c");

    // A shorter or empty list after one whose frame was further on.
    for (const std::vector<FrameDomainLayerPoco>& frames :
         {std::vector{Frame("a", true)}, std::vector<FrameDomainLayerPoco>{}}) {
        // The view was last at place 2, which neither list has, and neither holds frame d.
        Refill("d", frames);
        // This holds for the empty list too, where there is no frame to own.
        EXPECT_TRUE(Frames().UserHasBoughtSelectedFrame());
        Frames().ShowChosenFrame();
        EXPECT_FALSE(Frames().ShownFrame());
    }
}

}  // namespace
}  // namespace plexo::test
