#pragma once

#include "engine/core/clock.h"
#include "marketing/event_sinks.h"
#include "marketing/marketing_signals.h"
#include "marketing/session_data_manager.h"
#include "platform/text/date_time.h"
#include "server/device/device_info.h"
#include "server/session/user_model.h"
#include "server/storage/local_storage.h"
#include "userzone/user_detail_model.h"

namespace plexo::marketing {

/// The base of the use cases. Each subclass handles one family of actions, listed in its Initialize with On.
class BaseSendEventUseCase : public Object, public IInitializable {
protected:
    using Parameter = EventParametersNames;

    /// Whatever goes wrong costs only the event: the feature that fired the action goes on.
    template <class Action, class Handler>
    void On(Handler handler) {
        _container->Resolve<Action>().Add(this, [handler](const auto&... payload) {
            try {
                handler(payload...);
            } catch (const std::exception& error) {
                Log::Error("{} was dropped: {}", TypeName<Action>(), error.what());
            }
        });
    }

    // Each adds the common parameters, with that service's next sequence number.
    void Send(EventsTokens token, const EventParameters& own = {},
              std::optional<AttributionEvent::Revenue> revenue = {});
    void Send(EventsNames name, const EventParameters& own = {});
    /// To the attribution service first.
    void SendBoth(EventsTokens token, EventsNames name, const EventParameters& own = {});

    static Json Flag(bool set) { return set ? 1 : 0; }
    bool IsUserIdKnown() const { return _userDetail->UserId() != IUserModel::kValueNotInitialized; }
    bool CreditsInitialized() const { return _user->Credits() != IUserModel::kValueNotInitialized; }
    DateTime LocalTime() const;

    Inject<MarketingConfiguration> _configuration;
    Inject<SessionDataManager> _session;
    Inject<DataEventSender> _dataEventSender;
    Inject<SendUserData> _sendUserData;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<IDeviceInfoData> _device;
    Inject<IUserModel> _user;
    Inject<userzone::IUserDetailModel> _userDetail;

private:
    EventParameters WithCommonParameters(Int sequenceNumber, const EventParameters& own) const;

    Inject<Container> _container;
    Inject<Clock> _clock;
    MarketingEventSender _marketingEventSender;
};

void BindPlayUseCases(Container& container);
void BindProfileUseCases(Container& container);
void BindPurchaseUseCases(Container& container);
void BindFeatureUseCases(Container& container);
void BindFunnels(Container& container);

}  // namespace plexo::marketing
