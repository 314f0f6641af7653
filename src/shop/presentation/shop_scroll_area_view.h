#pragma once

#include "engine/core/clock.h"
#include "engine/ui/scroll_view.h"
#include "shop/shop_configuration.h"
#include "shop/shop_signals.h"

namespace plexo::shop {

class ShopListView;

/// The list of offers, free tickets and packs: it scrolls to a section, and knows which one the player has dragged to.
class ShopScrollAreaView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fits the list to the sections that are on show, and scrolls to the current one again.
    void InitView();
    ShopPositionPreset PositionPreset() const { return _positionPreset; }
    void ScrollTo(ShopPositionPreset preset);

private:
    struct AutoScroll {
        float from;
        double startTime;
    };

    void Start() override;
    void Update() override;
    bool HasOffers() const;
    /// Normalised: 1 is the top.
    float PositionOf(ShopPositionPreset preset) const;

    Inject<ShopConfiguration> _configuration;
    Inject<Clock> _clock;
    Handle<ScrollView> _scroll;
    Handle<ShopListView> _offers;
    Handle<ShopListView> _credits;
    Handle<Node> _bonus;

    ShopPositionPreset _positionPreset = ShopPositionPreset::Offers;
    std::optional<AutoScroll> _autoScroll;
};

struct ScrollAreaReadySignal : Signal<Handle<ShopScrollAreaView>> {};

}  // namespace plexo::shop
