// The markers of cells that are one ball from a prize. They come and go with every ball, so they are pooled.
#pragma once

#include "engine/text/text.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/view_values.h"

namespace plexo::games::videobingo {

/// Shows the cell's number over what it would win. A bonus that also pays alternates its name and the amount.
class NearView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override;
    void SetValues(Int number, Long amount, bool isBonus);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
    void ShowAmount() const;
    Routine Blink();

    Inject<ZurParser> _zur;
    Inject<VideoBingoGeneralConfiguration> _general;
    Handle<Text> _numberText;
    Handle<Text> _amountText;
    Long _amount = 0;
    bool _isBonus = false;
    RoutineHandle _blink;
};

class NearViewsPoolManager final : public Object, public IInitializable {
public:
    void Initialize() override;

    /// A marker of the cell's level of nearness, under the parent.
    Handle<NearView> Spawn(Node& parent, const CellViewValue& cell);
    void Despawn(const Handle<NearView>& marker);

private:
    /// Only grows. Its inactive markers are the free ones.
    struct NearPool {
        AssetBundleSceneInfo look;
        std::vector<Handle<NearView>> markers;
    };

    void Fill(NearPool& pool, const AssetBundleSceneInfo& look, int size);
    Handle<NearView> CreateNear(NearPool& pool);
    Handle<NearView> TakeFree(NearPool& pool);

    FromSceneAssetBundles<NearView> _factory;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<ContextRoot> _root;
    Handle<Node> _holder;
    NearPool _low;
    NearPool _medium;
    NearPool _high;
};

}  // namespace plexo::games::videobingo
