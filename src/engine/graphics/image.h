#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace plexo::engine {

/// How a picture takes a rectangle of another shape.
enum class ImageFit {
    Stretch,  ///< In nine slices when the sprite has a border.
    Contain,  ///< All of it, keeping its shape.
    Cover,    ///< Keeping its shape, cut to the rectangle.
};

/// Where a partly filled image starts. The last two sweep round from the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, or with none a rectangle of plain colour, in the world or on a canvas.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    void SetFit(ImageFit fit) { _fit = fit; }
    void SetFill(ImageFill fill) { _fill = fill; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetAdditive(bool additive) { _additive = additive; }
    /// Gives the node the sprite's size.
    void SetNativeSize() { GetNode().SetSize(PreferredSize()); }

    Rect LocalBounds() const override;
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const override;
    void Draw(Painter& painter) const override;

private:
    /// LocalBounds, with the size of a design pixel already known.
    Rect BoundsAt(float pixelSize) const;

    Asset<Sprite> _sprite;
    ImageFit _fit = ImageFit::Stretch;
    ImageFill _fill = ImageFill::Left;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _grey = false;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
};

}  // namespace plexo::engine
