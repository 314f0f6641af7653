#pragma once

#include "engine/ui/picker.h"
#include "plexo.h"

namespace plexo::managers {

/// The pages of a game's help: a drag turns whole pages, and one more once it has gone a tenth of a page further.
class HelpsPickerScrollRect final : public Picker {
protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void ScrollToNearOnEndDrag() override;

private:
    float _beginDragX = 0;
};

}  // namespace plexo::managers
