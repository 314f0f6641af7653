#pragma once

#include <deque>

#include "social/gifts/presentation/gift_signals.h"

namespace plexo::social {

class GiftZoneModel final : public Object {
public:
    Int GiftCount() const { return _giftCount; }
    void SetGiftCount(Int count);

    /// Nothing until the first answer.
    const std::optional<GiftZonePoco>& Zone() const { return _zone; }
    void Init(GiftZonePoco zone);
    /// After opening: takes the slots and the count, and keeps the offer that the player has seen. The window is not
    /// told.
    void Update(const GiftZonePoco& zone);
    void UpdateGiftZoneView();

    /// Holds a balance back until the player accepts, if it tells more than what the player has. One that the answer
    /// did not give whole is held with what it tells, if that is more, and as a balance to be asked for.
    void UpdateBalance(const ToldBalance& balance, Long userCredits, Long userTickets);
    std::optional<ToldBalance> TakeBalance() { return std::exchange(_balance, std::nullopt); }
    bool TakeBalanceUntold() { return std::exchange(_balanceUntold, false); }

    // Contents wait here until a popup takes them, since that popup may itself be waiting behind another.
    void RedeemGift(GiftContents contents);
    void OpenAllGifts(OpenAllGiftsResponseVo result);
    std::optional<GiftContents> TakeRedeemedGift();
    std::optional<OpenAllGiftsResponseVo> TakeOpenedAllGifts();

private:
    Inject<GiftsAmountNotification> _amountChanged;
    Inject<OpenedGiftZoneNotification> _zoneChanged;
    Inject<RedeemSelectedGiftNotification> _redeemed;
    Inject<GiftZoneOpenedAllAccumulatedGiftsNotification> _openedAll;

    std::optional<GiftZonePoco> _zone;
    Int _giftCount = 0;
    std::optional<ToldBalance> _balance;
    bool _balanceUntold = false;
    std::deque<GiftContents> _undeliveredGifts;
    std::deque<OpenAllGiftsResponseVo> _undeliveredSummaries;
};

}  // namespace plexo::social
