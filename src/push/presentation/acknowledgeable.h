#pragma once

#include "engine/ui/button.h"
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

/// A button with an unread mark beside it. Each view says which notifications show and hide the mark, and what a
/// press does.
class AcknowledgeableButton : public Acknowledgeable {
public:
    void Describe(Fields& fields) override {
        Acknowledgeable::Describe(fields);
        fields.Required("button", _button);
        fields.Required("exclamation", _exclamation);
    }

protected:
    void OnMessageReceived() override { _exclamation->SetActive(true); }
    void OnAckReceived() override { _exclamation->SetActive(false); }

    Handle<Button> _button;

private:
    Handle<Node> _exclamation;
};

}  // namespace plexo::push
