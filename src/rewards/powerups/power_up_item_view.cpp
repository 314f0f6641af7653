#include "rewards/powerups/power_up_item_view.h"

#include "engine/text/text.h"

namespace plexo::rewards {
namespace {

void ShowOnly(const std::vector<Handle<Node>>& nodes, std::optional<std::size_t> shown) {
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == shown);
}

}  // namespace

PLEXO_COMPONENT(PowerUpItemView);

void PowerUpItemView::Describe(Fields& fields) {
    fields.Required("types", _types);
    fields.Required("levels", _levels);
    fields.Optional("scopes", _scopes);
    fields.Optional("levelText", _levelText);
    fields.Optional("title", _title);
    fields.Optional("description", _description);
}

void PowerUpItemView::Show(const PowerUpItemData& item) {
    if (const auto known = _configuration->Present(item)) return Show(*known);
    for (const auto* nodes : {&_types, &_levels, &_scopes}) ShowOnly(*nodes, std::nullopt);
    for (const Handle<Text>& text : {_levelText, _title, _description}) {
        if (text) text->SetText("");
    }
}

void PowerUpItemView::Show(const PowerUpItemPresentationPoco& poco) {
    ShowOnly(_types, poco.typeIndex);
    ShowOnly(_levels, poco.levelIndex);
    ShowOnly(_scopes, poco.scopeIndex);
    const auto show = [this](const Handle<Text>& text, const std::string& tag) {
        if (text) text->SetText(tag.empty() ? "" : _texts->GetText(tag));
    };
    show(_levelText, poco.levelTextTag);
    show(_title, poco.titleTag);
    show(_description, poco.descriptionTag);
}

}  // namespace plexo::rewards
