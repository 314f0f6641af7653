#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace plexo::engine {
namespace {

/// Fonts disagree about their own lines. Here all are this high, with the capitals in the middle, so that a label is
/// centred on its button whatever its font.
constexpr float kLineHeight = 1.2f;

Pixel White(std::uint8_t coverage) {
    return {coverage, coverage, coverage, coverage};
}

/// Grows a shape by stamping a disc on each pixel of its edge, which unlike stroking the curves never leaves a hole.
/// The bitmap has room for that all round.
Bitmap Grown(const Bitmap& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) disc.push_back(static_cast<int>(255 * (radius - std::hypot(dx, dy))));
    }

    Bitmap grown = shape;
    for (int y = reach + 1; y < shape.height - reach - 1; ++y) {
        for (int x = reach + 1; x < shape.width - reach - 1; ++x) {
            const int coverage = shape.At(x, y).a;
            if (coverage == 0) continue;
            const int around =
                shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a;
            if ((coverage & around) == 255) continue;

            auto depth = disc.begin();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (Pixel& pixel : std::span(&grown.At(x - reach, y + dy), 2 * reach + 1)) {
                    const int stamped = std::min(*depth++ + coverage, 255);
                    if (stamped > pixel.a) pixel = White(static_cast<std::uint8_t>(stamped));
                }
            }
        }
    }
    return grown;
}

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    float ToEm(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    /// FreeType reads from these for as long as the face is open.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float capHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// By the pair of glyphs, the left one in the high half.
    std::unordered_map<std::uint64_t, float> kerning;
};

Font::Font(AssetEntry entry) : _face(std::make_unique<Face>()) {
    _face->bytes = std::move(entry.bytes);
    const bool opened = FT_Init_FreeType(&_face->library) == 0 &&
                        FT_New_Memory_Face(_face->library, reinterpret_cast<const FT_Byte*>(_face->bytes.data()),
                                           std::ssize(_face->bytes), 0, &_face->face) == 0;
    if (!opened || !FT_IS_SCALABLE(_face->face)) {
        throw ContentError(entry.file + ": the font '" + entry.name + "' is damaged");
    }
    if (FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE) == 0) {
        _face->capHeight = _face->ToEm(_face->face->glyph->metrics.horiBearingY);
    }
}

Font::~Font() = default;

float Font::Ascent() const {
    return (kLineHeight + CapHeight()) / 2;
}

float Font::Descent() const {
    return (kLineHeight - CapHeight()) / 2;
}

float Font::CapHeight() const {
    return _face->capHeight;
}

Font::Glyph Font::Find(char32_t character) const {
    const auto [place, isNew] = _face->glyphs.try_emplace(character);
    Glyph& glyph = place->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face->face, character);
        const bool loaded = FT_Load_Glyph(_face->face, glyph.index, FT_LOAD_NO_SCALE) == 0;
        if (loaded) glyph.advance = _face->ToEm(_face->face->glyph->metrics.horiAdvance);
    }
    return glyph;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    const auto [place, isNew] = _face->kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        FT_Vector kerning{};
        FT_Get_Kerning(_face->face, left, right, FT_KERNING_UNSCALED, &kerning);
        place->second = _face->ToEm(kerning.x);
    }
    return place->second;
}

Font::GlyphPicture Font::Rasterize(std::uint32_t glyph, float size, float outline) const {
    const FT_Face face = _face->face;
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, std::lround(size * 64), 0, 0};
    if (FT_Request_Size(face, &request) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.rows);
    if (width == 0 || height == 0) return {};

    // A clear margin lets the edges fade out, and keeps neighbours in an atlas apart.
    const int margin = static_cast<int>(std::ceil(outline)) + 2;
    Bitmap bitmap(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x + margin, y + margin) = White(source.buffer[y * source.pitch + x]);
    }
    if (outline > 0) bitmap = Grown(bitmap, outline);
    return {std::move(bitmap), face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin};
}

}  // namespace plexo::engine
