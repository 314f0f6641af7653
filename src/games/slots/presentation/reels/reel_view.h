// A reel is a column of slots, the first of them hidden above the window. At rest the window shows the others; after a
// spin the reel stands one symbol lower, and the window shows all but the last.
#pragma once

#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "games/slots/presentation/reel_pocos.h"
#include "games/slots/presentation/slots_configuration.h"
#include "managers/sound/sound.h"

namespace plexo::engine {
class Animator;
class Image;
class SortingGroup;
}  // namespace plexo::engine

namespace plexo::games::slots {

/// The picture in a slot, and its win animation. Each title has its own template.
class ReelSymbolAnimatorView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    /// Added to the template's drawing order, so that a symbol rises above the lines and then above its neighbours.
    enum class Order { Initial = 0, OnReelStop = 20, Animated = 40 };

    void Describe(Fields& fields) override;

    void SetSymbol(const SymbolData& symbol);
    void Animate();
    void SetDefaultAnimationToSymbol();
    void SetOrder(Order order);
    bool IsAnimatedSymbol() const { return _symbol.IsAnimated(); }

private:
    void OnLoaded() override;
    void StandStill();

    Handle<Animator> _animator;
    Handle<Image> _image;
    Handle<SortingGroup> _sortingGroup;
    /// Each takes the picture's place during the animation that it is named after.
    std::vector<Handle<Node>> _skeletons;

    SymbolData _symbol;
    int _initialOrder = 0;
};

class ReelSymbolView final : public Component {
public:
    void Init(const std::string& symbolId, GameModes gameMode);
    const std::string& SymbolId() const { return _symbolId; }

    void Show() const { GetNode().SetActive(true); }
    void HideIfNotAnimated() const;
    bool GetIsAnimatedSymbol() const { return _picture && _picture->IsAnimatedSymbol(); }
    void Animate() const;
    void SetDefaultAnimationToSymbol() const;
    void SetOrder(ReelSymbolAnimatorView::Order order) const;
    void PlaySymbolSound(GameModes gameMode) const;

private:
    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SymbolsConfiguration> _symbols;
    Inject<SlotsAudioConfiguration> _audio;
    Inject<ISoundManagerForViews> _sounds;
    FromSceneAssetBundles<ReelSymbolAnimatorView> _pictures;

    /// Made by the first Init.
    Handle<ReelSymbolAnimatorView> _picture;
    std::string _symbolId;
};

class ReelView : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("symbols", _slots); }

    /// Fills the slots from the top; those left over keep their symbols.
    void Init(const Symbols& symbols, GameModes gameMode) const;
    ReelSymbolView& GetReelSymbol(Int slot) const { return *_slots.at(slot); }
    Int SlotCount() const { return static_cast<Int>(_slots.size()); }

    void MoveReelOrderInLayerToFrontIgnoreFirst() const { MoveToFront(1, SlotCount()); }
    void MoveReelOrderInLayerToFrontIgnoreLast() const { MoveToFront(0, SlotCount() - 1); }
    void MoveReelOrderInLayerToInitialOrder() const;
    void ResetSymbols() const;

private:
    void MoveToFront(Int begin, Int end) const;

    Inject<SlotsGeneralGameConfiguration> _configuration;
    std::vector<Handle<ReelSymbolView>> _slots;
};

/// From the left.
using ReelViews = std::vector<Handle<ReelView>>;

}  // namespace plexo::games::slots
