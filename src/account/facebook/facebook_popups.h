#pragma once

#include "account/facebook/facebook_model.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_signals.h"

namespace plexo::account {

/// The error variant of the connect popup, which a flow queues when it leaves the player unconnected. Hold it as a
/// member.
class ConnectOffer {
public:
    void Queue(DynamicObjectType type) const;

private:
    Inject<IFacebookModel> _model;
    Inject<InsertPopupAction> _insertPopup;
    Inject<app::PopUpConfiguration> _popUps;
};

}  // namespace plexo::account
