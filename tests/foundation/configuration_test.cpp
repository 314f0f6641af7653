/*
 * Checks how configuration records are read: popup tables looked up by name, amendments laid over
 * a package's records, and default names reported to a reference check. The small records here
 * list their fields in Describe, and the tests read them either through ReadEntry or from
 * in-memory packages added to an AssetLibrary. Popups names the table entries, and Farewell is
 * left out of every table so that looking it up must fail.
 */
#include "foundation/configuration.h"

#include <gtest/gtest.h>

#include "plexo.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

enum class Popups { Welcome, Prize, Farewell };

struct Table {
    PopupTable<LayeredPopupEntry<Popups>> popups;

    void Describe(Fields& fields) { fields.Required("popups", popups); }
};

LayeredPopupEntry<Popups> Entry(Popups name, std::string prefab) {
    return {.popupName = name, .prefabName = std::move(prefab), .sortingLayer = SortingLayer::Popup};
}

Table Read(std::string_view yamlAsJson) {
    Table table;
    // Throws ContentError for content the record does not accept; the file and entry names given
    // here are what its message starts with.
    ReadEntry(AssetEntry{.name = "TableConfiguration", .file = "feature/table.yaml", .data = Json::Parse(yamlAsJson)},
              table);
    return table;
}

TEST(PopupTable, FindsAnEntryByNameAndFailsForAMissingOneWithItsFeaturesWording) {
    const PopupTable<LayeredPopupEntry<Popups>> table({Entry(Popups::Welcome, "Hello"), Entry(Popups::Prize, "Won")});
    // The caller picks the exception type and the wording at each lookup, so the table itself
    // knows nothing of the feature it serves.
    EXPECT_EQ(table.Get<UserZoneException>(Popups::Prize, kDontExistOnPopupDictionary).prefabName, "Won");
    try {
        table.Get<UserZoneException>(Popups::Farewell, kDontExistOnPopupDictionary);
        FAIL();
    } catch (const UserZoneException& error) {
        EXPECT_STREQ(error.what(), "popupName Farewell don't exist on popup dictionary");
    }
    EXPECT_THROW(table.Get<PresentationLayerException>(Popups::Farewell, kDontExitOnPopupDictionary),
                 PresentationLayerException);

    const PopupTable<LayeredPopupEntry<Popups>> empty;
    // Asked twice because the index is built at the first lookup: the second, on an index already
    // built, must fail in the same way.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_THROW(empty.Get<BaseException>(Popups::Welcome, kDontExitOnPopupDictionary), BaseException);
    }
}

TEST(PopupTable, ADuplicateStopsTheBuildingAtTheSecondAndLeavesThoseBeforeIt) {
    const PopupTable<LayeredPopupEntry<Popups>> table(
        {Entry(Popups::Welcome, "Hello"), Entry(Popups::Welcome, "Again"), Entry(Popups::Prize, "Won")});
    // The order of these checks matters. Constructing the table throws nothing; the first Get
    // builds the index, stores Hello and throws at the second Welcome. Later lookups use what was
    // stored and do not build again: Welcome finds Hello, while Prize, which stood behind the
    // duplicate, counts as missing.
    EXPECT_THROW(table.Get<UserZoneException>(Popups::Welcome, kDontExitOnPopupDictionary), BaseException);
    EXPECT_EQ(table.Get<UserZoneException>(Popups::Welcome, kDontExitOnPopupDictionary).prefabName, "Hello");
    EXPECT_THROW(table.Get<UserZoneException>(Popups::Prize, kDontExitOnPopupDictionary), UserZoneException);
}

TEST(PopupTable, ContentIsReadStrictlyAndAMistakeNamesTheFile) {
    const Table table =
        Read(R"({"popups": [{"popupName": "Prize", "prefabName": "Won", "sortingLayer": "Tutorial"}]})");
    EXPECT_EQ(table.popups.Get<UserZoneException>(Popups::Prize, kDontExitOnPopupDictionary).sortingLayer,
              SortingLayer::Tutorial);

    // In turn: a name used twice, a layer left out, a field the entry does not have, a name
    // outside the enum and an empty prefab name. Here the duplicate is refused on reading, not at
    // the first lookup as with a table built in code.
    for (const char* wrong : {
             R"({"popups": [{"popupName": "Prize", "prefabName": "A", "sortingLayer": 1},
                            {"popupName": "Prize", "prefabName": "B", "sortingLayer": 1}]})",
             R"({"popups": [{"popupName": "Prize", "prefabName": "A"}]})",
             R"({"popups": [{"popupName": "Prize", "prefabName": "A", "sortingLayer": 1, "sound": "X"}]})",
             R"({"popups": [{"popupName": "Nobody", "prefabName": "A", "sortingLayer": 1}]})",
             R"({"popups": [{"popupName": "Prize", "prefabName": "", "sortingLayer": 1}]})",
         }) {
        try {
            Read(wrong);
            ADD_FAILURE() << "read " << wrong;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("feature/table.yaml: TableConfiguration > popups"))
                << error.what();
        }
    }
}

struct Counts {
    Int balls = 0;

    void Describe(Fields& fields) { fields.Required("balls", balls); }
};

// A game's records come in its package, which opens after the game has started, and again each time it is entered.
TEST(ConfigurationAmendment, ReachesARecordOfAPackageEachTimeThePackageOpens) {
    AssetLibrary library;
    // Amended before there is a package, so the library has to keep the amendment and apply it to
    // packages added later.
    library.Amend(kConfigurationKind, "CountsConfiguration", Json::Parse(R"({"balls": 40})"));
    for (int opening = 0; opening < 2; ++opening) {
        // A new package each time: a record still held by the first one could hide that the
        // amendment was used up after one opening.
        const auto package = std::make_shared<MemoryAssets>();
        package->Add(kConfigurationKind, "CountsConfiguration", "balls: 30");
        package->Add(kConfigurationKind, "OtherConfiguration", "balls: 30");
        library.Add(package);
        EXPECT_EQ(package->Load<Counts>("CountsConfiguration")->balls, 40);
        EXPECT_EQ(package->Load<Counts>("OtherConfiguration")->balls, 30);
        library.Remove(*package);
    }
}

struct Screen {
    TemplateName prefabName = "ScreenDefault";
    TextId title;

    void Describe(Fields& fields) {
        fields.Optional("prefabName", prefabName);
        fields.Required("title", title);
    }
};

// One field for each way a name can be held: replaced by content, kept, empty, as a text, and
// inside a record, a list and a popup table. Empty names are not reported, which is why none and
// the title of screen are absent from the expected list.
struct Defaults {
    TemplateName written = "Unused";
    TemplateName kept = "KeptTemplate";
    TemplateName none;
    TextId text = "KEPT_TEXT";
    Screen screen;
    std::vector<Screen> more{Screen{.prefabName = "InList", .title = "LIST_TITLE"}};
    PopupTable<PopupEntry<Popups>> popups{{{.popupName = Popups::Prize, .prefabName = "PrizePopup"}}};

    void Describe(Fields& fields) {
        fields.Optional("written", written);
        fields.Optional("kept", kept);
        fields.Optional("none", none);
        fields.Optional("text", text);
        fields.Optional("screen", screen);
        fields.Optional("more", more);
        fields.Optional("popups", popups);
    }
};

// The content check hears the names a record holds by default as it hears those written, so that a default naming
// nothing fails it too; without the check nothing is walked.
TEST(ConfigurationDefaults, TheNamesARecordKeepsFromCodeReachTheReferenceCheck) {
    AssetLibrary library;
    const auto package = std::make_shared<MemoryAssets>();
    package->Add(kConfigurationKind, "DefaultsConfiguration", "written: WrittenTemplate");
    library.Add(package);
    EXPECT_EQ(package->Load<Defaults>("DefaultsConfiguration")->kept, "KeptTemplate");

    std::vector<std::string> heard;
    library.SetReferenceCheck([&](std::string_view where, std::string_view kind, std::string_view name) {
        // Drops what stands before the first colon and space, so the expected lines hold only the
        // path inside the record.
        heard.push_back(fmt::format("{} {} {}", where.substr(where.find(": ") + 2), kind, name));
    });
    package->Amend(kConfigurationKind, "DefaultsConfiguration", Json::Parse(R"({"kept": null})"));
    // The null that the amendment writes for kept counts as not written, so KeptTemplate is
    // reported as a default. The lines come in the order of Describe, with a list's entries shown
    // by index.
    EXPECT_EQ(package->Load<Defaults>("DefaultsConfiguration")->written, "WrittenTemplate");
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "DefaultsConfiguration > written template WrittenTemplate",
                         "DefaultsConfiguration > kept (by default) template KeptTemplate",
                         "DefaultsConfiguration > text (by default) translation KEPT_TEXT",
                         "DefaultsConfiguration > screen > prefabName (by default) template ScreenDefault",
                         "DefaultsConfiguration > more > 0 > prefabName (by default) template InList",
                         "DefaultsConfiguration > more > 0 > title (by default) translation LIST_TITLE",
                         "DefaultsConfiguration > popups > 0 > prefabName (by default) template PrizePopup",
                     }));
}

}  // namespace
}  // namespace plexo::test
