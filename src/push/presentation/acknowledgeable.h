#pragma once

#include "push/push_signals.h"

namespace plexo::push {

/// The base of a view that shows an unread mark for one type of message.
class Acknowledgeable : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("messageType", _messageType); }

protected:
    void SendAck() { _sendAck->Fire(FastToString(_messageType)); }
    /// Shows the mark, and hides it.
    virtual void OnMessageReceived() = 0;
    virtual void OnAckReceived() = 0;

private:
    Inject<SendAckAction> _sendAck;
    MessageBrokerType _messageType = MessageBrokerType::None;
};

}  // namespace plexo::push
