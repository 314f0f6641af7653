/*
 * Shows a row of items in reusable slots and loads their pictures from asset bundles.
 * DynamicScrollCell::SetData deals consecutive items out to the slots, and LoadImage starts one
 * routine for each item that names a picture. Rows are reused while those routines wait, so a
 * routine checks that its slot still shows the same item before it touches it. Taps travel from
 * the button through the slot's event to the row's event.
 */
#include "managers/scroll/dynamic_scroll_cell.h"

namespace plexo::managers {

PLEXO_COMPONENT(DynamicScrollCell);

std::string CellInitializationData::ToString() const {
    return fmt::format("ImageName: {}, PrefabId: {}, AssetBundleType: {}, DynamicAssetBundlePackages: {}", imageName,
                       prefabId, EnumName(assetBundleType), EnumName(moduleType));
}

void DynamicScrollRowCell::Describe(Fields& fields) {
    fields.Optional("loading", _loading);
    fields.Optional("image", _image);
    fields.Optional("button", _button);
}

void DynamicScrollRowCell::OnLoaded() {
    // Taken before a loaded picture can replace it; ShowDefaultImage puts this one back.
    if (_image) _defaultSprite = _image->GetSprite();
    if (!_button) return;
    _button->OnClick.Add(this, [this] {
        // With nobody listening the tap has no effect at all: ButtonWasClicked is skipped too.
        if (!OnCellClickedHandler.HasListeners()) return;
        ButtonWasClicked();
        OnCellClickedHandler.Fire(this);
    });
}

void DynamicScrollRowCell::SetData(CellItem item) {
    // Stored first, so that OnDataSetted can read the new item through GetData.
    _item = std::move(item);
    GetNode().SetActive(true);
    OnDataSetted();
}

void DynamicScrollRowCell::SetLoadingState(bool loading) {
    if (_loading) _loading->SetActive(loading);
    // The spinner and the picture take turns, so a reused slot does not show the previous item's
    // picture while its own loads.
    if (_image) _image->GetNode().SetActive(!loading);
}

void DynamicScrollRowCell::SetImage(Asset<Sprite> sprite) {
    if (_image) _image->SetSprite(std::move(sprite));
}

void DynamicScrollRowCell::ShowDefaultImage() {
    SetImage(_defaultSprite);
    SetLoadingState(false);
}

void DynamicScrollCell::Describe(Fields& fields) {
    fields.Optional("slots", _rowCellViews);
}

void DynamicScrollCell::OnLoaded() {
    // Slots named in the description are kept as they are; the search runs only when none were
    // given.
    if (_rowCellViews.empty()) _rowCellViews = GetNode().GetComponentsInChildren<DynamicScrollRowCell>(true);
    for (const Handle<DynamicScrollRowCell>& slot : _rowCellViews) {
        slot->OnCellClickedHandler.Add(this, [this, slot] { OnCellClickedHandler.Fire(slot); });
    }
}

void DynamicScrollCell::SetData(std::span<const CellItem> items, int startingIndex) {
    _startingIndex = startingIndex;
    std::size_t index = startingIndex;
    for (const Handle<DynamicScrollRowCell>& slot : _rowCellViews) {
        // Slots past the end get null. With 7 items, a row of 3 slots starting at 6 receives item
        // 6 and then two nulls, which also clears what the slots held before.
        slot->SetData(index < items.size() ? items[index] : nullptr);
        ++index;
    }
}

void DynamicScrollCell::LoadImage() {
    for (const Handle<DynamicScrollRowCell>& slot : _rowCellViews) {
        const CellItem& item = slot->GetData();
        if (item && !item->imageName.empty()) _coroutineManager->StartCoroutine(this, LoadRemoteImage(slot, item));
    }
}

void DynamicScrollCell::ClearCellRowImages() {
    for (const Handle<DynamicScrollRowCell>& slot : _rowCellViews) slot->SetLoadingState(true);
}

// Both parameters are taken by value: the routine keeps its item alive even if the list is
// replaced while it waits.
Routine DynamicScrollCell::LoadRemoteImage(Handle<DynamicScrollRowCell> slot, CellItem item) {
    // Compares pointers, not contents. A slot that has gone, or that now shows another item with
    // the same image name, counts as no longer showing this one.
    const auto isStillShown = [&] { return slot && slot->GetData() == item; };
    if (!isStillShown()) co_return;
    // Looked for once: it is no nearer each time the row comes back into sight.
    if (item->pictureMissing) {
        slot->ShowDefaultImage();
        co_return;
    }
    slot->SetLoadingState(true);

    const bool inScene = item->moduleType == ModuleType::None;
    std::shared_ptr<AssetRequest<Sprite>> request;
    try {
        request = inScene ? _assetBundleManager->GetAsynAssetFromSceneAssetBundle<Sprite>(item->assetBundleType,
                                                                                          item->imageName)
                          : _assetBundleManager->GetAsynAssetFromCommonAssetBundle<Sprite>(
                                item->assetBundleType, item->moduleType, item->imageName);
    } catch (const std::exception&) {
        Log::Error(
            "Failed to load assetBundle form GetAsynAssetFrom{}AssetBundle in DynamicScrollCell with "
            "CellInitializationData: {}",
            inScene ? "Static" : "Dynamic", item->ToString());
        // The mark sits on the shared item, not on the slot, so it still holds when another row
        // shows the item later.
        item->pictureMissing = true;
        slot->ShowDefaultImage();
        co_return;
    }

    if (request) co_await Wait::For(request);
    // The slot may have been given another item during the wait, and this picture would then
    // overwrite that item's.
    if (!isStillShown()) co_return;
    if (!request || !request->asset) {
        // An id that the server knows and this client has no picture for: a spinner would turn for ever. The row may
        // have come into sight again while it was looked for, and each time looked for it once more.
        if (!std::exchange(item->pictureMissing, true))
            Log::Error("DynamicScrollCell -> {} no encontrado en AB", item->imageName);
        slot->ShowDefaultImage();
        co_return;
    }
    slot->SetImage(request->asset);
    slot->SetLoadingState(false);
}

}  // namespace plexo::managers
