/*
 * Reads the slots' general configuration from JSON text and checks the fields it fills, the
 * scatter names it gives out and the error raised for an entry that must be refused.
 */
#include "games/slots/presentation/slots_configuration.h"

#include <gtest/gtest.h>

#include "plexo.h"

namespace plexo::test {
namespace {

using namespace games::slots;

// The entry is read into a default object. A refused one leaves here as the ContentError that
// ReadEntry throws.
SlotsGeneralGameConfiguration ReadGeneral(std::string_view yamlAsJson) {
    SlotsGeneralGameConfiguration general;
    ReadEntry(AssetEntry{.name = "NewGameGeneralGameConfiguration",
                         .file = "games/slots/room.yaml",
                         .data = Json::Parse(yamlAsJson)},
              general);
    return general;
}

TEST(SlotsGeneralGameConfiguration, ReadsTheDesignersNamesAndScattersThatTheServerKnows) {
    // The keys are spelled as the designers write them, not as the fields are: reelsWindowColums
    // fills reelsWindowColumns.
    const SlotsGeneralGameConfiguration general = ReadGeneral(R"({
        "reelsWindowColums": 4, "activeReelsWhileBonus": [true, false, true, true],
        "miniumScatterSymbolsNecesariesToStartBonus": 2, "baseGameScatterSymbol": "SW1x8",
        "forcePrizesSlotsAssetBundleInfo": {"prefabId": "Kit/Forcer"}, "reelSymbolAnimatorPrefab": "Kit/Symbol"})");
    EXPECT_EQ(general.reelsWindowColumns, 4);
    EXPECT_EQ(general.minimumScattersToStartBonus, 2);
    EXPECT_EQ(general.forcePrizesCanvas.prefabId, "Kit/Forcer");
    EXPECT_EQ(general.BaseGameScatterSymbolString(), "SW1x8");
    // The text names no scatter for the free games, and S01 is what comes out then.
    EXPECT_EQ(general.FreeGameScatterSymbolString(), "S01");
    EXPECT_EQ(SlotsGeneralGameConfiguration().BaseGameScatterSymbolString(), "S03");

    // Each text holds one thing to refuse: the first two name a scatter that is not accepted, the
    // last two spell a key the way the C++ field is spelled.
    for (const char* wrong : {
             R"({"baseGameScatterSymbol": "SS3", "reelSymbolAnimatorPrefab": "Kit/Symbol"})",
             R"({"freeGameScatterSymbol": "Scatter", "reelSymbolAnimatorPrefab": "Kit/Symbol"})",
             R"({"reelsWindowColumns": 5, "reelSymbolAnimatorPrefab": "Kit/Symbol"})",
             R"({"minimumScattersToStartBonus": 3, "reelSymbolAnimatorPrefab": "Kit/Symbol"})",
         }) {
        try {
            ReadGeneral(wrong);
            ADD_FAILURE() << "read " << wrong;
        } catch (const ContentError& error) {
            // The message has to lead with the file and then the entry, so that the faulty entry
            // can be found from the text alone.
            EXPECT_TRUE(
                std::string_view(error.what()).starts_with("games/slots/room.yaml: NewGameGeneralGameConfiguration"))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace plexo::test
