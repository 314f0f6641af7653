/*
 * Turns a frame's staged graphics into lists of vertices and batches, and gives them to SDL at the
 * end. For each graphic, PaintPasses calls Begin to set the transform, tint and clip, then its
 * Draw, which calls back into UseSprite, UseGlyph and Fill. A change of texture or clip flushes
 * the batch so far, which keeps the order of drawing. When a sprite still has to be prepared, the
 * rest of that painting only collects, and Paint runs PaintPasses again from the start.
 */
#include "engine/graphics/painter.h"

#include <cmath>

#include "engine/core/loop.h"
#include "engine/graphics/graphic.h"

namespace plexo::engine {
namespace {

Uint8 ToByte(float channel) {
    return channel > 0 ? static_cast<Uint8>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
}

}  // namespace

void Painter::Paint(std::span<const StagePass> passes, Vec2 screenSize, Loop& loop) {
    _sprites.ReleaseUnused();
    _sprites.Decoder().Sweep();
    _glyphs.Trim();
    _screenSize = screenSize;

    // A clear wipes out the passes before it.
    while (std::ranges::any_of(passes.subspan(1), [](const StagePass& pass) { return pass.clearColor.has_value(); })) {
        // With clears on passes 0 and 2 of four, this leaves 2 and 3, so only the front pass can
        // still have a clear colour. There must be at least one pass.
        passes = passes.subspan(1);
    }
    _mayGather = true;
    PaintPasses(passes, loop);
    if (std::exchange(_gathering, false)) {
        // The second painting may not start gathering, so it puts down its vertices and there is
        // never a third.
        _mayGather = false;
        PaintPasses(passes, loop);
    }
    // Shapes without a texture blend by the renderer's own mode, so it has to match the
    // premultiplied colours of the vertices.
    Check(SDL_SetRenderDrawBlendMode(&_renderer, PremultipliedBlending()));
    Clear(passes.front().clearColor.value_or(Color{0, 0, 0, 1}));
    Submit();
}

void Painter::PaintPasses(std::span<const StagePass> passes, Loop& loop) {
    _texture = nullptr;
    _clip = {};
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _firstVertex = _firstIndex = 0;
    _drawn = 0;

    for (const StagePass& pass : passes) {
        for (const StagedGraphic& staged : pass.graphics) {
            if (staged.alpha <= 0 || staged.graphic->Alpha() <= 0 || staged.clip.IsEmpty()) continue;
            Begin(staged);
            if (_scale <= 0 || !std::isfinite(_scale)) continue;
            // Counted after the skips, which come out alike in both paintings, so an index means
            // the same graphic in each.
            const std::size_t index = _drawn++;
            const bool gathering = _gathering;
            // Each fault is told once: the second pass does not tell again what the first told.
            const bool tells = _mayGather ? !gathering : index >= _told;
            bool threw = false;
            try {
                staged.graphic->Draw(*this);
            } catch (...) {
                threw = true;
                if (tells) loop.ReportCurrentException();
            }
            // If graphic 5 starts the gathering and throws, its fault has been told already and
            // _told is 6; otherwise it is 5, so that a fault in its full drawing is still told.
            if (_gathering && !gathering) _told = threw ? _drawn : index;
        }
    }
    Flush();
    _current = nullptr;
}

void Painter::Clear(Color color) {
    SDL_SetRenderDrawColor(&_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(&_renderer);
}

void Painter::Begin(const StagedGraphic& staged) {
    _current = &staged;
    // Flips y: on a screen 1080 high, 100 from the bottom becomes 980 from the top.
    _toTarget = Transform{{1, 0}, {0, -1}, {0, _screenSize.y}} * staged.toScreen;
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    _scale = std::sqrt(std::max(squared(_toTarget.xAxis), squared(_toTarget.yAxis)));
    _tint = staged.tint;
    _tint.a *= staged.alpha;
    _additive = false;

    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not the width: 10.4 to 20.6 gives 10 to 21, so clips that share an edge
    // still meet.
    const int left = nearest(staged.clip.min.x);
    const int top = nearest(_screenSize.y - staged.clip.max.y);
    UseClip({left, top, nearest(staged.clip.max.x) - left, nearest(_screenSize.y - staged.clip.min.y) - top});
}

bool Painter::IsVisible(const Rect& place) const {
    return !place.IsEmpty() && !_current->toScreen.Apply(place).Intersection(_current->clip).IsEmpty();
}

bool Painter::UseSprite(const Asset<Sprite>& sprite, float width, bool grey) {
    grey = grey || _current->grey;
    // Comes before the return below, so that a painting that is already gathering finds further
    // sprites to prepare.
    if (sprite && _mayGather && !grey && _sprites.Prepare(sprite)) _gathering = true;
    if (_gathering) return false;
    SDL_Texture* const texture = sprite ? _sprites.Find(sprite, width * _scale, grey) : nullptr;
    UseTexture(texture);
    return texture || !sprite;
}

Patch Painter::UseGlyph(const Asset<Font>& font, std::uint32_t index, Vec2 pen, float size, float outline) {
    const GlyphAtlas::Glyph& glyph = _glyphs.Find(font, index, size * _scale, outline / size);
    if (!glyph.texture) return {};
    UseTexture(glyph.texture);
    return {{pen + glyph.place.min * size, pen + glyph.place.max * size}, glyph.uv};
}

void Painter::Fill(const Patch& patch, Color bottom, Color top) {
    if (patch.place.IsEmpty()) return;
    const SDL_Color low = Premultiplied(bottom);
    AddQuad(patch, _toTarget, low, top == bottom ? low : Premultiplied(top));
}

void Painter::Fill(const Patch& patch, const Transform& transform, Color color) {
    const SDL_Color premultiplied = Premultiplied(color);
    AddQuad(patch, _toTarget * transform, premultiplied, premultiplied);
}

void Painter::Fill(const Patch& patch, std::span<const Vec2> corners, Color color) {
    for (const Vec2 corner : corners) AddVertex(_toTarget.Apply(corner), Premultiplied(color), patch.UvAt(corner));
    CloseFan(corners.size());
}

void Painter::UseTexture(SDL_Texture* texture) {
    if (texture == _texture) return;
    Flush();
    _texture = texture;
}

void Painter::UseClip(const SDL_Rect& clip) {
    if (SDL_RectEquals(&clip, &_clip)) return;
    Flush();
    _clip = clip;
}

SDL_Color Painter::Premultiplied(Color color) const {
    color = color * _tint;
    if (_current->grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float alpha = Clamp01(color.a);
    // Premultiplied blending keeps 1 - alpha of what lies beneath, so an alpha of 0 adds: white at
    // half alpha is 128, 128, 128, 128, or 128, 128, 128, 0 when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(_additive ? 0 : alpha)};
}

void Painter::AddQuad(const Patch& patch, const Transform& toTarget, SDL_Color bottom, SDL_Color top) {
    const auto& [place, uv] = patch;
    AddVertex(toTarget.Apply(place.min), bottom, uv.min);
    AddVertex(toTarget.Apply(Vec2{place.max.x, place.min.y}), bottom, {uv.max.x, uv.min.y});
    AddVertex(toTarget.Apply(place.max), top, uv.max);
    AddVertex(toTarget.Apply(Vec2{place.min.x, place.max.y}), top, {uv.min.x, uv.max.y});
    CloseFan(4);
}

void Painter::AddVertex(Vec2 position, SDL_Color color, Vec2 uv) {
    // Letters do not pass through UseSprite's refusal, so their fills still arrive here while
    // gathering.
    if (_gathering) return;
    // SDL refuses a whole batch for one coordinate that rounding has pushed off its texture.
    _vertices.push_back({{position.x, position.y}, color, {Clamp01(uv.x), Clamp01(uv.y)}});
}

void Painter::CloseFan(std::size_t corners) {
    if (_gathering) return;
    const int end = static_cast<int>(_vertices.size() - _firstVertex);
    const int first = end - static_cast<int>(corners);
    // Corners 8 to 11 of a batch become 8, 9, 10 and 8, 10, 11, which covers the shape only if it
    // is convex and its corners go round in order.
    for (int corner = first + 2; corner < end; ++corner) {
        for (const int index : {first, corner - 1, corner}) _indices.push_back(index);
    }
}

void Painter::Flush() {
    if (_indices.size() > _firstIndex && !SDL_RectEmpty(&_clip)) {
        _batches.push_back({_texture, _clip, _firstVertex, _vertices.size() - _firstVertex, _firstIndex,
                            _indices.size() - _firstIndex});
    } else {
        _vertices.resize(_firstVertex);
        _indices.resize(_firstIndex);
    }
    _firstVertex = _vertices.size();
    _firstIndex = _indices.size();
}

void Painter::Submit() {
    _glyphs.Upload();
    // Empty at first, so the first batch sets its clip whatever the last frame left on the
    // renderer.
    std::optional<SDL_Rect> clip;
    for (const Batch& batch : _batches) {
        if (!clip || !SDL_RectEquals(&*clip, &batch.clip)) {
            clip = batch.clip;
            SDL_RenderSetClipRect(&_renderer, &*clip);
        }
        SDL_RenderGeometry(&_renderer, batch.texture, &_vertices[batch.firstVertex],
                           static_cast<int>(batch.vertexCount), &_indices[batch.firstIndex],
                           static_cast<int>(batch.indexCount));
    }
}

}  // namespace plexo::engine
