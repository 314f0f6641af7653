/*
 * Shows a string as lettering: it keeps the text, font, format and effects, has TextLayout set the
 * lines, and paints the resulting letters. Layouts and preferred sizes are worked out on demand in
 * const methods and cached with the box they were made for, in design pixels. A change of text,
 * font or format has to go through Invalidate, or the old letters stay. Effects are applied while
 * drawing and leave the caches alone.
 */
#include "engine/text/text.h"

#include "engine/graphics/painter.h"

namespace plexo::engine {
namespace {

/// Fills a letter in bands, one from each stop to the next, and flat above the capitals and below the baseline.
void FillGradient(Painter& painter, const Patch& letter, float baseline, float capHeight,
                  const std::vector<Color>& stops, Color color) {
    // A single stop would otherwise divide by zero. The list must not be empty, which Draw checks
    // before it calls this.
    const float step = capHeight / static_cast<float>(std::max<std::size_t>(stops.size() - 1, 1));
    const auto colorAt = [&](float y) { return color * SampleStops(stops, 1 - (y - baseline) / capHeight, Color()); };
    Rect band = letter.place;
    for (std::size_t i = 0; i <= stops.size(); ++i) {
        // With three stops and capitals 20 high, the bands end at the baseline, 10 above it, 20
        // above it and at the letter's top. None spans more than one step between stops, so two
        // colours describe each of them.
        band.max.y = i < stops.size() ? baseline + step * static_cast<float>(i) : letter.place.max.y;
        const Patch part = letter.Cut(band);
        // The colours are sampled at the edges of the part as cut, which may be smaller than the
        // band.
        painter.Fill(part, colorAt(part.place.min.y), colorAt(part.place.max.y));
        band.min.y = band.max.y;
    }
}

}  // namespace

PLEXO_COMPONENT(Text);

void TextOutline::Describe(Fields& fields) {
    fields.Required("width", width);
    fields.Optional("color", color);
}

void TextShadow::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("color", color);
}

void TextEffects::Describe(Fields& fields) {
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
    fields.Optional("gradient", gradient);
}

Text::Text() : Graphic(false) {}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _effects.Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("font", _font);
    fields.Optional("size", _format.size);
    fields.Optional("minSize", _format.minSize);
    fields.Optional("shrink", _format.shrink);
    fields.Optional("wrap", _format.wrap);
    fields.Optional("balance", _format.balance);
    fields.Optional("rich", _format.rich);
    fields.Optional("upperCase", _format.upperCase);
    fields.Optional("align", _format.align);
    fields.Optional("verticalAlign", _format.verticalAlign);
    fields.Optional("lineSpacing", _format.lineSpacing);
    fields.Optional("letterSpacing", _format.letterSpacing);
    fields.Optional("lineHeightUnit", _format.lineHeightUnit);
    if (_format.size <= 0) fields.Fail("a text needs a size");
}

std::string Text::PlainText() const {
    return ShownText(_text, _format);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetPlainText(std::string text) {
    // Turning tags off can change how the same string reads, and SetText returns early when the
    // string is equal, so the caches have to be dropped here.
    if (std::exchange(_format.rich, false)) Invalidate();
    SetText(std::move(text));
}

void Text::SetFont(Asset<Font> font) {
    _font = std::move(font);
    Invalidate();
}

void Text::SetFormat(const TextFormat& format) {
    // Written as a negation so that NaN is refused as well. Layout and Draw both divide by the
    // size.
    if (!(format.size > 0)) throw EngineError("A text needs a size");
    _format = format;
    Invalidate();
}

void Text::SetFontSize(float size) {
    TextFormat format = _format;
    format.size = size;
    SetFormat(format);
}

const Asset<Font>& Text::GetFont() const {
    // Without a font of its own, the text looks up the default one on first use and keeps it.
    if (!_font) _font = _assets->Find<Font>(Font::kDefaultName);
    if (!_font) throw ContentError(GetNode().Path() + ": there is no font '" + std::string(Font::kDefaultName) + "'");
    return _font;
}

void Text::Invalidate() {
    _layout.reset();
    _naturalSize.reset();
    _wrappedSize.reset();
}

const TextLayout& Text::Layout() const {
    return LayoutAt(PixelSize());
}

const TextLayout& Text::LayoutAt(float pixelSize) const {
    const Vec2 box = GetNode().Size() / pixelSize;
    // One layout is kept, for the latest box. A resized node or another pixel size gives a
    // different box and replaces it, so a reference returned earlier then shows the new letters.
    if (!_layout || _layout->first != box) _layout = {box, TextLayout::Make(_text, *GetFont(), _format, box)};
    return _layout->second;
}

Rect Text::LocalTextBounds() const {
    return TextBoundsAt(PixelSize());
}

Rect Text::TextBoundsAt(float pixelSize) const {
    const Vec2 size = LayoutAt(pixelSize).size * pixelSize;
    const Rect box = GetNode().LocalRect();
    // The share of the spare room that goes to the left of and below the block. Y points up, so
    // Top gives 1: a block 40 high in a box of 100 starts 60 above the bottom, and one set to
    // Middle starts 30 above it. A node without size has negative room, which places the block
    // around its position.
    const Vec2 alignment{static_cast<float>(_format.align) / 2, 1 - static_cast<float>(_format.verticalAlign) / 2};
    const Vec2 min = box.min + (box.Size() - size) * alignment;
    return {min, min + size};
}

Rect Text::CaretRect(std::size_t offset) const {
    const std::vector<TextLayout::Letter>& letters = Layout().letters;
    // The search needs offsets in ascending order. It leaves out the closing letter, so an offset
    // past the last character ends on that one, and even an empty text has a letter to point at.
    // An offset inside a tag or a multibyte character finds the next character shown.
    const auto& letter =
        *std::ranges::lower_bound(letters.begin(), letters.end() - 1, offset, {}, &TextLayout::Letter::offset);
    const Rect block = LocalTextBounds();
    const float pixel = PixelSize();
    const Vec2 pen = Vec2{block.min.x, block.max.y} + letter.position * pixel;
    const float size = letter.size * pixel;
    return {pen - Vec2{0, GetFont()->Descent() * size}, pen + Vec2{0, GetFont()->Ascent() * size}};
}

Rect Text::LocalBounds() const {
    const Rect box = GetNode().LocalRect();
    return box.IsEmpty() ? LocalTextBounds() : box;
}

Vec2 Text::PreferredSize(std::optional<float> width) const {
    const float pixel = PixelSize();
    // A zero side sets no limit, so the height is free, and without a width the text breaks only
    // at its own newlines.
    const Vec2 box{width.value_or(0) / pixel, 0};
    // Layout asks for both kinds, frame after frame.
    Cached<Vec2>& cached = width ? _wrappedSize : _naturalSize;
    if (!cached || cached->first != box) cached = {box, TextLayout::Make(_text, *GetFont(), _format, box).size};
    return cached->second * pixel;
}

void Text::Draw(Painter& painter) const {
    if (_text.empty()) return;
    const float pixel = painter.PixelSize();
    const TextLayout& layout = LayoutAt(pixel);
    const Rect block = TextBoundsAt(pixel);
    // Rect::Around gets the full size, so this leaves one font size of room on each side for
    // accents, outlines and shadows that reach beyond the block.
    const float overhang = 2 * layout.fontSize * pixel;
    if (!painter.IsVisible(Rect::Around(block.Centre(), block.Size() + Vec2{overhang, overhang}))) return;

    const Asset<Font>& font = GetFont();
    const Vec2 corner{block.min.x, block.max.y};
    // Effects shrink along with the letters: an outline of 4 on a text of size 40 that was shrunk
    // to 20 is drawn 2 design pixels wide.
    const float effectScale = pixel * layout.fontSize / _format.size;
    const float outline = _effects.outline.width * effectScale;
    // Layer by layer, so that no letter's outline covers its neighbour.
    const auto drawBehind = [&](Vec2 offset, Color color) {
        for (const TextLayout::Letter& letter : layout.letters) {
            if (!letter.visible) continue;
            const Vec2 pen = corner + offset + letter.position * pixel;
            // The shadow pass uses the outline's width too, so the shadow has the shape of the
            // outlined letter.
            painter.Fill(painter.UseGlyph(font, letter.glyph, pen, letter.size * pixel, outline),
                         color.WithAlpha(color.a * Alpha()));
        }
    };
    if (_effects.shadow) drawBehind(_effects.shadow->offset * effectScale, _effects.shadow->color);
    if (outline > 0) drawBehind({}, _effects.outline.color);

    for (const TextLayout::Letter& letter : layout.letters) {
        if (!letter.visible) continue;
        const Vec2 pen = corner + letter.position * pixel;
        const float size = letter.size * pixel;
        const Patch patch = painter.UseGlyph(font, letter.glyph, pen, size, 0);
        // A colour from a tag replaces both the text's own colour and the gradient, but still
        // fades with the text's alpha.
        if (letter.color) {
            painter.Fill(patch, letter.color->WithAlpha(letter.color->a * Alpha()));
        } else if (_effects.gradient.empty()) {
            painter.Fill(patch, GetColor());
        } else {
            FillGradient(painter, patch, pen.y, font->CapHeight() * size, _effects.gradient, GetColor());
        }
    }
}

}  // namespace plexo::engine
