#include "app/ui/positioning.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/image.h"
#include "managers/components/tappable.h"

namespace plexo::managers {

/// On a phone the paytable starts half out of sight, and a tap slides it in and out. Other screens have room for it.
class PaytableBehaviour final : public Tappable {
public:
    void Describe(Fields& fields) override {
        fields.Optional("cards", _cards);
        fields.Optional("aspectRatioW16H9", _wideAspect);
        fields.Optional("aspectRatioW3H2", _w3h2Aspect);
    }

private:
    static constexpr float kSlideSeconds = 1;
    static constexpr float kTabletOffsetY = 8;

    void OnLoaded() override {
        Tappable::OnLoaded();
        _sprite = GetNode().GetComponent<Image>();
        if (!_sprite) throw ContentError("there is no Image beside it");
    }

    void Start() override {
        _shownY = GetNode().Position().y;
        _wasPhone = IsPhone();
        _wasPhone ? Slide(false) : MakeRoom();
        _screen->OnResized.Add(this, &PaytableBehaviour::FollowScreen);
    }

    // A window that turns from one kind of screen to the other ends as that kind starts.
    void FollowScreen() {
        if (std::exchange(_wasPhone, IsPhone()) == _wasPhone) return;
        if (_wasPhone) return Slide(false);
        Slide(true);
        MakeRoom();
    }

    void OnTap() override {
        if (IsPhone()) Slide(!_isShown);
    }

    bool IsPhone() const { return _screen->Aspect() >= _wideAspect || _screen->Aspect() == _w3h2Aspect; }

    // Between two fixed places, so that a tap in mid-slide only turns it round.
    void Slide(bool shown) {
        _isShown = shown;
        const float halfHeight = _sprite->LocalBounds().Size().y * GetNode().Scale().y / 2;
        _slide.Kill();
        _slide = _tweens->MoveY(this, GetNode(), shown ? _shownY : _shownY + halfHeight, kSlideSeconds);
    }

    // What has lost its positioning component already stays where it is.
    void MakeRoom() {
        if (const auto own = GetNode().GetComponent<PositioningNoUi>()) {
            own->SetOffsetYw16H9(kTabletOffsetY);
            own->CalculatePositions();
        }
        for (const Handle<Node>& card : _cards) {
            if (const auto positioning = card->GetComponent<PositioningNoUi>()) positioning->CalculatePositions();
        }
    }

    Inject<Screen> _screen;
    Inject<Tweens> _tweens;
    std::vector<Handle<Node>> _cards;
    float _wideAspect = 1.7f;
    float _w3h2Aspect = 1.5f;
    Handle<Image> _sprite;
    Tween _slide;
    float _shownY = 0;
    bool _isShown = true;
    bool _wasPhone = false;
};
PLEXO_COMPONENT(PaytableBehaviour);

}  // namespace plexo::managers
