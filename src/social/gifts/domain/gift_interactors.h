/*
 * Declares one interactor for each request of the gift zone: its slots, redeeming a gift, the gift
 * count, sending gifts and the friends to send to. The template arguments name what goes in and
 * what comes out, and Interact starts the request.
 */
#pragma once

#include "server/rest/rest_interactor.h"
#include "social/friends/domain/friends.h"
#include "social/gifts/data/gift_answers.h"

namespace plexo::social {

class GetGiftSlotsInteractor final : public RestInteractor<RestRequestVo, GiftZonePoco> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    // The reader passed along in Interact captures this and uses the member, so the interactor
    // must still exist when the answer is read.
    GiftAnswers _answers;
};

/// The gift's id is the URL's parameter.
class RedeemSelectedGiftInteractor final : public RestInteractor<RestRequestVo, RedeemedSelectedGiftResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    GiftAnswers _answers;
};

struct GiftsAmountResponseVo {
    Int amount = 0;

    void Describe(JsonFields& fields) { fields("amount", amount); }
};

class GetGiftsAmountInteractor final : public RestInteractor<RestRequestVo, GiftsAmountResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct SendGiftsRequestVo : RestRequestVo {
    std::vector<Long> friendIds;
};

class SendGiftsInteractor final : public RestInteractor<SendGiftsRequestVo, NothingResponseVo> {
public:
    void Interact(const SendGiftsRequestVo& request) override;
};

class GetFriendsWhomGiftInteractor final : public RestInteractor<RestRequestVo, std::vector<PlexoUserPoco>> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::social
