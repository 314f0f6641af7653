/*
 * Keeps a picture as its encoded bytes beside its size, and turns it into pixels only on request.
 * A sprite comes either from a content entry, whose fields give size, border and pivot, or from a
 * picture at run time, whose pixel size becomes its size. Decode keeps no result, so each call
 * pays for the decoding again.
 */
#include "engine/graphics/sprite.h"

#include "engine/content/fields.h"
#include "engine/graphics/bitmap.h"

namespace plexo::engine {
namespace {

struct SpriteData {
    Vec2 size;
    std::array<float, 4> border{};
    std::optional<Vec2> pivot;

    void Describe(Fields& fields) {
        fields.Required("size", size);
        fields.Optional("border", border);
        fields.Optional("pivot", pivot);
        if (size.x <= 0 || size.y <= 0) fields.Fail("a sprite needs a size");
    }
};

Vec2 SizeOf(const Bitmap& bitmap) {
    return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

}  // namespace

Sprite::Sprite(AssetEntry entry) : _name(entry.name), _bytes(std::move(entry.bytes)) {
    SpriteData data;
    ReadEntry(entry, data);
    _size = data.size;
    // The content gives the four numbers in the order left, top, right, bottom.
    _border = {data.border[0], data.border[1], data.border[2], data.border[3]};
    _pivot = data.pivot;
}

Sprite::Sprite(std::string name, std::string bytes, Vec2 size)
    : _name(std::move(name)), _bytes(std::move(bytes)), _size(size) {}

Asset<Sprite> Sprite::FromBytes(std::string bytes, std::string name) {
    // Decoded once here, because the caller has to know now whether the download is any good.
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    // Only the size of the decoded picture is kept; its pixels go when this returns.
    return bitmap ? FromDecoded(std::move(bytes), *bitmap, std::move(name)) : nullptr;
}

Asset<Sprite> Sprite::FromDecoded(std::string bytes, const Bitmap& bitmap, std::string name) {
    return std::make_shared<const Sprite>(std::move(name), std::move(bytes), SizeOf(bitmap));
}

Asset<Sprite> Sprite::FromBitmap(const Bitmap& bitmap, std::string name) {
    return std::make_shared<const Sprite>(std::move(name), bitmap.EncodePng(), SizeOf(bitmap));
}

Bitmap Sprite::Decode() const {
    std::optional<Bitmap> bitmap = Bitmap::Decode(_bytes);
    if (!bitmap) throw ContentError("The picture of the sprite '" + _name + "' is damaged");
    return std::move(*bitmap);
}

std::string Sprite::EncodePng() const {
    // Encoded anew from the pixels, so a JPEG also comes out as PNG.
    return Decode().EncodePng();
}

}  // namespace plexo::engine
