/*
 * Turns the distance of a drag into a number of help pages and scrolls there from the selected
 * page.
 */
#include "managers/components/helps_picker_scroll_rect.h"

namespace plexo::managers {

PLEXO_COMPONENT(HelpsPickerScrollRect);

void HelpsPickerScrollRect::OnBeginDrag(const PointerEvent& event) {
    _beginDragX = Content()->Position().x;
    Picker::OnBeginDrag(event);
}

// With pages 1000 wide, a drag of 1150 leaves a remainder of 150, over the tenth, and turns two
// pages; 1080 turns one, and -1150 turns two back.
void HelpsPickerScrollRect::ScrollToNearOnEndDrag() {
    const std::vector<Handle<Node>> pages = Items();
    const float pageSize = pages.empty() ? 0 : pages.front()->Size().x;
    // Also keeps the divisions below from a zero width.
    if (pageSize <= 0) return;

    const float displacement = _beginDragX - Content()->Position().x;
    const float remainder = std::fmod(displacement, pageSize);
    float turned = std::trunc(displacement / pageSize);
    if (std::abs(remainder) > pageSize / 10) turned += std::copysign(1.0f, remainder);
    Log::Info("pagesdisplacement: {}/ displacement:{}/ modDisplacement {}", turned, displacement, remainder);

    const auto lastPage = static_cast<float>(pages.size() - 1);
    ScrollTo(static_cast<int>(std::clamp(static_cast<float>(SelectedIndex()) + turned, 0.0f, lastPage)), false);
}

}  // namespace plexo::managers
