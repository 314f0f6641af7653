#pragma once

#include "push/data/message_broker_service.h"
#include "push/push_signals.h"

namespace plexo::push {

/// The router: every message passes here on its way to a feature or to the model.
class MessageBrokerController final : public Object, public IInitializable {
public:
    void RouteMissed(MessageBrokerResponseVo message);

private:
    void Initialize() override;
    void RouteLive(const MessageBrokerResponseVo& message);
    /// False for a type that it has no way for.
    bool Route(const MessageBrokerResponseVo& message);
    void OpenNewLoginPopup(const NewLoginMessageBrokerInfo& login);

    template <class Action, class... Payload>
    void Fire(const Payload&... payload) {
        _container->Resolve<Action>().Fire(payload...);
    }

    Inject<Container> _container;
    Inject<MessageBrokerService> _service;
    Inject<IMessageBrokerModel> _model;
};

}  // namespace plexo::push
