#pragma once

#include "engine/text/text_layout.h"

namespace plexo::engine {

/// A character with what the tags around it say, in design pixels.
struct StyledCharacter {
    char32_t code;
    /// Where it begins in the text, in bytes.
    std::size_t offset;
    float size;
    std::optional<Color> color;
    std::optional<float> lineHeight;
};

/// Reads the tags, if the format has them. A tag that is unknown, malformed or closes nothing stays as characters.
/// `naturalLineHeight`, a fraction of the font size, is what a line height in per cent refers to.
std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextFormat& format, float naturalLineHeight);

}  // namespace plexo::engine
