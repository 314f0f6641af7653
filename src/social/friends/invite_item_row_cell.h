#pragma once

#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "managers/scroll/dynamic_scroll_cell.h"
#include "social/friends_zone_signals.h"
#include "social/gift_zone_signals.h"
#include "userzone/avatar_pictures.h"

namespace plexo::social {

/// A list's item that shows the user's picture in that size.
CellInitializationData UserItem(const userzone::PictureSet& pictures, const PlexoUserPoco& user, std::any payload);

/// A user with a check box, laid out by the fragment Friends/TickRow. Its payload is a TickableUser.
class InviteItemRowCell : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override;

protected:
    /// The tick has changed.
    virtual void SetWindowButton(bool ticked) { ticked ? _enableInvite->Fire() : _disableInvite->Fire(); }

private:
    void Awake() override;
    void OnDataSetted() override;
    void OnTicked(bool ticked);

    Inject<EnableInviteButtonAction> _enableInvite;
    Inject<DisableInviteButtonAction> _disableInvite;
    Inject<EnableSelectAllToggleAction> _enableSelectAll;
    Inject<SelectAllGiftZoneNotification> _selectAll;
    Handle<Text> _nick;
    Handle<Image> _background;
    Handle<Toggle> _checkBox;
    TickableUser _user;
};

}  // namespace plexo::social
