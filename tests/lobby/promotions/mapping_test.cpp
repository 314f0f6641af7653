/*
 * Feeds JSON answers to the promotion interactors and checks the objects they hand back. Listed
 * asks for the whole list and Pushed for a single popup; both go through Ask, which sends a
 * request, answers it and returns what the success callback heard. The two routes choose pictures
 * by different rules, which the second test sets side by side.
 */
#include "lobby/promotions/promotion_interactors.h"
#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

using lobby::PromotionAction;
using lobby::PromotionPopupPoco;

/// The server's answers about promotions, as the lobby reads them.
class PromotionMapping : public RoadTest {
protected:
    template <class Interactor, class Answer>
    std::optional<Answer> Ask(const std::string& body) {
        const auto interactor = Project().Create<Interactor>();
        // Stays empty when the interactor calls one of the other two callbacks. The callback
        // writes to this local, so the answer has to be heard before Ask returns.
        std::optional<Answer> answer;
        interactor->Call(
            this, RestRequestVo{HttpRequestMethod::Get, kUrl}, [&](const Answer& heard) { answer = heard; }, [] {},
            [] {});
        Step();
        AnswerLast(body);
        return answer;
    }

    /// One promotion whose banner and popup share the pictures and whose popup has `button`.
    lobby::PromotionPoco Listed(const std::string& assets, const std::string& button = "null") {
        const std::string face = fmt::format(R"("header": "H", "body": "B", "graphicalAssets": {})", assets);
        // Doubled braces come out as single ones, while the braces inside the assets and the
        // button are kept, since fmt doesn't parse its arguments.
        const auto answer = Ask<lobby::RequestPromotionsInteractor, lobby::PromotionsResponseVo>(
            fmt::format(R"({{"promos": [{{"banner": {{{0}}}, "popUp": {{{0}, "button": {1}}}}}]}})", face, button));
        EXPECT_TRUE(answer && answer->promotions.size() == 1);
        // Both value() and at(0) throw if the check above has failed, so a test can't go on with a
        // promotion that isn't there.
        return answer.value().promotions.at(0);
    }

    std::optional<PromotionPopupPoco> Pushed(const std::string& assets) {
        return Ask<lobby::GetPromoPopupInfoInteractor, PromotionPopupPoco>(
            fmt::format(R"({{"header": "H", "body": "B", "button": null, "graphicalAssets": {}}})", assets));
    }

    static std::string Asset(const char* type, const char* url) {
        return fmt::format(R"({{"type": "{}", "url": "{}", "hash": "h-{}"}})", type, url, url);
    }

    /// The SD and HD addresses, or "none".
    static std::string Urls(const std::optional<shop::GraphicalAssetPoco>& asset) {
        return asset ? asset->sdQuality.url + " " + asset->hdQuality.url : "none";
    }
};

TEST_F(PromotionMapping, AButtonsActionIsMatchedExactlyAndAnyOtherOpensTheFriendsZone) {
    const std::string assets = fmt::format("[{}, {}]", Asset("sd", "s"), Asset("hd", "h"));
    // GOTO_NEW_VB_GAME and GOTO_PRIORITY_SLOT_EVENT have the form of actions, yet they fall to
    // GotoFriendsZone just as the lower-case name does.
    for (const auto& [action, expected] : std::initializer_list<std::pair<const char*, PromotionAction>>{
             {"GOTO_SHOP_CREDITS", PromotionAction::GotoShopCredits},
             {"GOTO_SHOP_MEGAPACKS", PromotionAction::GotoShopMegapacks},
             {"GOTO_TERMS_AND_CONDITIONS", PromotionAction::GotoTermsAndConditions},
             {"GOTO_FACEBOOK", PromotionAction::GotoFacebook},
             {"goto_shop_credits", PromotionAction::GotoFriendsZone},
             {"GOTO_NEW_VB_GAME", PromotionAction::GotoFriendsZone},
             {"GOTO_PRIORITY_SLOT_EVENT", PromotionAction::GotoFriendsZone},
             {"", PromotionAction::GotoFriendsZone}}) {
        const lobby::PromotionPopupButtonPoco button =
            Listed(assets, fmt::format(R"({{"text": "Go", "action": "{}"}})", action)).popup.button;
        EXPECT_EQ(button.buttonAction, expected) << action;
        EXPECT_EQ(button.text, "Go");
    }

    // A null button still gives a button object, whose action None is kept apart from the fallback
    // for unknown names.
    const lobby::PromotionPopupButtonPoco none = Listed(assets).popup.button;
    EXPECT_EQ(none.buttonAction, PromotionAction::None);
    EXPECT_EQ(none.text, "");
}

TEST_F(PromotionMapping, TheListTakesPicturesInAnyCaseAndThePushOnlyInLowerCase) {
    struct Case {
        std::string assets;
        std::string listed;
        std::string pushed;
    };
    // With sd given twice the list keeps the last one, s2, and the push the first, s1. A picture
    // needs both qualities: sd beside xd gives none on both routes.
    for (const Case& test : std::vector<Case>{
             {fmt::format("[{}, {}]", Asset("sd", "s"), Asset("hd", "h")), "s h", "s h"},
             {fmt::format("[{}, {}]", Asset("SD", "s"), Asset("Hd", "h")), "s h", "none"},
             {fmt::format("[{}, {}, {}]", Asset("sd", "s1"), Asset("hd", "h"), Asset("sd", "s2")), "s2 h", "s1 h"},
             {fmt::format("[{}, {}]", Asset("sd", "s"), Asset("xd", "x")), "none", "none"},
             {"[]", "none", "none"},
             {"null", "none", "none"}}) {
        EXPECT_EQ(Urls(Listed(test.assets).banner.graphicalAsset), test.listed) << test.assets;
        const auto pushed = Pushed(test.assets);
        // The popup itself must come through even when its pictures don't, and the next line reads
        // from it.
        ASSERT_TRUE(pushed) << test.assets;
        EXPECT_EQ(Urls(pushed->graphicalAsset), test.pushed) << test.assets;
    }
}

}  // namespace
}  // namespace plexo::test
