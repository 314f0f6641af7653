/*
 * Declares the model between the router and the views: it keeps the configuration of the last
 * confirmed channel and queues messages over a change of scene. Callers reach it through
 * IMessageBrokerModel, and the scene signals hooked up in Initialize drive the queue.
 */
#pragma once

#include "managers/scenes/scene_signals.h"
#include "push/push_signals.h"

namespace plexo::push {

class MessageBrokerModel final : public Object, public IMessageBrokerModel, public IInitializable {
public:
    const std::optional<MessageBrokerConnectionConfigurationVo>& Configuration() const override {
        return _configuration;
    }
    void SetConfiguration(MessageBrokerConnectionConfigurationVo configuration) override {
        _configuration = std::move(configuration);
    }
    void Fire(const MessageBrokerResponseVo& message) override;
    void Ack(MessageBrokerType type) override;

private:
    void Initialize() override;
    void Resume();
    void FireNotification(const MessageBrokerResponseVo& message);

    // The notification's type is the key by which its signal is found in the container, so the
    // payload must fit that signal's Fire.
    template <class Notification, class... Payload>
    void Notify(const Payload&... payload) {
        _container->Resolve<Notification>().Fire(payload...);
    }
    template <class Any, class VideoBingo, class Slots>
    void NotifyWorld(const MessageBrokerResponseVo& message);

    Inject<Container> _container;
    Inject<StartLoadingSceneNotification> _startLoading;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionEnded;
    std::optional<MessageBrokerConnectionConfigurationVo> _configuration;
    // True from the start of loading until the transition has ended; _pending is added to only in
    // that time.
    bool _paused = false;
    std::vector<MessageBrokerResponseVo> _pending;
};

/// Runs the handling of one message. One whose record is broken is logged and dropped.
void DropIfBroken(const std::function<void()>& handle);

}  // namespace plexo::push
