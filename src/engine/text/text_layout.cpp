/*
 * Breaks a text into lines, shrinks it until it fits its box, and gives each letter a position.
 * Make creates one Typesetter, which reads and measures the characters once. Fit can then be
 * repeated for different boxes, since it rebuilds only the lines, the block size and the
 * broken-word flag. Finish comes last: it places the letters by the lines of the latest Fit,
 * scales them and moves them out.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace plexo::engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// So that a box made from a text's own preferred size holds it, whatever the rounding.
constexpr float kSlack = 0.05f;

/// Sets one text at its full size. Shrinking it is the same as setting it in a larger box.
class Typesetter {
public:
    Typesetter(std::string_view text, const Font& font, const TextFormat& format)
        : _format(format),
          _ascent(font.Ascent()),
          _descent(font.Descent()),
          _characters(ReadRichText(text, format, _ascent + _descent)) {
        _letters.reserve(_characters.size() + 1);
        for (const StyledCharacter& character : _characters) {
            const bool control = character.code < ' ';
            const bool blank = control || character.code == ' ' || character.code == U'\u00A0';
            const Font::Glyph glyph = font.Find(blank ? ' ' : character.code);
            // Kerning widens or narrows the advance of the letter before, and applies only between
            // two visible neighbours, so not across a space.
            if (!blank && !_letters.empty() && _letters.back().visible) {
                _letters.back().advance += font.Kerning(_letters.back().glyph, glyph.index) * character.size;
            }
            const float advance = control ? 0 : glyph.advance * character.size + format.letterSpacing;
            _letters.push_back({glyph.index, character.offset, {}, advance, character.size, character.color, !blank});
        }
        // The closing letter marks where the next character would go. It also gives an empty text,
        // or one that ends in a newline, a last line to stand on, so Fit adds at least one line.
        _letters.push_back({0, text.size(), {}, 0, format.size, std::nullopt, false});
    }

    /// Breaks the lines for a box, and tells whether they fit in it with every word whole.
    bool Fit(Vec2 box) {
        _lines.clear();
        _size = {};
        _brokeWord = false;
        for (std::size_t begin = 0; begin < _letters.size(); begin = _lines.back().end) {
            AddLine(NextLine(begin, _format.wrap ? box.x + kSlack : kUnlimited));
        }
        // The room that a font keeps above its accents may stick out.
        const float spare = std::max(0.0f, _ascent + _descent - 1) * _format.size;
        // A broken word counts as not fitting even when the measures do, which makes Make try a
        // smaller scale.
        return !_brokeWord && _size.x <= box.x + kSlack && _size.y - spare <= box.y + kSlack;
    }

    /// After a fit in the box, breaks the same number of lines at the narrowest width that still holds them.
    void Balance(Vec2 box) {
        const std::size_t lines = _lines.size();
        if (!_format.wrap || lines < 2) return;
        // Bisects between the widest line divided by the line count and the widest line itself,
        // down to half a design pixel. For two lines and a width of 300, the first try is 225.
        const auto holds = [&](float width) { return Fit({width, box.y}) && _lines.size() == lines; };
        float fits = _size.x;
        for (float tooNarrow = fits / static_cast<float>(lines); fits - tooNarrow > 0.5f;) {
            const float between = (fits + tooNarrow) / 2;
            (holds(between) ? fits : tooNarrow) = between;
        }
        // The last width tried may have been too narrow, so the lines are broken once more at the
        // one that held.
        Fit({fits, box.y});
    }

    TextLayout Finish(float scale) && {
        const float alignment = static_cast<float>(_format.align) / 2;
        for (const Line& line : _lines) {
            float pen = (_size.x - line.width) * alignment;
            for (TextLayout::Letter& letter : std::span(_letters).subspan(line.begin, line.end - line.begin)) {
                letter.position = Vec2{pen, -line.baseline} * scale;
                // The pen moves by the unscaled advance, because the whole position is scaled
                // above. Scaling the advance first would apply the scale twice.
                pen += letter.advance;
                letter.advance *= scale;
                letter.size *= scale;
            }
        }
        return {std::move(_letters), _size * scale, static_cast<int>(_lines.size()), _format.size * scale};
    }

private:
    struct Line {
        std::size_t begin;
        // Where the next line begins, so the newline or space that ended this line belongs to it.
        std::size_t end;
        float width;
        /// Down from the top of the block.
        float baseline = 0;
        /// From a tag: the distance to the next baseline.
        std::optional<float> height;
    };

    Line NextLine(std::size_t begin, float limit) {
        std::optional<Line> atSpace;
        float width = 0;
        float inked = 0;
        for (std::size_t i = begin; i < _characters.size(); ++i) {
            const char32_t code = _characters[i].code;
            if (code == '\n') return {begin, i + 1, inked};
            // With a limit of 100, letters 20 wide and a space of 10, "aaa bbb" reaches 90 at the
            // first b and would reach 110 at the second. The line ends after the space with a
            // width of 60, and the next begins at the first b. Without a space to go back to, the
            // word is cut here, but a line takes at least one character.
            if (code != ' ' && i > begin && width + _letters[i].advance > limit) {
                _brokeWord |= !atSpace;
                return atSpace.value_or(Line{begin, i, width});
            }
            width += _letters[i].advance;
            if (code != ' ') inked = width;
            if (code == ' ' && inked > 0) atSpace = {begin, i + 1, inked};
        }
        return {begin, _letters.size(), width};
    }

    void AddLine(Line line) {
        float size = 0;
        for (std::size_t i = line.begin; i < std::min(line.end, _characters.size()); ++i) {
            // A newline sets the height only of a line that has nothing before it.
            if (_characters[i].code != '\n' || size == 0) size = std::max(size, _characters[i].size);
            if (_characters[i].lineHeight) line.height = _characters[i].lineHeight;
        }
        if (size == 0) size = _format.size;

        line.baseline = _ascent * size;
        if (!_lines.empty()) {
            const Line& above = _lines.back();
            // The descent of the line above plus the ascent of this one. With an ascent of 0.9, a
            // descent of 0.3 and both lines at size 40, that is 12 + 36 = 48. It needs _size from
            // the line above, so it comes before the update below.
            const float natural = _size.y - above.baseline + _ascent * size;
            line.baseline = above.baseline + above.height.value_or(natural * _format.lineSpacing);
        }
        _size = {std::max(_size.x, line.width), line.baseline + _descent * size};
        _lines.push_back(line);
    }

    const TextFormat& _format;
    // _characters is initialised from _ascent and _descent, so both have to be declared before it.
    float _ascent;
    float _descent;
    std::vector<StyledCharacter> _characters;
    std::vector<TextLayout::Letter> _letters;
    std::vector<Line> _lines;
    Vec2 _size;
    bool _brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const Font& font, const TextFormat& format, Vec2 box) {
    box = {box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
    Typesetter setter(text, font, format);
    float fits = 1;
    bool whole = setter.Fit(box);
    if (!whole && format.shrink) {
        // The smallest scale allowed, accepted even if the text does not fit there: a size of 40
        // with a minSize of 20 gives 0.5. The first try is then 0.75, which sets a box 300 wide as
        // one of 400 and scales the letters back in Finish.
        fits = std::clamp(format.minSize.value_or(format.size / 2) / format.size, 0.01f, 1.0f);
        for (float tooLarge = 1; tooLarge - fits > 0.01f;) {
            const float between = (fits + tooLarge) / 2;
            (setter.Fit(box / between) ? fits : tooLarge) = between;
        }
        // The lines may still be those of a scale that was turned down, so they are broken again
        // at the chosen one.
        whole = setter.Fit(box / fits);
    }
    if (format.balance && whole) setter.Balance(box / fits);
    return std::move(setter).Finish(fits);
}

}  // namespace plexo::engine
