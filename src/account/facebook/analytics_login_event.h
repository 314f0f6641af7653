#pragma once

#include "account/facebook/facebook_model.h"
#include "marketing/marketing_signals.h"

namespace plexo::account {

/// Where a login's two answers meet: its event is sent once, when both the profile and the lobby have arrived.
class AnalyticsLoginEventModel final : public Object {
public:
    void Begin() {
        _profile.reset();
        _hasLoaded = false;
    }
    void SetProfile(marketing::FacebookLoginEvent profile) {
        _profile = std::move(profile);
        SendIfComplete();
    }
    void SetLoaded() {
        _hasLoaded = true;
        SendIfComplete();
    }

private:
    void SendIfComplete() {
        if (!_profile || !_hasLoaded) return;
        marketing::FacebookLoginEvent event = *_profile;
        event.hasMailingConsent = _facebook->GDPRInfo().commercialMailingPolicy == GDPRInfoPoco::StateType::Accepted;
        Begin();
        _send->Fire(event);
    }

    Inject<IFacebookModel> _facebook;
    Inject<marketing::SendFacebookLoginEventAction> _send;
    std::optional<marketing::FacebookLoginEvent> _profile;
    bool _hasLoaded = false;
};

}  // namespace plexo::account
