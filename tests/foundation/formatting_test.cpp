/*
 * Checks the foundation's conversions against fixed results: amounts and prices as text, the
 * support cipher, URL encoding and letter case, dates and list ranges. The formatting tests take
 * their objects from the fixture's container and switch the shared Culture, while the others need
 * no container.
 */
#include "foundation/conversions.h"
#include "foundation/encryption.h"
#include "foundation/lists.h"
#include "foundation/zur_parser.h"
#include "platform/crypto/crypto.h"
#include "tests/foundation/foundation_fixture.h"

namespace plexo::test {
namespace {

using FormattingTest = FoundationTest;

TEST_F(FormattingTest, AmountsAreCutToTheirLabelInThePlayersLanguage) {
    using enum LanguageType;
    // Amounts are cut, not rounded: 1,999 gives 1.99 K, and 1,005 loses its zero decimals. Small
    // shortens from a thousand, while Long still writes 999,999,999 in full. The negative -5,000
    // is not shortened, and languages differ in their units: 2,500,000,000 is 2.50 B in English
    // and 2.500 M in Spanish.
    const struct {
        LanguageType language;
        TextType type;
        Long amount;
        const char* text;
    } cases[] = {
        {en_US, TextType::Small, 999, "999"},
        {en_US, TextType::Small, 1'005, "1 K"},
        {en_US, TextType::Small, 1'050, "1.05 K"},
        {en_US, TextType::Small, 1'999, "1.99 K"},
        {en_US, TextType::Small, 2'500'000'000, "2.50 B"},
        {en_US, TextType::Small, -5'000, "-5,000"},
        {en_US, TextType::Medium, 999'999, "999,999"},
        {en_US, TextType::Medium, 12'345'678, "12.34 M"},
        {en_US, TextType::Long, 999'999'999, "999,999,999"},
        {en_US, TextType::Long, INT64_MAX, "9,223,372,036.85 B"},
        {en_US, TextType::None, 5'000'000'000, "5,000,000,000"},
        {es_ES, TextType::Medium, 12'345'678, "12,34 M"},
        {es_ES, TextType::Small, 2'500'000'000, "2.500 M"},
        {pt_BR, TextType::Long, 999'999'999'999, "999.999.999.999"},
        {pt_BR, TextType::Long, 1'000'000'000'000, "1 B"},
    };
    for (const auto& [language, type, amount, text] : cases) {
        Get<Culture>().Set(language);
        EXPECT_EQ(Get<ZurParser>().GetFormattedText(amount, type), text);
    }
}

TEST_F(FormattingTest, PlainNumbersAreFlooredFromAThousandUpAndPricesAreAlwaysDollars) {
    device->Edit().language = "pt";
    Culture& culture = Get<Culture>();
    EXPECT_EQ(Format::Number(culture, 3e9f, 0, true), "3.000M");
    EXPECT_EQ(Format::Currency(4.99), "$4.99");

    culture.Set(LanguageType::en_US);
    EXPECT_EQ(Format::Number(culture, 3e9f, 0, true), "3B");
    // Floored to one thousand, whereas 999.9 below is rounded up to 1,000 and not shortened.
    EXPECT_EQ(Format::Number(culture, 1999.9f, 0, true), "1K");
    EXPECT_EQ(Format::Number(culture, 1999.9f, 0), "1,999");
    EXPECT_EQ(Format::Number(culture, 999.9f, 0, true), "1,000");
}

TEST(SupportEncryptionTest, MatchesAnIndependentCipherAndTurnsOtherLettersIntoQuestionMarks) {
    const std::string cipher = Encryption::EncryptForSupport("42-Jos\u00e9-android", "development");
    EXPECT_EQ(cipher, "PB7hKcDxPGDcrnBBduA51g==");

    const std::string iv(16, '\0');
    // The key is the passphrase's digest. Text after it changes nothing, so only the front of a
    // long key is used, while a key that is too short is refused.
    EXPECT_EQ(Encryption::DecryptString(cipher, Sha256("development") + "ignored", iv), "42-Jos?-android");
    EXPECT_THROW(Encryption::EncryptString("text", "short", iv), CryptoError);
    EXPECT_THROW(Encryption::DecryptString("not base64!", Sha256(""), iv), CryptoError);
}

TEST(ConversionsTest, Texts) {
    // Letters outside ASCII are encoded byte by byte in lower-case hex, and a space becomes a
    // plus.
    EXPECT_EQ(HttpUtility::UrlEncode("abc-_.!~ \u00e9"), "abc-_.!%7e+%c3%a9");
    EXPECT_EQ(HttpUtility::UrlEncode("ab+/cd=="), "ab%2b%2fcd%3d%3d");
    EXPECT_EQ(ToUnderscoreCase("URLText"), "u_r_l_text");
    EXPECT_EQ(FirstCharToUpper("\u00e9xito"), "\u00c9xito");
    EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
}

TEST(ConversionsTest, Times) {
    // Part of a day counts as a whole one, so 1 ms gives 1 and one second over a day gives 2.
    // Results that do not fit an Int stop at its limits.
    for (const auto& [milliseconds, days] : {std::pair<Long, Int>{0, 0},
                                             {1, 1},
                                             {86'400'000, 1},
                                             {86'401'000, 2},
                                             {-86'400'000, -1},
                                             {200'000'000'000'000'000, INT32_MAX},
                                             {INT64_MAX, INT32_MAX},
                                             {INT64_MIN, INT32_MIN}}) {
        EXPECT_EQ(DateOperations::GetDaysLeftFromMiliseconds(milliseconds), days) << milliseconds;
    }
    EXPECT_EQ(FormatDateTime(UnixTimeConverter::FromUnixTime(86'400)), "1970-01-02T00:00:00Z");
}

TEST(ConversionsTest, ListsCheckTheirIndices) {
    const std::vector list{0, 1, 2, 3, 4};
    // A negative end counts back from the size: -1 means 4, which is not included. Splice instead
    // takes a start and a count to remove.
    EXPECT_EQ(Slice(list, 2, -1), (std::vector{2, 3}));
    EXPECT_EQ(Splice(list, 1, 2), (std::vector{0, 3, 4}));
    EXPECT_THROW(Slice(list, 2, 6), std::out_of_range);
    EXPECT_THROW(Splice(list, 4, 2), std::out_of_range);
}

}  // namespace
}  // namespace plexo::test
