/*
 * Checks in which order popups and windows are shown, and how a request describes itself and
 * carries its payload. The queue tests play short scripts: each word becomes a request or an
 * operation on the model, and the signals that would build a view write its name to a string
 * instead. Comparing that string with the expected one shows both the order and the moment of each
 * showing. The later tests need no engine and look at requests and payloads alone.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/popups/application_dynamic_object_model.h"
#include "foundation/exceptions.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

class PopupQueues : public EngineTest {
protected:
    /// Plays a script against a new model and gives the requests that were shown, in order.
    ///
    /// A request is its kind (d, p, l for delayed, w), its priority, and a name; "!" after it locks it, and "?" makes
    /// its build fail. The other words are operations.
    std::string Play(const std::string& script) {
        Begin();
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            try {
                Do(word);
            } catch (const PresentationLayerException&) {
                // The script goes on after a throw, so a row also shows what the model does next.
                // In "p0A p0B? p0C close" C is noted before "threw": the model moves past the
                // failed B before the exception reaches this point.
                Note("threw");
            }
        }
        return shown;
    }

    // Makes a new container and model for each script, so nothing queued by one row reaches the
    // next.
    void Begin() {
        shown.clear();
        container = NewContainer();
        container->HoldSignals();
        container->Bind<CoroutineManager, ICoroutineManager>();
        container->Bind<ApplicationDynamicObjectModel>();
        container->Start();
        model = container->Resolve<ApplicationDynamicObjectModel>();

        const auto build = [this](const DynamicGameObjectCreatorData& request) {
            // Throws before the note is written, so a view that fails to build never appears among
            // the shown.
            if (request.prefabUrl.ends_with('?')) throw PresentationLayerException("no such template");
            Note(request.prefabUrl);
        };
        container->Resolve<OpenApplicationPopupNotification>().Add(this, build);
        container->Resolve<OpenWindowNotification>().Add(this, build);
        // The model does not show the delayed popups by itself when a window closes; this listener
        // asks for them.
        container->Resolve<CloseWindowNotification>().Add(this, [this] { model->ShowDelayedPriorizedPopUp(); });
    }

    // Operations are compared as whole words before anything is read as a request, or "dispatch"
    // and "close" would be taken apart letter by letter.
    void Do(const std::string& word) {
        if (word == "close") return model->ClosePopup();
        if (word == "closeLater") return model->ClosePopupDelay();
        if (word == "closeWindow") return model->CloseWindow();
        if (word == "quickClose") return model->CHAPUClosePinoraPopup();
        if (word == "dispatch") return model->DispatchPopUpsIfNoOneIsActive();
        if (word == "showDelayed") return model->ShowDelayedPriorizedPopUp();
        if (word == "clean") return model->Clean();
        if (word == "second") return Run(1);
        if (word == "|") return Note(word);
        if (word.starts_with('-')) return model->WithdrawPopup(word.substr(1));

        // The letter's place in "dplw" is cast to the type, so the string must keep the order of
        // DynamicObjectType. "p2A!" gives place 1, priority 2, the name "A!" and a lock. The
        // priority is a single digit, and the marks stay in the name.
        const auto type = static_cast<DynamicObjectType>(std::string_view("dplw").find(word[0]));
        model->OpenDynamicObject({word.substr(2), ModuleType::None, type, {word[1] - '0', word.ends_with('!')}});
    }

    void Note(const std::string& word) { shown += (shown.empty() ? "" : " ") + word; }

    Handle<Container> container;
    Handle<ApplicationDynamicObjectModel> model;
    std::string shown;
};

TEST_F(PopupQueues, ShowEachRequestOnceAndInItsTurn) {
    // Each row is a script and what it shows, with the bars copied across to mark the moments. In
    // the first row nothing shows until the dispatch. Then B leads, since 0 is more urgent than 2,
    // and A comes before C because equals keep their order. The surplus closes add nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"d2A d0B d2C | dispatch | close | close close close", "| B | A | C"},
        {"d0A w0W dispatch | closeWindow | dispatch", "W | | A"},
        {"d0A p0B dispatch close | dispatch", "B | A"},
        {"w0W p3A", "W A"},
        {"p1A p1B | close", "A | B"},
        {"p1A p0B | close close", "A B |"},
        {"d2A d2B dispatch p0C | close | dispatch", "A C | | B"},
        {"l0A l0B | showDelayed | close", "| A | B"},
        {"d0A l0B dispatch | showDelayed | close", "| B | A"},
        {"d0A l0B showDelayed close |", "B |"},
        {"p0A l0B | close", "A | B"},
        {"w3V w0W l0A | closeWindow", "V | A W"},
        {"p0A p0B quickClose |", "A |"},
        {"p0A p0B d0C l0D w0V w0W clean | dispatch showDelayed close closeWindow p3E", "A V | E"},
        // A newcomer sorted ahead of the shown popup is neither lost nor made to repeat it.
        {"p2A! p0B | close | close close", "A! | B |"},
        {"d2A dispatch d0B | close | close close", "A | B |"},
        {"l2A showDelayed p0B | close", "A | B"},
        {"p0A p0B p0C -B | -A", "A | C"},
        // The delayed close takes its own popup only.
        {"p0A p0B closeLater | second", "A | B"},
        {"p0A p0A p0B closeLater close second |", "A A |"},
        // A view that cannot be built holds up nothing.
        {"p0A p0B? p0C close", "A C threw"},
        {"w0V? w0W", "threw W"},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(Play(script), expected) << script;
}

TEST_F(PopupQueues, APopupOpenedByAClosingOneIsBuiltOnce) {
    Play("p1A p1B");
    // Opens C from inside the closing of A, while B still waits. The condition holds only until C
    // is noted, so later closes do not open it again.
    container->Resolve<CloseApplicationPopupNotification>().Add(this, [this] {
        if (shown == "A") Do("p0C");
    });
    // One close for each popup: the first brings C, the second B, and the third leaves nothing
    // shown.
    for (int i = 0; i < 3; ++i) Do("close");
    EXPECT_EQ(shown, "A C B");
    EXPECT_FALSE(model->IsAnyDynamicObjectShowed());
}

TEST_F(PopupQueues, TellWhatIsPendingAndWhatBlocks) {
    Play("d0A l0B w0W p0C");
    // A waits for a dispatch and C is prioritized, and both count as pending; the delayed B and
    // the window W do not.
    EXPECT_TRUE(model->IsSpecificPopupPending("A") && model->IsSpecificPopupPending("C"));
    EXPECT_FALSE(model->IsSpecificPopupPending("B") || model->IsSpecificPopupPending("W"));
    EXPECT_EQ(model->PriorizedUnlessBlocked(), DynamicObjectType::Priorized);

    // A locked window and a locked popup each turn the answer into the delayed kind.
    for (const char* locked : {"w0W!", "p0A!"}) {
        Play(locked);
        EXPECT_EQ(model->PriorizedUnlessBlocked(), DynamicObjectType::PriorizedDelayed) << locked;
    }
}

TEST(PopupRequest, IsLockedAndMoreUrgentAsItsOptionsSay) {
    EXPECT_TRUE(DynamicGameObjectCreatorData{}.IsLocked()) << "an entry without values";
    EXPECT_FALSE(DynamicGameObjectCreatorData{.options = {.locked = false}}.IsLocked());

    const auto ofPriority = [](int priority) {
        return DynamicGameObjectCreatorData{.options = {.priority = priority}};
    };
    // The smaller number is the more urgent, and the comparison is strict: 2 against 2 is not
    // higher.
    const std::tuple<int, int, bool> cases[] = {
        {0, 1, true}, {1, 0, false}, {2, 2, false}, {0, 0, false}, {1, 3, true}};
    for (const auto& [mine, other, higher] : cases) {
        EXPECT_EQ(ofPriority(mine).HasHigherPriorityThan(ofPriority(other)), higher) << mine << " over " << other;
    }
}

struct Prize {
    Long credits = 0;
};

TEST(PopupRequest, SaysWhatItBuildsAndWhereWithOrWithoutAPayload) {
    // The payload's type name ends the description. The second request has neither a payload nor a
    // layer, so both places stay empty.
    const DynamicGameObjectCreatorData prize{.prefabUrl = "LevelUpPopup",
                                             .moduleType = ModuleType::LevelUp,
                                             .poco = Prize{500},
                                             .sortingLayer = SortingLayer::Popup};
    EXPECT_EQ(prize.ToString(),
              "PrefabUrl: LevelUpPopup, SortingLayerID: 4, DynamicAssetBundleNames: LevelUp, _windowPoco.type: Prize");
    EXPECT_EQ(SystemPopupCreatorData("Wifi").ToString(),
              "PrefabUrl: Wifi, SortingLayerID: , DynamicAssetBundleNames: SystemPopup, _windowPoco.type: ");
}
struct Badge {
    int stars = 0;
};
// Prize is the second base, so reading it checks that the payload is converted to that base and
// not merely viewed from its start.
struct LevelPrize : Badge, Prize {};

TEST(Poco, IsReadAsItsTypeOrABaseAndAsNothingElse) {
    const Poco poco = LevelPrize{{3}, {500}};
    EXPECT_EQ(poco.Get<LevelPrize>().stars, 3);
    EXPECT_EQ(poco.Get<Prize>().credits, 500);
    // A string literal is kept as a std::string and has to be asked for as one.
    EXPECT_EQ(Poco("text").Get<std::string>(), "text");

    const auto fails = [](const char* why) {
        return testing::ThrowsMessage<DynamicGameObjectExeption>(testing::HasSubstr(why));
    };
    EXPECT_THAT([&] { poco.Get<int>(); }, fails("the saved poco type is (LevelPrize)"));
    EXPECT_THAT([] { Poco().Get<int>(); }, fails("The requested poco is null"));
}

}  // namespace
}  // namespace plexo::test
