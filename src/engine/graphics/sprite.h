#pragma once

#include "engine/content/assets.h"
#include "engine/core/math.h"

namespace plexo::engine {

struct Bitmap;

/// A picture. It is kept encoded, and only decoded when it is first drawn.
class Sprite {
public:
    static constexpr std::string_view kKind = "sprite";

    /// The edges that keep their size when the picture is stretched, in design pixels.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;
    };

    explicit Sprite(AssetEntry entry);
    Sprite(std::string name, std::string bytes, Vec2 size);

    /// From a downloaded PNG or JPEG, a design pixel to the pixel. Null when the bytes are no such picture.
    static Asset<Sprite> FromBytes(std::string bytes, std::string name = {});
    /// The same, from bytes already decoded into `bitmap`.
    static Asset<Sprite> FromDecoded(std::string bytes, const Bitmap& bitmap, std::string name = {});
    static Asset<Sprite> FromBitmap(const Bitmap& bitmap, std::string name = {});

    const std::string& Name() const { return _name; }
    /// In design pixels, whatever the quality it was packed in.
    Vec2 Size() const { return _size; }
    const Border& GetBorder() const { return _border; }
    const std::optional<Vec2>& Pivot() const { return _pivot; }

    /// Both throw ContentError for a damaged picture.
    Bitmap Decode() const;
    std::string EncodePng() const;

private:
    std::string _name;
    std::string _bytes;
    Vec2 _size;
    Border _border;
    std::optional<Vec2> _pivot;
};

}  // namespace plexo::engine
