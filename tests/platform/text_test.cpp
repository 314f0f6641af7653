/*
 * Pins the exact results of the text, number, encoding and date helpers, edge cases included. The
 * tests share no state and can run in any order. Most inputs sit on a boundary, such as a type's
 * limit, a malformed byte or a sign next to zero, so a changed expectation here means changed
 * behaviour for callers.
 */
#include <gmock/gmock.h>

#include "platform/base/numbers.h"
#include "platform/text/date_time.h"
#include "platform/text/encoding.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

TEST(Strings, SubstitutionIsSafeWithAnyFormat) {
    EXPECT_EQ(Substitute("{1} won {0}, {0}!", 500, "Ana"), "Ana won 500, 500!");
    // Inserted text is not scanned again, so an argument that itself reads {1} stays as it is.
    EXPECT_EQ(Substitute("{0} {1}", "{1}", "b"), "{1} b");
    // Doubled braces collapse to one; an index without an argument, even one too big for an
    // integer, stays verbatim.
    EXPECT_EQ(Substitute("{{0}} {2} {} {x} {99999999999999999999} %s {0", 1),
              "{0} {2} {} {x} {99999999999999999999} %s {0");
    EXPECT_EQ(Substitute("{"), "{");
}

TEST(Strings, TrimSplitReplaceAndCase) {
    EXPECT_EQ(Trim(" \r\n"), "");
    EXPECT_EQ(Trim("\t a b\n"), "a b");
    EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
    EXPECT_EQ(ReplaceAll("aXaX", "X", "XX"), "aXXaXX");
    // ÷ sits among the Latin-1 lowercase letters, 0x20 above ×, so a plain shift of the range
    // would corrupt it.
    EXPECT_EQ(ToUpper("¡ação ñ ÷ ß 😀{!"), "¡AÇÃO Ñ ÷ ß 😀{!");
    EXPECT_EQ(ToLower("ÉXITO × €["), "éxito × €[");
}

TEST(Strings, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    EXPECT_EQ(Utf8Length("aé€😀"), 4);
    // One replacement per rejected byte: an overlong form gives two, an encoded surrogate three.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xE2x\xF0\x9F"), U"\uFFFDx\uFFFD\uFFFD");
}

TEST(NumberFormat, FollowsTheCulture) {
    const NumberFormat& english = NumberFormat::Of("en-US");
    const NumberFormat& spanish = NumberFormat::Of("es-ES");
    EXPECT_EQ(english.Integer(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(spanish.Integer(2500, 2), "2.500,00");
    EXPECT_EQ(english.Number(999.9, 0), "1,000");
    EXPECT_EQ(english.Number(2.5, 0), "3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(english.Number(-0.001), "0.00");
    EXPECT_EQ(english.Currency(-4.99f), "-$4.99");
    EXPECT_EQ(NumberFormat::Of("pt-BR").Currency(1234.5), "R$ 1.234,50");
    EXPECT_EQ(spanish.Percent(0.255, 1), "25,5 %");
}

TEST(Numbers, CastsAndSumsAreChecked) {
    // The fraction is cut before the range check, so this still fits.
    EXPECT_EQ(TryCast<int>(-2147483648.9), INT32_MIN);
    EXPECT_FALSE(TryCast<int>(2147483648.0f));
    // INT64_MAX as a double rounds up to 2^63, so comparing with <= against it would let this
    // value through.
    EXPECT_FALSE(TryCast<std::int64_t>(0x1p63));
    EXPECT_FALSE(TryCast<int>(std::nan("")));
    EXPECT_FALSE(TryCast<std::size_t>(-1));
    EXPECT_THROW(CheckedAdd(INT64_MAX, 1), std::overflow_error);
    EXPECT_EQ(ParseInteger(" +12 "), 12);
    for (const char* text : {"", "1x", "+-1", "1.0", "9223372036854775808"}) EXPECT_FALSE(ParseInteger(text)) << text;
    EXPECT_FALSE(ParseReal("inf"));
}

TEST(Encoding, PercentAndBase64) {
    EXPECT_EQ(PercentEncode("../a b?é~"), "..%2Fa%20b%3F%C3%A9~");
    EXPECT_EQ(PercentDecode("%c3%A9+%2%zz%"), "é+%2%zz%");
    EXPECT_EQ(QueryDecode("a+b%2b"), "a b+");

    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!=="}) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(DateTime, ParsesAndFormats) {
    const DateTime time = ParseDateTime("2024-02-29T23:30:05.0429-01:00").value();
    // 23:30:05 at -01:00 is 00:30:05 UTC on 1 March; .0429 is cut to 42 ms.
    EXPECT_EQ(ToUnixMilliseconds(time), 1709253005042);
    EXPECT_EQ(FormatDateTime(time), "2024-03-01T00:30:05Z");
    EXPECT_EQ(FormatDateTime(time, "d/M/yy s.fff"), "1/3/24 5.042");
    // Rounds down, not toward zero, which would give 1970.
    EXPECT_EQ(FormatDateTime(FromUnixMilliseconds(-1)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(ParseDateTime("1970-01-02"), FromUnixMilliseconds(86'400'000));
    for (const char* text : {"", "2023-02-29", "2024-1-1", "2024-01-01T24:00", "2024-01-01T10:00x"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
    EXPECT_THROW(FromUnixMilliseconds(INT64_MAX), std::out_of_range);
}

}  // namespace
}  // namespace plexo::platform
