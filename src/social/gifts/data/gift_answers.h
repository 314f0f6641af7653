#pragma once

#include "engine/core/clock.h"
#include "foundation/culture.h"
#include "platform/json/json.h"
#include "social/gifts/domain/gifts.h"

namespace plexo::social {

/// Reads the server's answers about gifts as they arrive, and throws at anything wrong. A member of its user.
class GiftAnswers final {
public:
    GiftZonePoco ReadSlots(const Json& answer) const;
    RedeemedSelectedGiftResponseVo ReadRedeemed(const Json& answer) const;
    /// None where the answer does not list the gifts that were opened.
    std::optional<OpenAllGiftsResponseVo> ReadOpenedAll(const Json& answer) const;

private:
    Inject<Clock> _clock;
    Inject<Culture> _culture;
};

/// One opened gift, {"type", "content"}: its contents in the order in which they are shown.
GiftContents ParseGiftContent(const Json& gift);
/// A list of those, summed up.
AccumulatedGiftContentsViewValue ParseGiftsArray(const Json::Array& gifts);

}  // namespace plexo::social
