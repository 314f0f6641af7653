#pragma once

#include "push/data/message_broker_service.h"
#include "server/rest/rest_interactor.h"

namespace plexo::push {

class GetMessageBrokerConfigurationInteractor final
    : public RestInteractor<RestRequestVo, MessageBrokerConnectionConfigurationVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Answers with the known types that have messages waiting, in the server's order.
class GetPendingMessagesInteractor final : public RestInteractor<RestRequestVo, std::vector<MessageBrokerType>> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Answers with the waiting messages of one type, less any that are broken.
class GetPendingMessageDataInteractor final
    : public RestInteractor<RestRequestVo, std::vector<MessageBrokerResponseVo>> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// A change of scene does not abort an acknowledgement, which may have been fired just before it; a new login does.
class DoMessageBrokerAckInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override {
        Send<NothingRestResponseDto>(request, ToNothingVo, {.isAbortable = false});
    }
};

}  // namespace plexo::push
