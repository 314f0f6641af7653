/*
 * Draws a power-up from nodes already in the template, by switching on the ones that match and
 * switching off the rest. Show(item) has the configuration turn the server's words into indexes,
 * while the other overload takes them ready made; both end in Draw. Draw reports a bad index by
 * throwing PresentationLayerException, which Show logs before calling Clear, so a failure leaves
 * no half-drawn item. The configuration's lookups must be built before an item is shown.
 */
#include "rewards/powerups/power_up_item_view.h"

#include <charconv>

#include "engine/text/text.h"
#include "foundation/exceptions.h"

namespace plexo::rewards {
namespace {

void ShowOnly(const std::vector<Handle<Node>>& nodes, std::optional<std::size_t> shown) {
    // An empty optional equals no index, so passing nullopt hides every node.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == shown);
}

/// The place that the configuration gives, which the template must have.
std::size_t PlaceIn(const std::vector<Handle<Node>>& nodes, Int index, std::string_view what) {
    if (index < 0 || index >= std::ssize(nodes))
        throw PresentationLayerException(fmt::format("{} index {} is out of the view's {}", what, index, nodes.size()));
    return static_cast<std::size_t>(index);
}

/// The rarity's place among a scope's texts: the rarity counts from 1, and one that is no number is none.
std::optional<std::size_t> TextPlace(const std::string& rarity, std::size_t count) {
    int value = 0;
    const auto [end, error] = std::from_chars(rarity.data(), rarity.data() + rarity.size(), value);
    // The whole string must be a number: "2a" stops early and is refused, as is a value too large
    // for int. With three texts, "2" gives place 1 and "4" gives none.
    if (error != std::errc{} || end != rarity.data() + rarity.size() || value < 1) return std::nullopt;
    const auto place = static_cast<std::size_t>(value - 1);
    return place < count ? std::optional(place) : std::nullopt;
}

}  // namespace

PLEXO_COMPONENT(PowerUpItemTypeView);
PLEXO_COMPONENT(PowerUpItemView);

void PowerUpItemTypeView::ActivateRarityImage(Int index) {
    // Checked before any picture is switched, so a throw leaves the pictures as they were.
    if (index < 0 || index >= std::ssize(_rarities))
        throw PresentationLayerException(
            "Rarity index cant be >= than rarities.Length, check PowerUpsConfiguration scriptable object");
    ShowOnly(_rarities, static_cast<std::size_t>(index));
}

void PowerUpItemView::Describe(Fields& fields) {
    fields.Required("types", _types);
    fields.Required("levels", _levels);
    fields.Optional("scopes", _scopes);
    fields.Optional("levelText", _levelText);
    fields.Optional("title", _title);
    fields.Optional("description", _description);
}

void PowerUpItemView::Show(const PowerUpItemData& item) {
    try {
        // Present belongs inside the try as well, since it throws for a type or rarity that the
        // configuration does not list.
        Draw(_configuration->Present(item));
    } catch (const PresentationLayerException& unknown) {
        Log::Error("{}", unknown.what());
        Clear();
    }
}

void PowerUpItemView::Show(const PowerUpItemPresentationPoco& poco) {
    try {
        Draw(poco);
    } catch (const PresentationLayerException& unknown) {
        Log::Error("{}", unknown.what());
        Clear();
    }
}

void PowerUpItemView::Draw(const PowerUpItemPresentationPoco& poco) {
    const std::size_t type = static_cast<std::size_t>(poco.indexOfPowerUpTypeToActivate);
    if (poco.indexOfPowerUpTypeToActivate < 0 || type >= _types.size())
        throw PresentationLayerException("There arent any type of powerups items linked");
    // Type and level are both checked before the first node changes. The rarity is checked later,
    // by the type's view, so a bad one throws with the type already switched on; Clear in Show
    // undoes that.
    const std::size_t level = PlaceIn(_levels, poco.indexOfPowerUpLevelToActivate, "The level");
    for (std::size_t i = 0; i < _types.size(); ++i) _types[i]->GetNode().SetActive(i == type);
    _types[type]->ActivateRarityImage(poco.indexOfPowerUpRarityToActivate);
    ShowOnly(_levels, level);
    const auto show = [this](const Handle<Text>& text, const std::string& tag) {
        // A template may lack any of these texts, hence the null test. An empty tag blanks the
        // text without a lookup, so nothing remains from the item shown before.
        if (text) text->SetText(tag.empty() ? "" : _texts->GetText(tag));
    };
    show(_levelText, poco.textTagOfPowerUpLevelToActivate);
    // A template with none of the three needs no scope, so an unlisted scope is not even noticed
    // there.
    if (_scopes.empty() && !_title && !_description) return;

    // What is said of it is its scope's, and a scope that is not listed leaves it unsaid.
    const PowerUpPopupConfiguration* popup = nullptr;
    try {
        popup = &_configuration->GetPowerUpPopupConfiguration(poco.item.scope);
    } catch (const PresentationLayerException& unknown) {
        Log::Error("{}", unknown.what());
        ShowOnly(_scopes, std::nullopt);
        show(_title, "");
        show(_description, "");
        return;
    }
    // The popup is a reference into the configuration's own vector, so subtracting its start gives
    // its place: the third popup gives 2 and shows _scopes[2]. This holds while the getter returns
    // the element itself and not a copy, and the template must list its scopes in the order of
    // popups.
    ShowOnly(_scopes, static_cast<std::size_t>(popup - _configuration->popups.data()));
    const PowerUpPopupContentTextConfiguration& texts = popup->powerUpPopupContentTextConfiguration;
    const auto textOf = [&](const std::vector<TextId>& tags) {
        const auto at = TextPlace(poco.item.rarity, tags.size());
        // A missing text costs the item that text alone; its picture and its scope stay shown.
        // Titles and descriptions are counted separately, so one may be found without the other.
        if (!at) Log::Error("The power-ups of scope {} have no texts for rarity {}", poco.item.scope, poco.item.rarity);
        return at ? std::string(tags[*at]) : std::string();
    };
    show(_title, textOf(texts.titleMultilanguageTag));
    show(_description, textOf(texts.descriptionMultilanguageTag));
}

// Hides types, levels and scopes and blanks the texts. The rarity pictures keep their state, which
// the next Draw sets for the type it shows.
void PowerUpItemView::Clear() {
    for (const auto& type : _types) type->GetNode().SetActive(false);
    for (const auto* nodes : {&_levels, &_scopes}) ShowOnly(*nodes, std::nullopt);
    for (const Handle<Text>& text : {_levelText, _title, _description}) {
        if (text) text->SetText("");
    }
}

}  // namespace plexo::rewards
