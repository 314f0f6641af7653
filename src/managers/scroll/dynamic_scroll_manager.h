#pragma once

#include "foundation/view_factory.h"
#include "managers/scroll/dynamic_scroll_cell.h"
#include "managers/scroll/scroller.h"

namespace plexo::managers {

/// The scroller whose cells are rows made from templates in packages.
class DynamicScroll final : public Scroller {
private:
    Handle<ScrollerCellView> InstantiateCell(const ConfigDynamicAB& config, Node& parent) override;

    FromSceneAssetBundles<DynamicScrollCell> _sceneRows;
    FromCommonAssetBundles<DynamicScrollCell> _moduleRows;
};

/// How the rows of one kind of item are formed.
struct DynamicScrollPrefabData {
    int prefabId = 0;
    /// A row's length along the scroll axis.
    float cellSize = 0;
    int numberOfCellsPerRow = 1;

    void Describe(Fields& fields);
};

/// A list of plain items, several to a row. A row takes as many items as the kind of its first one says.
class DynamicScrollManager : public Component, public IScrollerDelegate {
public:
    /// The row template of each kind.
    using Templates = std::map<int, ConfigDynamicAB>;
    using Items = std::vector<CellInitializationData>;

    struct RowPlace {
        int row = 0;
        int cellIndexInGroup = 0;

        bool operator==(const RowPlace&) const = default;
    };

    void Describe(Fields& fields) override;

    /// Shows the items, opened on one of them.
    void Configure(Templates templates, Items items, int jumpToDataIndex = 0);
    /// For a list with the single kind 0.
    void Configure(const ConfigDynamicAB& rowTemplate, Items items, int jumpToDataIndex = 0);
    /// Replaces the items and goes back to the start.
    void LoadData(Items items);
    /// Goes to the item's row at once; unless forced, only when that row is out of sight.
    virtual void JumpToIndexData(int indexData, bool forceJump);

    const std::vector<CellItem>& GetItems() const { return _items; }
    RowPlace GetRowIndex(int targetCell) const;
    /// The view of the row that holds an item; empty while that is out of sight.
    Handle<DynamicScrollCell> FindRowOf(int indexData) const;
    DynamicScroll& GetScroller() const { return *_scroller; }

    Event<Handle<DynamicScrollRowCell>> OnCellClickedHandler;

protected:
    /// A derived list that overrides it calls this one too.
    void OnEnable() override;
    virtual void OnDataLoaded() {}
    /// Null for an unknown kind. A new size counts from the scroller's next reload.
    DynamicScrollPrefabData* FindPrefabData(int prefabId);

    int GetNumberOfCells() const override { return static_cast<int>(_rows.size()); }
    float GetCellViewSize(int dataIndex) const override;
    Handle<ScrollerCellView> GetCellView(Scroller& scroller, int dataIndex) override;

private:
    struct Row {
        int firstItem;
        const DynamicScrollPrefabData* kind;
    };

    void OnLoaded() final;
    void OnRowVisibilityChanged(const Handle<ScrollerCellView>& view);
    void OnCellClicked(const Handle<DynamicScrollRowCell>& slot) { OnCellClickedHandler.Fire(slot); }

    Handle<DynamicScroll> _scroller;
    std::vector<DynamicScrollPrefabData> _prefabData;
    Templates _templates;
    std::vector<CellItem> _items;
    std::vector<Row> _rows;
    bool _refreshOnEnable = false;
};

}  // namespace plexo::managers
