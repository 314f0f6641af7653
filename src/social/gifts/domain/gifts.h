// The slots of the gift zone, and what gifts hold.
#pragma once

#include <map>

#include "server/session/balance.h"

namespace plexo::social {

namespace GiftEnums {
/// `all` stands for the popup that opens every gift, and `none` for a slot without one.
enum class GiftType { common, plus, all, none };
enum class ContentType { powerUp, creditsMultiplier, tickets, pinora, credits, skin, collectable, avatar, frame };
}  // namespace GiftEnums

struct GiftSlotPoco {
    /// A moment of Clock::RealTime.
    Long unlockTimeMillis = 0;
    std::string giftId;
    GiftEnums::GiftType type = GiftEnums::GiftType::none;
    std::string senderNick;
    std::string senderCurrentAvatar;
    std::string senderCurrentSkin;
};

struct GiftZonePoco {
    std::vector<GiftSlotPoco> gifts;
    /// Those that wait, also in locked slots.
    Int giftCount = 0;
    Int maxNumberOfGifts = 0;
    std::string unlockAllProductId;
    /// In dollars, as the player's culture writes the number.
    std::string unlockAllProductPrice;
};

struct ContentPoco {
    GiftEnums::ContentType contentType = GiftEnums::ContentType::credits;
    /// The credits, tickets, plays or multiplier; of any other kind, how many.
    Long amount = 1;
    /// Of an avatar, a skin, a frame or a collectable.
    std::string id;
    /// The avatar itself, or the one that wears the skin. Its name is known once the user zone's data has come.
    std::string avatarId;
    std::string avatarName;
    /// Of a power-up.
    std::string scope;
    std::string type;
    Int rarity = 0;
};

struct GiftContents : std::vector<ContentPoco> {
    /// Null when there is none of that kind.
    const ContentPoco* Find(GiftEnums::ContentType type) const;
    Long AmountOf(GiftEnums::ContentType type) const;
    bool HasAvatarSkinsOrFrames() const;
    /// The credits times the multiplier, up to the largest Long.
    Long TotalCredits() const;
};

struct AccumulatedGiftContentsViewValue {
    /// One for each kind. Avatars, skins and frames are counted together as avatars.
    GiftContents accumulatedGiftsContents;
    /// How many gifts carried each multiplier.
    std::map<Long, Int> multipliersDictionary;
    bool hasAvatars = false;
    bool hasSkins = false;
    bool hasFrames = false;
};

struct RedeemedSelectedGiftResponseVo {
    GiftZonePoco zone;
    GiftContents contents;
    /// The counters that the answer told.
    ToldBalance balance;
};

struct OpenAllGiftsResponseVo {
    GiftZonePoco zone;
    Int openedGifts = 0;
    AccumulatedGiftContentsViewValue contents;
    /// The counters that the answer told.
    ToldBalance balance;
};

}  // namespace plexo::social
