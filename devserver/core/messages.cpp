#include "devserver/core/messages.h"

#include <algorithm>

namespace plexo::devserver {

std::size_t Delivery::BytesDue(std::size_t bodySize, double seconds) const {
    const std::size_t all = BytesInAll(bodySize);
    if (bytesPerSecond <= 0) return all;
    return static_cast<std::size_t>(std::clamp(bytesPerSecond * seconds, 0.0, static_cast<double>(all)));
}

std::size_t Delivery::BytesInAll(std::size_t bodySize) const {
    if (ending == Ending::Whole || bodySize == 0) return bodySize;
    // The last byte is always held back, or the client would see a whole answer.
    return std::min(breakAfter.value_or(0), bodySize - 1);
}

}  // namespace plexo::devserver
