#pragma once

#include "engine/content/assets.h"
#include "engine/graphics/bitmap.h"

namespace plexo::engine {

/// A typeface. Its measures are fractions of the font size, so a layout is the same at every scale.
class Font {
public:
    static constexpr std::string_view kKind = "font";
    static constexpr std::string_view kDefaultName = "Bold";

    struct Glyph {
        std::uint32_t index = 0;
        float advance = 0;
    };

    /// White, with alpha premultiplied. `left` and `top` lead from the pen to its top left corner, y up.
    struct GlyphPicture {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    explicit Font(AssetEntry entry);
    ~Font();

    float Ascent() const;
    /// Below the baseline, as a positive number.
    float Descent() const;
    float CapHeight() const;
    /// The font's mark for a missing character when it has no other.
    Glyph Find(char32_t character) const;
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    /// Drawn at a font size in pixels, and grown all round by `outline` pixels.
    GlyphPicture Rasterize(std::uint32_t glyph, float size, float outline) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace plexo::engine
