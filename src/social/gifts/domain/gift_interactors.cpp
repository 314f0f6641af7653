/*
 * Sends the gift zone's REST requests and turns the answers into domain values. The slots and a
 * redeemed gift arrive as Json and are read by the interactor's own GiftAnswers, while the gift
 * count and the friends are mapped by name through Describe. The DTOs stay in this file's
 * anonymous namespace, so callers deal in domain types alone.
 */
#include "social/gifts/domain/gift_interactors.h"

namespace plexo::social {
namespace {

struct RedeemedGiftRequestDto : RestRequestDto {
    /// Always null: the server reads the URL.
    std::optional<std::string> giftId;

    void Describe(JsonFields& fields) { fields("GiftId", giftId); }
};

struct SendGiftsRequestDto : RestRequestDto {
    std::vector<Long> friendsIds;

    void Describe(JsonFields& fields) { fields("friendsIds", friendsIds); }
};

struct FriendWhomGiftDto : PlexoUserPoco {
    void Describe(JsonFields& fields) {
        fields("id", userId);
        fields("nick", nick);
        fields("currentAvatar", currentAvatar);
        fields("currentSkin", currentSkin);
    }
};

struct FriendsWhomGiftResponseDto {
    // Optional, so that a missing list stays distinct from an empty one; the latter simply yields
    // no friends.
    std::optional<std::vector<FriendWhomGiftDto>> friends;

    void Describe(JsonFields& fields) { fields("friends", friends); }
};

/// The slot holds no such gift, or not yet: an earlier copy of the redeem may have taken it.
constexpr std::string_view kNoSuchGift[] = {"SOC-0005"};

}  // namespace

void GetGiftSlotsInteractor::Interact(const RestRequestVo& request) {
    Send<Json>(request, [this](const Json& answer) { return _answers.ReadSlots(answer); });
}

void RedeemSelectedGiftInteractor::Interact(const RestRequestVo& request) {
    // The body is built without looking at the request, since the gift's id travels in the URL.
    SendWithBody<Json>(
        request, [](const RestRequestVo&) { return RedeemedGiftRequestDto(); },
        [this](const Json& answer) { return _answers.ReadRedeemed(answer); },
        {.alreadyDone = kNoSuchGift, .namesItsRun = true});
}

void GetGiftsAmountInteractor::Interact(const RestRequestVo& request) {
    Send<GiftsAmountResponseVo>(request, std::identity());
}

void SendGiftsInteractor::Interact(const SendGiftsRequestVo& request) {
    SendWithBody<NothingRestResponseDto>(
        request, [](const SendGiftsRequestVo& vo) { return SendGiftsRequestDto{.friendsIds = vo.friendIds}; },
        ToNothingVo);
}

void GetFriendsWhomGiftInteractor::Interact(const RestRequestVo& request) {
    Send<FriendsWhomGiftResponseDto>(request, [](const FriendsWhomGiftResponseDto& dto) {
        const std::vector<FriendWhomGiftDto>& friends = Required(dto.friends);
        // Each element is cut down to its PlexoUserPoco base. Nothing is lost, because
        // FriendWhomGiftDto adds no data of its own.
        return std::vector<PlexoUserPoco>(friends.begin(), friends.end());
    });
}

}  // namespace plexo::social
