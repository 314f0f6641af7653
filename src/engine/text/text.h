#pragma once

#include "engine/graphics/graphic.h"
#include "engine/text/text_layout.h"

namespace plexo::engine {

struct TextOutline {
    float width = 0;
    Color color{0, 0, 0, 1};

    void Describe(Fields& fields);
};

struct TextShadow {
    Vec2 offset{0, -3};
    Color color{0, 0, 0, 0.5f};

    void Describe(Fields& fields);
};

/// How letters are dressed. A view can read one as a field of its own, to swap a label's look.
struct TextEffects {
    TextOutline outline;
    std::optional<TextShadow> shadow;
    /// From the top of the capitals down to the baseline, evenly spaced. It multiplies the colour.
    std::vector<Color> gradient;

    void Describe(Fields& fields);
};

/// UTF-8 lettering, in the world or on a canvas. It is set inside its node's rectangle or, when the node has no size,
/// aligned on the node's position. Its sizes are design pixels in both places.
class Text final : public Graphic {
public:
    Text();
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// The text as it reads, without its tags.
    std::string PlainText() const;
    void SetText(std::string text);
    /// Shows a text as it is, whatever tags it holds, and from then on: for what players have written.
    void SetPlainText(std::string text);

    void SetFont(Asset<Font> font);
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    float FontSize() const { return _format.size; }
    void SetFontSize(float size);
    const TextEffects& Effects() const { return _effects; }
    void SetEffects(TextEffects effects) { _effects = std::move(effects); }

    const TextLayout& Layout() const;
    /// The block of letters, in the node's own space and in the world.
    Rect LocalTextBounds() const;
    Rect TextBounds() const { return GetNode().ToWorld().Apply(LocalTextBounds()); }
    /// A line of no width before the character at a byte offset, or after the last, in the node's own space.
    Rect CaretRect(std::size_t offset) const;

    Rect LocalBounds() const override;
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const override;
    void Draw(Painter& painter) const override;

private:
    /// A result, with the box it was worked out for.
    template <class T>
    using Cached = std::optional<std::pair<Vec2, T>>;

    const Asset<Font>& GetFont() const;
    void Invalidate();
    // As Layout and LocalTextBounds, with the size of a design pixel already known.
    const TextLayout& LayoutAt(float pixelSize) const;
    Rect TextBoundsAt(float pixelSize) const;

    Inject<AssetLibrary> _assets;
    std::string _text;
    TextFormat _format;
    TextEffects _effects;
    mutable Asset<Font> _font;
    mutable Cached<TextLayout> _layout;
    mutable Cached<Vec2> _naturalSize;
    mutable Cached<Vec2> _wrappedSize;
};

}  // namespace plexo::engine
