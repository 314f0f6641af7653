/*
 * Keeps the last known zone, the gift count, a balance held back, and queues of opened contents.
 * Changes are stored first and announced after, so a listener that reads the model at once sees
 * the new state.
 */
#include "social/gifts/presentation/gift_zone_model.h"

namespace plexo::social {
namespace {

template <class T>
std::optional<T> TakeFirst(std::deque<T>& waiting) {
    if (waiting.empty()) return std::nullopt;
    T first = std::move(waiting.front());
    waiting.pop_front();
    return first;
}

}  // namespace

// Fires even when the count is unchanged.
void GiftZoneModel::SetGiftCount(Int count) {
    _giftCount = count;
    _amountChanged->Fire(count);
}

void GiftZoneModel::Init(GiftZonePoco zone) {
    _zone = std::move(zone);
    SetGiftCount(_zone->giftCount);
    UpdateGiftZoneView();
}

void GiftZoneModel::Update(const GiftZonePoco& zone) {
    // Without an earlier answer the whole zone is taken; otherwise its price and maximum stay as
    // they were.
    if (!_zone) _zone = zone;
    _zone->gifts = zone.gifts;
    _zone->giftCount = zone.giftCount;
    SetGiftCount(zone.giftCount);
}

void GiftZoneModel::UpdateGiftZoneView() {
    // Needs a zone: value() throws if neither Init nor Update has run.
    _zoneChanged->Fire(_zone.value());
}

void GiftZoneModel::UpdateBalance(const ToldBalance& balance, Long userCredits, Long userTickets) {
    // With 300 credits, a told 500 is richer and a told 300 is not; an amount that was not told
    // never counts.
    const bool richer =
        (balance.credits && userCredits < *balance.credits) || (balance.tickets && userTickets < *balance.tickets);
    if (!balance.IsWhole()) {
        _balance = richer ? std::optional(balance) : std::nullopt;
        _balanceUntold = true;
    } else if (richer) {
        // A whole balance that is not richer leaves what was held before untouched.
        _balance = balance;
        _balanceUntold = false;
    }
}

void GiftZoneModel::RedeemGift(GiftContents contents) {
    _undeliveredGifts.push_back(std::move(contents));
    _redeemed->Fire();
}

void GiftZoneModel::OpenAllGifts(OpenAllGiftsResponseVo result) {
    _undeliveredSummaries.push_back(std::move(result));
    _openedAll->Fire();
}

std::optional<GiftContents> GiftZoneModel::TakeRedeemedGift() {
    return TakeFirst(_undeliveredGifts);
}

std::optional<OpenAllGiftsResponseVo> GiftZoneModel::TakeOpenedAllGifts() {
    return TakeFirst(_undeliveredSummaries);
}

}  // namespace plexo::social
