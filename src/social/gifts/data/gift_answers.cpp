/*
 * Turns the server's JSON answers about gifts into the values the gift zone works with. The Dto
 * structs follow the JSON by field name, and the Read methods build their results from them. An
 * answer to an opening is mapped twice, as OpenedDto for the gifts and the balance and by
 * ReadSlots for the slots, which stand at the same level of the JSON. One gift and many gifts both
 * pass through ReadContent, so what a gift's type does not allow is left out in either case.
 */
#include "social/gifts/data/gift_answers.h"

#include <algorithm>

#include "platform/json/json_mapping.h"
#include "server/rest/mapping.h"

namespace plexo::social {
namespace {

using GiftEnums::ContentType;
using GiftEnums::GiftType;

struct GiftContainerDto {
    /// From now.
    Long unlockTimeMillis = 0;
    std::string giftId, giftType, senderNick, senderCurrentAvatar, senderCurrentSkin;

    void Describe(JsonFields& fields) {
        fields("unlockTimeMillis", unlockTimeMillis);
        fields("giftId", giftId);
        fields("giftType", giftType);
        fields("senderNick", senderNick);
        fields("senderCurrentAvatar", senderCurrentAvatar);
        fields("senderCurrentSkin", senderCurrentSkin);
    }
};

struct GiftSlotsResponseDto {
    // Optional, so that a missing list can be told from an empty one; ReadSlots passes it through
    // Required.
    std::optional<std::vector<GiftContainerDto>> giftContainers;
    Int giftCount = 0;
    Int maxNumberOfGifts = 0;
    std::string unlockAllProductId;
    /// In cents.
    Float unlockAllProductPrice = 0;

    void Describe(JsonFields& fields) {
        fields("giftContainers", giftContainers);
        fields("giftCount", giftCount);
        fields("maxNumberOfGifts", maxNumberOfGifts);
        fields("unlockAllProductId", unlockAllProductId);
        fields("unlockAllProductPrice", unlockAllProductPrice);
    }
};

/// What an answer has besides the slots, after opening one gift or all.
struct OpenedDto {
    // Kept as raw JSON because ParseGiftContent does the mapping; a null gift gives empty
    // contents.
    Json gift;
    // A missing array means that ReadOpenedAll has no result, while an empty one gives a result
    // with a count of 0.
    std::optional<Json::Array> gifts;
    std::optional<BalanceDataLayerPoco> balance;

    void Describe(JsonFields& fields) {
        fields("gift", gift);
        fields("gifts", gifts);
        fields("balance", balance);
    }
};

struct ItemDto {
    // The avatar id is read only for a skin, which belongs to an avatar; the other items use the
    // id alone.
    std::string id, avatarId;

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("avatarId", avatarId);
    }
};

struct PowerUpDto {
    std::string scope, type;
    Int rarity = 0;

    void Describe(JsonFields& fields) {
        fields("scope", scope);
        fields("type", type);
        fields("rarity", rarity);
    }
};

struct GiftContentDto {
    // A single gift lists its credits and its multiplier as separate entries, while the sum over
    // many gifts adds up totalCredits.
    Long credits = 0, totalCredits = 0, creditsMultiplier = 0;
    Int tickets = 0, pinora = 0, pinoraStar = 0, pinoraFire = 0;
    std::optional<PowerUpDto> powerUp;
    std::optional<ItemDto> avatar, skin, frame, collectable;

    void Describe(JsonFields& fields) {
        fields("credits", credits);
        fields("totalCredits", totalCredits);
        fields("creditsMultiplier", creditsMultiplier);
        fields("tickets", tickets);
        fields("pinora", pinora);
        fields("pinoraStar", pinoraStar);
        fields("pinoraFire", pinoraFire);
        fields("powerUp", powerUp);
        fields("avatar", avatar);
        fields("skin", skin);
        fields("frame", frame);
        fields("collectable", collectable);
    }
};

struct RedeemedGiftDto {
    std::string type;
    GiftContentDto content;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("content", content);
    }
};

GiftType ToGiftType(std::string_view name) {
    // An unknown name becomes none, and ReadContent then cuts such a gift down just as it does a
    // common one.
    return name == "simple" ? GiftType::common : name == "plus" ? GiftType::plus : GiftType::none;
}

/// Any gift but a plus one holds only credits, plays and tickets.
GiftContentDto ReadContent(const Json& json) {
    const auto [type, content] = FromJson<RedeemedGiftDto>(json);
    if (ToGiftType(type) == GiftType::plus) return content;
    // Fields not named here keep their defaults, so a power-up, an item or a multiplier sent with
    // such a gift is dropped.
    return {.credits = content.credits,
            .totalCredits = content.totalCredits,
            .tickets = content.tickets,
            .pinora = content.pinora};
}

/// A sum that is only shown stops at the end of the range: the gifts are the player's all the same.
Long SaturatingAdd(Long a, Long b) {
    Long sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Reached only on overflow, and a sum can pass the upper end only if b is positive: the
    // largest Long plus 5 stays the largest Long. With a negative b it has passed the lower end.
    return b > 0 ? std::numeric_limits<Long>::max() : std::numeric_limits<Long>::min();
}

void AddAmount(GiftContents& contents, ContentType type, Long amount) {
    // A zero or negative amount leaves no entry at all.
    if (amount > 0) contents.push_back({type, amount});
}

}  // namespace

GiftContents ParseGiftContent(const Json& gift) {
    using enum ContentType;
    const GiftContentDto content = ReadContent(gift);
    GiftContents contents;
    // The entries come out in the order of these calls, from the credits to the multiplier.
    AddAmount(contents, credits, content.credits);
    if (const std::optional<PowerUpDto>& item = content.powerUp) {
        // The server has two names for this one.
        const std::string type = item->type == "free-spins" ? "free-plays" : item->type;
        contents.push_back({.contentType = powerUp, .scope = item->scope, .type = type, .rarity = item->rarity});
    }
    AddAmount(contents, pinora, content.pinora);
    AddAmount(contents, tickets, content.tickets);
    // An avatar is its own avatar, so its id fills both places; a skin below gives its own id and
    // then that of its avatar.
    if (content.avatar) contents.push_back({avatar, 1, content.avatar->id, content.avatar->id});
    if (content.collectable) contents.push_back({collectable, 1, content.collectable->id});
    if (content.skin) contents.push_back({skin, 1, content.skin->id, content.skin->avatarId});
    if (content.frame) contents.push_back({frame, 1, content.frame->id});
    AddAmount(contents, creditsMultiplier, content.creditsMultiplier);
    return contents;
}

AccumulatedGiftContentsViewValue ParseGiftsArray(const Json::Array& gifts) {
    using enum ContentType;
    AccumulatedGiftContentsViewValue all;
    // A type starts at 0 when first looked up, so one that no gift contains sums to 0 and
    // AddAmount leaves it out.
    std::map<ContentType, Long> sums;
    for (const Json& gift : gifts) {
        const GiftContentDto content = ReadContent(gift);
        sums[credits] = SaturatingAdd(sums[credits], content.totalCredits);
        sums[tickets] += content.tickets;
        // The first operand is widened to Long so that the three counts are added in that type and
        // not as Int.
        sums[pinora] += Long{content.pinora} + content.pinoraFire + content.pinoraStar;
        sums[powerUp] += content.powerUp.has_value();
        sums[collectable] += content.collectable.has_value();
        // Avatars, skins and frames share one count, and the flags below tell which kinds are in
        // it. A gift with an avatar and a frame plus a gift with a skin make 3, with all three
        // flags set.
        sums[avatar] += content.avatar.has_value() + content.skin.has_value() + content.frame.has_value();
        all.hasAvatars |= content.avatar.has_value();
        all.hasSkins |= content.skin.has_value();
        all.hasFrames |= content.frame.has_value();
        // Counts the gifts for each multiplier instead of adding multipliers up: gifts with 2, 2
        // and 5 give two under 2 and one under 5.
        if (content.creditsMultiplier != 0) ++all.multipliersDictionary[content.creditsMultiplier];
    }
    // This list fixes the order of the entries, whatever the order of the gifts.
    for (const ContentType type : {powerUp, pinora, avatar, collectable, tickets, credits}) {
        AddAmount(all.accumulatedGiftsContents, type, sums[type]);
    }
    return all;
}

GiftZonePoco GiftAnswers::ReadSlots(const Json& answer) const {
    const auto dto = FromJson<GiftSlotsResponseDto>(answer);
    // From cents to the main unit: 499 becomes "4.99", and "4,99" where the culture's decimal
    // separator is a comma. A text without a point is left as it is.
    std::string price = fmt::to_string(dto.unlockAllProductPrice / 100);
    if (const std::size_t point = price.find('.'); point != std::string::npos) {
        price.replace(point, 1, _culture->Get().decimalSeparator);
    }
    // In milliseconds, to match unlockTimeMillis, and read once so that all slots count from the
    // same moment.
    const auto now = static_cast<Long>(_clock->RealTime() * 1000);
    GiftZonePoco zone{{}, dto.giftCount, dto.maxNumberOfGifts, dto.unlockAllProductId, price};
    for (const GiftContainerDto& slot : Required(dto.giftContainers)) {
        // The remaining time becomes a point in time: with now at 1000000 and 5000 left, the slot
        // unlocks at 1005000. A huge remainder stops at the end of the range instead of wrapping
        // into the past.
        zone.gifts.push_back({SaturatingAdd(now, slot.unlockTimeMillis), slot.giftId, ToGiftType(slot.giftType),
                              slot.senderNick, slot.senderCurrentAvatar, slot.senderCurrentSkin});
    }
    return zone;
}

RedeemedSelectedGiftResponseVo GiftAnswers::ReadRedeemed(const Json& answer) const {
    const auto dto = FromJson<OpenedDto>(answer);
    // The server opened the gift even where the answer does not say what it held: the popup then has only its collect
    // to show, which takes the balance told, or asks for one left out.
    return {ReadSlots(answer), dto.gift.IsNull() ? GiftContents() : ParseGiftContent(dto.gift),
            MapBalance(dto.balance)};
}

std::optional<OpenAllGiftsResponseVo> GiftAnswers::ReadOpenedAll(const Json& answer) const {
    const auto dto = FromJson<OpenedDto>(answer);
    // Without the array the slots are not read either, and the caller has to handle the empty
    // result.
    if (!dto.gifts) return std::nullopt;
    const Json::Array& gifts = *dto.gifts;
    // The count is the number of gifts opened, including those whose contents give no entry.
    return OpenAllGiftsResponseVo{ReadSlots(answer), static_cast<Int>(gifts.size()), ParseGiftsArray(gifts),
                                  MapBalance(dto.balance)};
}

}  // namespace plexo::social
