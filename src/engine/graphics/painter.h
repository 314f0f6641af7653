// For graphics' sources alone: it brings in SDL.
#pragma once

#include <span>

#include "engine/graphics/stage.h"
#include "engine/graphics/textures.h"

namespace plexo::engine {

/// The value at `t`, from 0 to 1, among evenly spaced stops; `none` when there are none.
template <class T>
T SampleStops(const std::vector<T>& stops, float t, T none) {
    if (stops.empty()) return none;
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

/// A rectangle in a graphic's own space with a part of a texture on it. `uv.min` belongs to `place.min`.
struct Patch {
    Rect place;
    Rect uv{{0, 1}, {1, 0}};

    Vec2 UvAt(Vec2 point) const {
        const Vec2 offset = point - place.min;
        return uv.min + uv.Size() * Vec2{offset.x / place.Size().x, offset.y / place.Size().y};
    }
    /// The part of it inside a rectangle, which may be empty.
    Patch Cut(const Rect& to) const {
        const Rect part = place.Intersection(to);
        return part.IsEmpty() ? Patch{part} : Patch{part, {UvAt(part.min), UvAt(part.max)}};
    }
};

/// Turns graphics into triangles, and hands them over in as few batches as their order allows. The whole frame is
/// gathered before any of it is handed over, so that letters first met halfway through are on their texture before
/// the driver is given anything that reads it: writing into a texture that it has been given would stall it until
/// the frame so far had been drawn.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : _renderer(renderer), _sprites(renderer), _glyphs(renderer) {}

    /// A graphic that throws is reported to the loop and left out.
    void Paint(std::span<const StagePass> passes, Vec2 screenSize, Loop& loop);
    SpriteTextures& Sprites() { return _sprites; }

    // The rest is for the graphic being drawn, in its node's space. Its tint and its groups' alpha are applied here.

    /// What Graphic::PixelSize gives, without the search.
    float PixelSize() const { return _current->canvas ? 1 : 1 / kPixelsPerUnit; }
    /// Screen pixels to one of the node's units.
    float Scale() const { return _scale; }
    bool IsVisible(const Rect& place) const;

    /// `width` is how wide the whole sprite will be drawn. Null is plain colour. False when it cannot be drawn.
    bool UseSprite(const Asset<Sprite>& sprite, float width, bool grey = false);
    /// The letter with its pen at a point; its place is empty when it leaves no mark.
    Patch UseGlyph(const Asset<Font>& font, std::uint32_t glyph, Vec2 pen, float size, float outline);
    void SetAdditive(bool additive) { _additive = additive; }

    void Fill(const Patch& patch, Color color) { Fill(patch, color, color); }
    void Fill(const Patch& patch, Color bottom, Color top);
    /// The patch, moved by a transform of its own.
    void Fill(const Patch& patch, const Transform& transform, Color color);
    /// A convex part of the patch.
    void Fill(const Patch& patch, std::span<const Vec2> corners, Color color);

private:
    /// Triangles of one texture within one clip, as a part of the frame's lists.
    struct Batch {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    void PaintPasses(std::span<const StagePass> passes, Loop& loop);
    void Begin(const StagedGraphic& staged);
    void Clear(Color color);
    void UseTexture(SDL_Texture* texture);
    void UseClip(const SDL_Rect& clip);
    SDL_Color Premultiplied(Color color) const;
    void AddQuad(const Patch& patch, const Transform& toTarget, SDL_Color bottom, SDL_Color top);
    void AddVertex(Vec2 position, SDL_Color color, Vec2 uv);
    /// Makes triangles of the vertices added last.
    void CloseFan(std::size_t corners);
    /// Ends the batch being gathered.
    void Flush();
    /// Hands the frame's batches over, with its letters uploaded first.
    void Submit();

    SDL_Renderer& _renderer;
    SpriteTextures _sprites;
    GlyphAtlas _glyphs;
    Vec2 _screenSize;

    const StagedGraphic* _current = nullptr;
    /// To the renderer's pixels, whose y is down.
    Transform _toTarget;
    float _scale = 1;
    Color _tint;
    bool _additive = false;

    /// A frame that meets pictures without textures only looks for more of them, and is painted again once all
    /// are decoded together.
    bool _mayGather = false;
    bool _gathering = false;
    std::size_t _drawn = 0;
    /// The graphics whose faults the first pass has told, from the first on.
    std::size_t _told = 0;

    SDL_Texture* _texture = nullptr;
    SDL_Rect _clip{};
    /// Where the batch being gathered starts in the lists.
    std::size_t _firstVertex = 0;
    std::size_t _firstIndex = 0;
    /// The frame's; indices count from their batch's first vertex. Kept from frame to frame, so as not to allocate.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace plexo::engine
