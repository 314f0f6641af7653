/*
 * Answers questions about a gift's contents by looking up kinds in the list, where the first
 * content of a kind is the one that counts.
 */
#include "social/gifts/domain/gifts.h"

#include <algorithm>
#include <limits>

namespace plexo::social {

using enum GiftEnums::ContentType;

const ContentPoco* GiftContents::Find(GiftEnums::ContentType type) const {
    const auto found = std::ranges::find(*this, type, &ContentPoco::contentType);
    return found == end() ? nullptr : &*found;
}

Long GiftContents::AmountOf(GiftEnums::ContentType type) const {
    const ContentPoco* const content = Find(type);
    return content ? content->amount : 0;
}

bool GiftContents::HasAvatarSkinsOrFrames() const {
    return Find(avatar) || Find(skin) || Find(frame);
}

// Credits 500 with multiplier 3 give 1500. Without a multiplier AmountOf gives 0, which is raised
// to 1 so that the 500 remain.
Long GiftContents::TotalCredits() const {
    Long total = 0;
    const bool overflows =
        __builtin_mul_overflow(AmountOf(credits), std::max<Long>(AmountOf(creditsMultiplier), 1), &total);
    return overflows ? std::numeric_limits<Long>::max() : total;
}

}  // namespace plexo::social
