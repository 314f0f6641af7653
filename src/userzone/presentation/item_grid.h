#pragma once

#include "managers/scroll/dynamic_scroll_manager.h"
#include "userzone/avatar_pictures.h"
#include "userzone/user_zone_items.h"

namespace plexo::userzone {

/// A grid of avatars, skins or frames, at most one of them selected.
///
/// It may list only some of its kind, so items go by their `itemIndex`, never by place. One that is not listed is
/// ignored.
class UserZoneDynamicScrollManager final : public DynamicScrollManager {
public:
    /// In rows made from the template that `row` names.
    void Show(UserZoneItems items, const PictureSet& pictures, const ConfigDynamicAB& row, Int indexToJump);
    void SetSelectedItem(Int itemIndex);
    void DisableCurrentSelected();
    /// At once, and only when its row is out of sight.
    void JumpToItem(Int itemIndex);
    /// Glides until the item's row is the second of three in sight.
    void ScrollAround(Int itemIndex);
    /// Its tile celebrates when it is next selected in sight.
    void RefreshValuesForJustUnlocked(Int itemIndex);

    Event<UserZoneItem> OnItemClicked;

private:
    void OnInjected() override;
    Int PlaceOf(Int itemIndex) const;
    void RefreshTiles() const;

    UserZoneItems _listed;
    /// It need not be listed any more.
    UserZoneItem _selected;
};

}  // namespace plexo::userzone
