/*
 * Sends the push requests and maps their answers to what the callers use. Each Interact hands Send
 * the request together with a mapper. The list of types is derived from the mapped messages, so
 * both kinds of answer drop broken envelopes in the same way.
 */
#include "push/domain/push_interactors.h"

#include "server/rest/mapping.h"

namespace plexo::push {
namespace {

/// Both answers are a list of objects with a "type".
struct PendingMessagesResponseDto {
    std::optional<std::vector<Json>> notifications;

    void Describe(JsonFields& fields) { fields("notifications", notifications); }
};

std::vector<MessageBrokerResponseVo> ToMessages(const PendingMessagesResponseDto& dto) {
    std::vector<MessageBrokerResponseVo> messages;
    for (const Json& envelope : Required(dto.notifications)) {
        // The try stands inside the loop: of three envelopes with a broken second one, the first
        // and third still come through.
        try {
            messages.push_back(MessageBrokerResponseVo::Map(envelope));
        } catch (const JsonError& error) {
            Log::Error("A missed message was dropped: {}", error.what());
        }
    }
    return messages;
}

// An unknown type text has become None by now and is left out, as no data could be requested for
// it. Order and duplicates are kept.
std::vector<MessageBrokerType> ToTypes(const PendingMessagesResponseDto& dto) {
    std::vector<MessageBrokerType> types;
    for (const MessageBrokerResponseVo& entry : ToMessages(dto)) {
        if (entry.type != MessageBrokerType::None) types.push_back(entry.type);
    }
    return types;
}

// Without a host or a queue name there is nothing to connect or subscribe to, so such an answer
// throws. The other fields are passed on as they came.
MessageBrokerConnectionConfigurationVo ToConfiguration(const MessageBrokerConnectionConfigurationVo& answer) {
    if (answer.host.empty() || answer.queueName.empty())
        throw MapperException("The answer names no broker or no queue");
    return answer;
}

}  // namespace

void GetMessageBrokerConfigurationInteractor::Interact(const RestRequestVo& request) {
    Send<MessageBrokerConnectionConfigurationVo>(request, ToConfiguration);
}

void GetPendingMessagesInteractor::Interact(const RestRequestVo& request) {
    Send<PendingMessagesResponseDto>(request, ToTypes);
}

void GetPendingMessageDataInteractor::Interact(const RestRequestVo& request) {
    Send<PendingMessagesResponseDto>(request, ToMessages);
}

}  // namespace plexo::push
