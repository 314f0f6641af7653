/*
 * Words the text of a Dropped notice from two byte counts.
 */
#include "platform/amqp/amqp_connection.h"

#include <fmt/format.h>

namespace plexo::platform {

std::string TooLongMessageText(std::uint64_t bodyBytes, std::uint64_t mostBodyBytes) {
    // With the default settings the second number is 262144.
    return fmt::format("The message is {} bytes long, more than the {} that are taken", bodyBytes, mostBodyBytes);
}

}  // namespace plexo::platform
