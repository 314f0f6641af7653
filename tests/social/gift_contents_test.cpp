/*
 * Checks how gifts are read from JSON, one at a time into an ordered list of contents and many at
 * once into sums by kind. Both tests feed the same full content to a "plus" and a "simple" gift,
 * which shows what each type lets through. Lists are flattened to text, so that kinds, amounts and
 * order are compared in one go.
 */
#include <gmock/gmock.h>

#include "social/gifts/data/gift_answers.h"

namespace plexo::social {
namespace {

constexpr Long kLargest = std::numeric_limits<Long>::max();

// Amount, id and type run together, as in "skin:1catBow", and every entry ends in a space, the
// last one too.
std::string Listed(const GiftContents& contents) {
    std::string text;
    for (const ContentPoco& content : contents) {
        text += fmt::format("{}:{}{}{} ", EnumName(content.contentType), content.amount, content.id, content.type);
    }
    return text;
}

constexpr char kEverything[] =
    R"({"creditsMultiplier": 3, "frame": {"id": "ruby"}, "skin": {"id": "catBow", "avatarId": "cat"},
    "collectable": {"id": "cup"}, "avatar": {"id": "cat"}, "tickets": 4, "pinora": 2, "credits": 1000, "totalCredits": 3000,
    "powerUp": {"scope": "slots", "type": "free-spins", "rarity": 2}})";

Json Gift(std::string_view type, std::string_view content) {
    return Json::Object{{"type", type}, {"content", Json::Parse(content)}};
}

TEST(GiftContents, OneGiftListsWhatItsTypeMayHoldInTheOrderOfShowing) {
    // The plus gift totals 1000 * 3 = 3000, while the simple one drops the multiplier and stays at
    // 1000. Twice 9000000000000000000 exceeds a Long, so that total stops at the largest value
    // instead of wrapping.
    const struct {
        const char *type, *content, *listed;
        Long total;
    } cases[] = {
        {"plus", kEverything,
         "credits:1000 powerUp:1free-plays pinora:2 tickets:4 avatar:1cat collectable:1cup skin:1catBow frame:1ruby "
         "creditsMultiplier:3 ",
         3000},
        {"simple", kEverything, "credits:1000 pinora:2 tickets:4 ", 1000},
        {"plus", R"({"CreditsMultiplier": 5, "pinoraStar": 2})", "creditsMultiplier:5 ", 0},
        {"plus", R"({"credits": 9000000000000000000, "creditsMultiplier": 2})",
         "credits:9000000000000000000 creditsMultiplier:2 ", kLargest},
        {"simple", R"({"credits": 0, "tickets": null})", "", 0},
        {"plus", "null", "", 0},
    };
    for (const auto& each : cases) {
        const GiftContents contents = ParseGiftContent(Gift(each.type, each.content));
        EXPECT_EQ(Listed(contents), each.listed);
        EXPECT_EQ(contents.TotalCredits(), each.total) << each.content;
    }
}

TEST(GiftContents, AllGiftsAreSummedByKind) {
    const AccumulatedGiftContentsViewValue all = ParseGiftsArray({
        Gift("plus", kEverything),
        Gift("plus", R"({"totalCredits": 5000000000, "pinoraStar": 2, "pinoraFire": 1, "creditsMultiplier": 3})"),
        Gift("plus", R"({"creditsMultiplier": 2})"),
        Gift("simple", kEverything),
        Gift("simple", "null"),
    });
    // Pinora is 2 + (2 + 1) + 2 = 7, with star and fire counted in. Avatar is 3 because the
    // avatar, skin and frame of the first gift share one entry. Credits add up totalCredits: 3000
    // + 5000000000 + 3000.
    EXPECT_EQ(Listed(all.accumulatedGiftsContents),
              "powerUp:1 pinora:7 avatar:3 collectable:1 tickets:8 credits:5000006000 ");
    // Multipliers are counted, not added: 3 came in two plus gifts and 2 in one. The simple gift's
    // 3 is left out.
    EXPECT_EQ(all.multipliersDictionary, (std::map<Long, Int>{{2, 1}, {3, 2}}));
    EXPECT_TRUE(all.hasAvatars && all.hasSkins && all.hasFrames);

    const Json huge = Gift("simple", R"({"totalCredits": 9000000000000000000})");
    EXPECT_EQ(ParseGiftsArray({huge, huge}).accumulatedGiftsContents.AmountOf(GiftEnums::ContentType::credits),
              kLargest);
}

}  // namespace
}  // namespace plexo::social
