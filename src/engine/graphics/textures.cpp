#include "engine/graphics/textures.h"

namespace plexo::engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 12;

SdlOwner<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height) {
    SdlOwner<SDL_Texture> texture(
        Checked(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height)));
    Check(SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()));
    Check(SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear));
    return texture;
}

void UploadBitmap(const Bitmap& bitmap, SDL_Texture& texture, SDL_Point at = {}) {
    const SDL_Rect area{at.x, at.y, bitmap.width, bitmap.height};
    Check(SDL_UpdateTexture(&texture, &area, bitmap.pixels.data(), PitchOf(bitmap)));
}

/// Letters are rasterised at sizes half an octave apart. All but the largest are then drawn at 50 to 70 per cent,
/// which keeps them sharp and even wherever they fall between pixels, and steady while they grow.
int SizeStep(float screenSize) {
    constexpr float kLarge = 128;
    const float step = std::ceil(2 * std::log2(std::clamp(screenSize, 4.0f, 360.0f)));
    return static_cast<int>(step) + (screenSize <= kLarge ? 1 : 0);
}

/// Linear filtering starts to skip pixels below half size, where the next copy takes over.
std::size_t LevelFor(int width, std::size_t levelCount, float screenWidth) {
    std::size_t level = 0;
    while (level + 1 < levelCount && screenWidth <= static_cast<float>(width >> (level + 1))) ++level;
    return level;
}

}  // namespace

SDL_Texture* SpriteTextures::Find(const Asset<Sprite>& sprite, float screenWidth, bool grey) {
    Entry& entry = _entries[{sprite.get(), grey}];
    if (entry.sprite.expired()) {
        entry = {sprite};
        Load(entry, *sprite, grey, screenWidth);
    }
    if (entry.levels.empty()) return nullptr;

    const std::size_t level = LevelFor(entry.width, entry.levelCount, screenWidth);
    // Seldom: a picture first drawn large and now small is decoded again for its copies.
    if (level >= entry.levels.size()) Upload(entry, TextureLevels(*sprite, grey), 1, entry.levelCount);
    return entry.levels[level].get();
}

void SpriteTextures::Load(Entry& entry, const Sprite& sprite, bool grey, float screenWidth) {
    std::optional<std::vector<Bitmap>> prepared = grey ? std::nullopt : _decoder.Take(sprite);
    const std::vector<Bitmap> levels = prepared ? std::move(*prepared) : TextureLevels(sprite, grey);
    entry.width = levels.front().width;
    entry.levelCount = levels.size();
    // Most pictures are never drawn at half their size or less, and so never need the third again of their memory
    // that the smaller copies take.
    Upload(entry, levels, 0, LevelFor(entry.width, entry.levelCount, screenWidth) > 0 ? levels.size() : 1);
}

void SpriteTextures::Upload(Entry& entry, const std::vector<Bitmap>& levels, std::size_t from, std::size_t to) {
    for (std::size_t level = from; level < to; ++level) {
        const Bitmap& bitmap = levels.at(level);
        UploadBitmap(bitmap, *entry.levels.emplace_back(MakeTexture(_renderer, bitmap.width, bitmap.height)));
    }
}

bool SpriteTextures::Prepare(const Asset<Sprite>& sprite) {
    const auto found = _entries.find({sprite.get(), false});
    return (found == _entries.end() || found->second.sprite.expired()) && _decoder.Prepare(sprite);
}

void SpriteTextures::ReleaseUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.sprite.expired(); });
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Asset<Font>& font, std::uint32_t index, float screenSize,
                                          float outline) {
    const auto fontNumber = static_cast<std::uint64_t>(std::ranges::find(_fonts, font) - _fonts.begin());
    if (fontNumber == _fonts.size()) _fonts.push_back(font);
    // A label asks at one size for all its letters.
    if (screenSize != _lastSize.screen) {
        const int step = SizeStep(screenSize);
        _lastSize = {screenSize, step, std::exp2(static_cast<float>(step) / 2)};
    }
    const int step = _lastSize.step;
    const float size = _lastSize.size;
    const auto outlineQuarters = static_cast<std::uint64_t>(std::clamp(outline * size * 4 + 0.5f, 0.0f, 255.0f));

    const std::uint64_t key = fontNumber << 48 | static_cast<std::uint64_t>(step) << 40 | outlineQuarters << 32 | index;
    const auto [place, isNew] = _glyphs.try_emplace(key);
    if (isNew) place->second = Add(font->Rasterize(index, size, static_cast<float>(outlineQuarters) / 4), size);
    return place->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(Font::GlyphPicture picture, float size) {
    const Bitmap& bitmap = picture.bitmap;
    if (bitmap.pixels.empty() || bitmap.width > kPageSide || bitmap.height > kPageSide) return {};
    if (_next.x + bitmap.width > kPageSide) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _next.y + bitmap.height > kPageSide) {
        // A new texture holds whatever the driver left there. It is cleared a band at a time, which takes a sixteenth
        // of the page's memory.
        SDL_Texture& page = *_pages.emplace_back(MakeTexture(_renderer, kPageSide, kPageSide));
        const Bitmap band(kPageSide, kPageSide / 16);
        for (int y = 0; y < kPageSide; y += band.height) UploadBitmap(band, page, {0, y});
        _next = {};
        _rowHeight = 0;
    }

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Glyph glyph{
        _pages.back().get(),
        {point(picture.left, picture.top - bitmap.height) / size,
         point(picture.left + bitmap.width, picture.top) / size},
        {point(_next.x, _next.y + bitmap.height) / kPageSide, point(_next.x + bitmap.width, _next.y) / kPageSide}};
    const SDL_Point at = std::exchange(_next, {_next.x + bitmap.width, _next.y});
    _rowHeight = std::max(_rowHeight, bitmap.height);
    _pending.push_back({_pages.back().get(), at, std::move(picture.bitmap)});
    return glyph;
}

void GlyphAtlas::Upload() {
    // Taken out first: a page that refuses a letter throws once, not at every frame.
    for (const auto& [page, at, bitmap] : std::exchange(_pending, {})) UploadBitmap(bitmap, *page, at);
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= kMostPages) return;
    _glyphs.clear();
    _pending.clear();
    _pages.clear();
    _fonts.clear();
}

}  // namespace plexo::engine
