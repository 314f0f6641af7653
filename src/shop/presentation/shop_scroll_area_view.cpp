/*
 * Moves a scrolling list to one of two sections and works out which one is on show. ScrollTo
 * starts a timed scroll that Update carries forward each frame; while none runs, Update derives
 * the section from the list's position instead. Start announces the view, which is how the
 * navigation bars get hold of it.
 */
#include "shop/presentation/shop_scroll_area_view.h"

#include <cmath>

#include "shop/presentation/product_views.h"

namespace plexo::shop {

using enum ShopPositionPreset;

void ShopScrollAreaView::Describe(Fields& fields) {
    fields.Required("scroll", _scroll);
    fields.Required("offers", _offers);
    fields.Required("credits", _credits);
    fields.Required("bonus", _bonus);
}

void ShopScrollAreaView::Start() {
    GetContainer().Resolve<ScrollAreaReadySignal>().Fire(this);
}

void ShopScrollAreaView::InitView() {
    Node& content = *_scroll->Content();
    // Hidden offers count as zero items, so the sections must be switched on or off before
    // InitView is called.
    const std::size_t offers = HasOffers() ? _offers->GetActiveItems() : 0;
    content.SetSizeDelta({content.SizeDelta().x, _configuration->ScrollHeight(offers, _bonus->IsActiveSelf())});
    ScrollTo(_positionPreset);
}

void ShopScrollAreaView::ScrollTo(ShopPositionPreset preset) {
    _positionPreset = preset;
    _scroll->StopMovement();
    // Dragging is off until Update ends the scroll, so the player cannot pull against it.
    _scroll->SetEnabled(false);
    _autoScroll = AutoScroll{_scroll->NormalizedPosition(), _clock->UnscaledTime()};
}

void ShopScrollAreaView::Update() {
    if (!_autoScroll) {
        // Whole percents absorb tiny offsets. With offers, Credits lies at 0: position 0.005 gives
        // 0 and stays Credits, 0.5 gives 50 and means Offers. Without them Credits lies at 1, and
        // the cap at 1 keeps the result Credits even when the list is pulled past its top.
        const auto percent = [](float position) { return std::floor(100 * std::min(position, 1.0f)); };
        _positionPreset = percent(_scroll->NormalizedPosition()) > percent(PositionOf(Credits)) ? Offers : Credits;
        return;
    }
    // autoScrollSpeed divides the elapsed time, so it is a duration: with 2, one unit after the
    // start gives 0.5, half way.
    const float progress =
        static_cast<float>(_clock->UnscaledTime() - _autoScroll->startTime) / _configuration->autoScrollSpeed;
    _scroll->SetNormalizedPosition(std::lerp(_autoScroll->from, PositionOf(_positionPreset), std::min(progress, 1.0f)));
    if (progress <= 1) return;
    _autoScroll.reset();
    _scroll->SetEnabled(true);
    (_positionPreset == Offers && HasOffers() ? _offers : _credits)->Shine();
}

bool ShopScrollAreaView::HasOffers() const {
    return _offers->GetNode().IsActiveSelf();
}

float ShopScrollAreaView::PositionOf(ShopPositionPreset preset) const {
    return preset == Credits && HasOffers() ? 0 : 1;
}

PLEXO_COMPONENT(ShopScrollAreaView);

}  // namespace plexo::shop
