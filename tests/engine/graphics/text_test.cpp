/*
 * Checks how text is read, laid out and measured, without drawing it. A label is made from YAML
 * under a canvas, and its plain text, letters, lines, font size and bounds are read straight back.
 * A change of text or of node size has to show in the next layout, with no step of the engine
 * between. The default font size is 36, and a smaller one means that the text was shrunk.
 */
#include "engine/text/text.h"

#include "engine/text/font.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

class TextTest : public EngineTest {
protected:
    TextTest() { assets->AddFonts(); }

    // A size of 0 means no box, so nothing wraps or shrinks. Each call makes a canvas of its own
    // and earlier labels stay, so two can be compared.
    Text& Label(const std::string& fields, const std::string& size = "0") {
        const std::string yaml = "{size: " + size + ", components: [{Text: {" + fields + "}}]}";
        return *Make(yaml, &Make("components: [Canvas]")).GetComponent<Text>();
    }
};

TEST_F(TextTest, ReadsTagsInEitherCaseAndShowsAllElseAsWritten) {
    Text& text = Label("");
    // A tag is taken out if it is known and its value can be used. An unknown tag, a closing tag
    // with nothing open, a bad size or colour and an unfinished tag are shown as written. A byte
    // that is not UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"a<COLOR=#3FC3B0FF>ñ</COLOR> <size=60%>x</size>", "añ x"},
        {"<line-height=2.2><size=27>5</size></line-height>", "5"},
        {"1 < 2 <b>x</b> </size>", "1 < 2 <b>x</b> </size>"},
        {"<size=nan><size=-1><size=1e9><color=#12><size=", "<size=nan><size=-1><size=1e9><color=#12><size="},
        {"\xFF<size=9>z", "\uFFFDz"},
    };
    for (const auto& [written, shown] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.PlainText(), shown);
    }
    text.SetPlainText("<size=900>me");
    EXPECT_EQ(text.PlainText(), "<size=900>me");
}

TEST_F(TextTest, TagsNestAndSetSizesColoursAndLineHeights) {
    Text& text = Label("size: 40, lineHeightUnit: 10");
    text.SetText("<line-height=2.2><size=50%>a<color=#FF000080><size=30>b</size>c</color></size></line-height>\nd");
    const auto& letters = text.Layout().letters;
    // Sizes nest: 50% of 40 is 20, b has its own 30, and closing that goes back to 20 and not to
    // 40.
    EXPECT_EQ(letters.at(0).size, 20);
    EXPECT_EQ(letters.at(1).size, 30);
    EXPECT_EQ(letters.at(2).size, 20);
    EXPECT_EQ(letters.at(2).color, Color::Parse("#FF000080"));
    // The line break takes a place among the letters, so d is at 4.
    EXPECT_EQ(letters.at(4).size, 40);
    EXPECT_FALSE(letters.at(4).color);
    // Lines further down have a smaller y. Their distance is 2.2 x lineHeightUnit = 22, whatever
    // the size of the letters.
    EXPECT_NEAR(letters.at(0).position.y - letters.at(4).position.y, 22, 0.01);
}

TEST_F(TextTest, WrapsAtSpacesAndShrinksRatherThanOverflowOrBreakAWord) {
    // A box 36 high has no room for a second line, so the text shrinks to one. A single word too
    // wide for its box shrinks as well, and is broken in two when shrink is off.
    const struct {
        const char* fields;
        const char* box;
        int lines;
        bool shrinks;
    } cases[] = {
        {"text: one two three", "[150, 200]", 2, false},
        {"text: one two three", "[150, 36]", 1, true},
        {"text: Congratulations", "[180, 200]", 1, true},
        {"text: Congratulations, shrink: false", "[180, 200]", 2, false},
        {"text: one two three, wrap: false", "[150, 200]", 1, true},
        {"text: one two three", "0", 1, false},
    };
    for (const auto& [fields, box, lines, shrinks] : cases) {
        SCOPED_TRACE(std::string(fields) + box);
        const Text& text = Label(fields, box);
        EXPECT_EQ(text.Layout().lines, lines);
        EXPECT_EQ(text.Layout().fontSize < 36, shrinks);
        EXPECT_LE(text.Layout().size.x, text.LocalBounds().Size().x + 0.1f);
    }
    EXPECT_FLOAT_EQ(Label("text: Congratulations, wrap: false, minSize: 30", "[9, 9]").Layout().fontSize, 30);
}

TEST_F(TextTest, ABalancedTextKeepsItsLinesAndItsSizeButEvensThem) {
    // The widths of its lines, from the first.
    const auto widths = [](const Text& text) {
        // The greatest y comes first, which is the top line. The pair holds where a line starts
        // and where it ends.
        std::map<float, std::pair<float, float>, std::greater<>> lines;
        for (const TextLayout::Letter& letter : text.Layout().letters) {
            if (!letter.visible) continue;
            // The first visible letter of a line sets its start, which try_emplace then leaves
            // alone; later ones move the end.
            auto [line, added] = lines.try_emplace(letter.position.y, letter.position.x, 0.0f);
            line->second.second = letter.position.x + letter.advance;
        }
        std::vector<float> widths;
        for (const auto& [y, ends] : lines) widths.push_back(ends.second - ends.first);
        return widths;
    };
    for (const char* box : {"[420, 300]", "[330, 300]"}) {
        SCOPED_TRACE(box);
        const char* words = "text: one two three four five six";
        const Text& ragged = Label(words, box);
        const Text& even = Label(std::string(words) + ", balance: true", box);
        EXPECT_EQ(even.Layout().lines, ragged.Layout().lines);
        EXPECT_EQ(even.Layout().fontSize, ragged.Layout().fontSize);
        ASSERT_EQ(ragged.Layout().lines, 2);
        const std::vector<float> before = widths(ragged);
        const std::vector<float> after = widths(even);
        EXPECT_LT(before.back(), before.front() / 2) << "the fixture leaves its last line short";
        EXPECT_GT(after.back(), after.front() * 0.6f);
        EXPECT_LT(even.Layout().size.x, ragged.Layout().size.x);
    }
    // Shrunk to one line, it has nothing to even.
    const Text& shrunk = Label("text: one two three four five six, balance: true", "[420, 70]");
    EXPECT_EQ(shrunk.Layout().lines, 1);
    EXPECT_EQ(shrunk.Layout().size, Label("text: one two three four five six", "[420, 70]").Layout().size);
}

TEST_F(TextTest, FitsItsPreferredSizeAndFollowsItsTextAndItsNode) {
    Text& text = Label("text: Total bet, align: Right, verticalAlign: Top");
    const Vec2 natural = text.PreferredSize();
    // A node without size is a point: aligned right, the text ends at x = 0, and from the top it
    // hangs below y = 0.
    EXPECT_EQ(text.LocalTextBounds(), (Rect{-natural, {}}));
    EXPECT_NEAR(text.PreferredSize(natural.x - 10).y, 2 * natural.y, 0.01);

    text.GetNode().SetSize(natural);
    // A box of exactly the preferred size must hold the text unshrunk, with nothing lost to
    // rounding.
    EXPECT_EQ(text.Layout().lines, 1);
    EXPECT_EQ(text.Layout().fontSize, 36);
    text.SetText("Total bet now");
    EXPECT_GT(text.PreferredSize().x, natural.x);
    EXPECT_LT(text.Layout().fontSize, 36);

    const auto inWorld = Make("components: [{Text: {text: Total bet}}]").GetComponent<Text>();
    EXPECT_NEAR(inWorld->Bounds().Size().x, natural.x / 100, 0.001);
}

TEST_F(TextTest, TheCaretStandsBetweenCharactersOfAnyLength) {
    Text& text = Label("align: Left", "[400, 50]");
    EXPECT_EQ(text.CaretRect(0).min.x, -200);
    text.SetText("ññ");
    // Offsets count bytes. ñ takes two in UTF-8, so 2 lies between the characters, halfway from
    // the left edge at -200 to the end at 4.
    const float end = text.CaretRect(4).min.x;
    EXPECT_FLOAT_EQ(end, text.LocalTextBounds().max.x);
    EXPECT_FLOAT_EQ(text.CaretRect(2).min.x, (end - 200) / 2);
}

TEST_F(TextTest, ADamagedFontIsAContentError) {
    assets->Add("font", "Broken", "{}", "no font at all");
    // Adding the damaged bytes goes through; it is loading them that throws.
    EXPECT_THROW(assets->Load<Font>("Broken"), ContentError);
}

}  // namespace
}  // namespace plexo::test
