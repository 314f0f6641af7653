// The rows of a dynamic list, and the slots in them.
#pragma once

#include <any>

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scroll/scroller_cell_view.h"

namespace plexo::managers {

/// One item of a list.
struct CellInitializationData {
    /// Empty for an item with no picture to load.
    std::string imageName;
    /// Its kind.
    int prefabId = 0;
    AssetBundleTypes assetBundleType = AssetBundleTypes::WithQuallityVariant;
    /// Whose packages hold the picture; None for the scene's.
    ModuleType moduleType = ModuleType::None;
    std::any poco;
    /// Its picture was looked for and is in no package: it was reported once, and the slot shows its default.
    bool pictureMissing = false;

    /// Null unless the payload is exactly a T.
    template <class T>
    T* GetPoco() {
        return std::any_cast<T>(&poco);
    }
    std::string ToString() const;
};

/// A list and the slot that shows an item share it, so a change to its payload outlasts scrolling.
using CellItem = std::shared_ptr<CellInitializationData>;

/// One slot of a row. A feature derives from it to show its items.
class DynamicScrollRowCell : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null past the list's last item; the slot is shown all the same, and decides how it looks then.
    const CellItem& GetData() const { return _item; }
    void SetData(CellItem item);
    void SetLoadingState(bool loading);
    void SetImage(Asset<Sprite> sprite);
    /// The picture that the slot's template gives its image, in place of one that cannot be had.
    void ShowDefaultImage();

    Event<Handle<DynamicScrollRowCell>> OnCellClickedHandler;

protected:
    /// In a reused row this runs just before the row is activated again.
    virtual void OnDataSetted() = 0;
    /// Before the tap is reported, and only while somebody listens.
    virtual void ButtonWasClicked() {}

    // Each may be absent.
    Handle<Node> _loading;
    Handle<Image> _image;
    Handle<Button> _button;

private:
    void OnLoaded() final;

    CellItem _item;
    Asset<Sprite> _defaultSprite;
};

/// A row of slots that show consecutive items.
class DynamicScrollCell : public ScrollerCellView {
public:
    void Describe(Fields& fields) override;

    const std::vector<Handle<DynamicScrollRowCell>>& RowCellViews() const { return _rowCellViews; }
    /// The index of the row's first item.
    int StartingIndex() const { return _startingIndex; }
    void SetData(std::span<const CellItem> items, int startingIndex);
    void LoadImage();
    void ClearCellRowImages();

    Event<Handle<DynamicScrollRowCell>> OnCellClickedHandler;

private:
    void OnLoaded() final;
    Routine LoadRemoteImage(Handle<DynamicScrollRowCell> slot, CellItem item);

    Inject<IAssetBundleManager> _assetBundleManager;
    Inject<ICoroutineManager> _coroutineManager;
    std::vector<Handle<DynamicScrollRowCell>> _rowCellViews;
    int _startingIndex = 0;
};

}  // namespace plexo::managers
