/*
 * Checks how the times between random texts are read from an asset entry, and which errors come of
 * a view without times, a view listed twice or a missing time.
 */
#include <gtest/gtest.h>

#include "app/loading/random_text_helper.h"
#include "foundation/exceptions.h"

namespace plexo::test {
namespace {

using app::RandomTextsConfiguration;
using app::TextViewEnum;

// Name and file are given because the errors of a refused entry begin with them.
RandomTextsConfiguration Read(std::string_view yamlAsJson) {
    RandomTextsConfiguration configuration;
    ReadEntry(
        AssetEntry{.name = "RandomTextsConfiguration", .file = "app/loading.yaml", .data = Json::Parse(yamlAsJson)},
        configuration);
    return configuration;
}

TEST(RandomTextsConfiguration, EachViewHasItsTimesAndOneLeftOutFailsWithItsMessage) {
    const RandomTextsConfiguration configuration = Read(R"({"timeOptions": [
        {"textEnum": "GameDownload", "minTimeToSwapTexts": 2, "maxTimeToSwapTexts": 4}]})");
    EXPECT_EQ(configuration.GetTimeOptions(TextViewEnum::GameDownload).maxTimeToSwapTexts, 4);
    try {
        configuration.GetTimeOptions(TextViewEnum::AppInitialization);
        // Reached only when the lookup did not throw.
        FAIL();
    } catch (const PresentationLayerException& error) {
        EXPECT_STREQ(error.what(), "Can't find any time option");
    }
}

TEST(RandomTextsConfiguration, AViewListedTwiceOrAMissingTimeIsRefusedNamingTheFile) {
    // The first text lists GameDownload twice, each time complete; the second lists it once
    // without maxTimeToSwapTexts.
    for (const char* wrong : {
             R"({"timeOptions": [{"textEnum": "GameDownload", "minTimeToSwapTexts": 2, "maxTimeToSwapTexts": 4},
                                 {"textEnum": "GameDownload", "minTimeToSwapTexts": 1, "maxTimeToSwapTexts": 2}]})",
             R"({"timeOptions": [{"textEnum": "GameDownload", "minTimeToSwapTexts": 2}]})",
         }) {
        try {
            Read(wrong);
            // Unlike FAIL, this does not leave the test, so the remaining text is still tried.
            ADD_FAILURE() << "read " << wrong;
        } catch (const ContentError& error) {
            // The file comes first and the entry's name second; what follows is left open.
            EXPECT_TRUE(std::string_view(error.what()).starts_with("app/loading.yaml: RandomTextsConfiguration"))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace plexo::test
