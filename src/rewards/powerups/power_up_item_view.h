#pragma once

#include "app/texts/text_manager.h"
#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::engine {
class Text;
}

namespace plexo::rewards {

/// The pictures of one type of power-up, one for each of its rarities.
class PowerUpItemTypeView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("rarities", _rarities); }

    /// Throws PresentationLayerException for a place that it has no picture at.
    void ActivateRarityImage(Int index);

private:
    std::vector<Handle<Node>> _rarities;
};

/// A power-up's picture on the medal of its level, and any of its texts that the template names. See the fragment
/// PowerUps/Item.
class PowerUpItemView : public Component {
public:
    void Describe(Fields& fields) override;

    /// One that the configuration does not know is logged and left undrawn.
    void Show(const PowerUpItemData& item);
    void Show(const PowerUpItemPresentationPoco& poco);
    void Show(const PowerUpResponseVo& powerUp) { Show(_configuration->ItemOf(powerUp)); }
    /// Shows none.
    void Clear();

private:
    void Draw(const PowerUpItemPresentationPoco& poco);

    Inject<PowerUpsConfiguration> _configuration;
    Inject<ITextManager> _texts;
    std::vector<Handle<PowerUpItemTypeView>> _types;
    std::vector<Handle<Node>> _levels;
    /// One for each scope, or none.
    std::vector<Handle<Node>> _scopes;
    Handle<Text> _levelText;
    Handle<Text> _title;
    Handle<Text> _description;
};

}  // namespace plexo::rewards
