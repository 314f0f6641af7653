#pragma once

#include "platform/amqp/amqp_connection.h"

namespace plexo::platform {

class RabbitWorker;

/// Real connections, each with a thread of its own. Its end lets the links that it made and that are up say goodbye,
/// for a moment at most, and cuts the rest at once, so it goes after whatever holds them.
class RabbitFactory final : public IAmqpFactory {
public:
    RabbitFactory() = default;
    RabbitFactory(const RabbitFactory&) = delete;
    RabbitFactory& operator=(const RabbitFactory&) = delete;
    ~RabbitFactory() override;

    std::unique_ptr<IAmqpConnection> Create(AmqpSettings settings) override;

private:
    std::vector<std::weak_ptr<RabbitWorker>> _made;
};

}  // namespace plexo::platform
