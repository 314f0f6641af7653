#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"

namespace plexo::games::videobingo {

/// A numbered ball of any size. Content animates its arrival with a clip that starts when it is activated.
class BallView : public Component {
public:
    void Describe(Fields& fields) override;

    /// A number outside every configured range keeps the previous colours.
    void SetBall(Int number);
    virtual void ShowBall(bool status) { GetNode().SetActive(status); }
    bool HasBallSprite() const { return _ballRenderer->GetSprite() != nullptr; }

protected:
    /// By BallColor.
    virtual const std::vector<Asset<Sprite>>& GetBallSprites() const = 0;

    Inject<VideoBingoBallsConfiguration> _balls;
    Handle<Image> _ballRenderer;
    Handle<Text> _ballNumber;
};

class SmallBallView final : public BallView {
    const std::vector<Asset<Sprite>>& GetBallSprites() const override { return _balls->smallBallSprites; }
};

}  // namespace plexo::games::videobingo
