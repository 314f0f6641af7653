#pragma once

#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/ball_view.h"
#include "games/videobingo/table/touch_area.h"

namespace plexo::games::videobingo {

/// A slot of the extra-ball chute. While it is empty, a touch buys the next ball into it.
class ExtraBallView final : public BallView {
public:
    void Describe(Fields& fields) override;

    Int Position() const { return _position; }
    void ShowBall(bool status) override;
    void Reset();
    void SetColliderEnabled(bool state) const { _touch.SetEnabled(state); }
    /// Fades a ball that was revealed and never bought.
    void SetPhantomBall() const { SetAlpha(0.5f); }

private:
    void OnInjected() override;
    const std::vector<Asset<Sprite>>& GetBallSprites() const override { return _balls->extraBallSprites; }
    void SetAlpha(float alpha) const;
    void ExtraPlayRequest();

    Inject<BuyExtraButtonClickedAction> _buy;
    Inject<StartKwikBallInteractionNotification> _kwikBallStarted;
    Inject<StopKwikBallInteractionNotification> _kwikBallStopped;
    Int _position = 0;
    Handle<Node> _background;
    TouchArea _touch;
};

}  // namespace plexo::games::videobingo
