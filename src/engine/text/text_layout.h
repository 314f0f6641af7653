#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace plexo::engine {

class Font;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// All that decides where letters go. Lengths are design pixels.
struct TextFormat {
    float size = 36;
    /// A text too large for its box shrinks, but not below this. Nothing: to half its size.
    std::optional<float> minSize;
    bool shrink = true;
    bool wrap = true;
    /// Whether a wrapped text's lines are made as even as they can be, rather than the last left short.
    bool balance = false;
    /// Whether tags are read. Never for what a player has written.
    bool rich = true;
    bool upperCase = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    float letterSpacing = 0;
    /// The design pixels that 1 stands for in a line-height tag.
    float lineHeightUnit = 1;
};

/// The characters that a text shows in a format, without its tags.
std::string ShownText(std::string_view text, const TextFormat& format);

/// A text set in lines, in design pixels from the top left corner of its block, y up.
struct TextLayout {
    struct Letter {
        std::uint32_t glyph;
        /// Where the character begins in the text, in bytes.
        std::size_t offset;
        /// The pen, on the baseline.
        Vec2 position;
        float advance;
        float size;
        /// From a tag.
        std::optional<Color> color;
        bool visible;
    };

    /// A side of the box that is zero sets no limit.
    static TextLayout Make(std::string_view text, const Font& font, const TextFormat& format, Vec2 box);

    /// One for each character, and an invisible one where the next would go.
    std::vector<Letter> letters;
    Vec2 size;
    int lines = 0;
    /// The format's size, or what it has shrunk to.
    float fontSize = 0;
};

}  // namespace plexo::engine
