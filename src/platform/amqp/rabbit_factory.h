#pragma once

#include "platform/amqp/amqp_connection.h"

namespace plexo::platform {

/// Real connections, each with a thread of its own.
class RabbitFactory final : public IAmqpFactory {
public:
    std::unique_ptr<IAmqpConnection> Create(AmqpSettings settings) override;
};

}  // namespace plexo::platform
