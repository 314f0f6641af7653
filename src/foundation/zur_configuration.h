/*
 * Holds the default text type of each label in a tree of unnamed structs, so an object is usable
 * before content is read. The type tells ZurParser::GetFormattedText how early to shorten an
 * amount. That code compares types with `>`, so the enum's order matters: None first, then Small,
 * Medium and Long.
 */
#pragma once

#include "plexo.h"

namespace plexo::foundation {

/// How much room a label has. Small shortens from thousands up, Medium from millions, Long only billions.
enum class TextType { None, Small, Medium, Long };

/// The text type of each kind of label. Content overrides an entry by its path: `common.shop.credits: Medium`.
struct ZurConfiguration {
    using enum TextType;

    // The groups' types have no names, so an entry is reached by its member path, such as
    // `common.shop.credits`.
    struct {
        TextType betList = Small;
        TextType betInGamificationBar = Medium;
        // None keeps all the digits at any size: 1,234,567 gets no letter.
        TextType notificatedJackpots = None;
        TextType unlockGameTickets = Medium;
        TextType levelUpPopUpItem = Medium;
        TextType unlockGamePopUpTickets = Small;
        TextType won = Medium;

        struct {
            TextType credits = Medium;
            TextType tickets = Medium;
            TextType userLevel = Small;
        } gamificationBar;

        struct {
            // Level and experience shorten from 1,000, so 12,340 becomes "12.34 K" where the
            // decimal separator is a point. The Long entries below still write 12,340,000 in full.
            TextType userLevel = Small;
            TextType userExperience = Small;
            TextType credits = Long;
            TextType tickets = Long;
            TextType skinsShopTicketsPrize = Small;
            TextType skinsShopCurrentTickets = Long;
        } userZone;

        struct {
            TextType credits = Long;
            // At 1,500,000 the resume is shortened to millions, while the Long `megapack` keeps
            // its digits.
            TextType megapackResume = Medium;
            TextType megapack = Long;
            TextType tickets = Small;
            TextType realMoney = None;
        } shop;

        struct {
            TextType credits = Long;
            TextType inventoryNumber = Small;
        } powerUps;

        struct {
            TextType prizes = None;
            TextType bets = Medium;
            TextType noBet = Small;
            TextType redeemPrice = None;
        } events;

        struct {
            TextType prizes = None;
        } skyluneEvent;

        /// Not set by content.
        struct {
            TextType merge = Medium;
            TextType reward = Small;
        } facebook;

        struct {
            TextType paytable = Small;
            TextType prize = Long;
            // Small leaves values under 1,000 alone, so 150 prints as it is.
            TextType percentage = Small;
            TextType total = Long;
        } dailyBonus;

        struct {
            TextType credits = Medium;
            TextType won = Medium;
        } friendsZone;

        struct {
            TextType credits = Long;
            TextType pinora = Small;
            TextType multiplier = Long;
        } giftZone;

        struct {
            TextType prize = None;
        } moffiBonus;

        struct {
            TextType prize = None;
        } socialPromo;
    } common;

    struct {
        TextType freeSpins = None;
        TextType gamePays = None;
    } slots;

    struct {
        struct {
            TextType paytable = Small;
            TextType gamificationWin = Medium;
            TextType extraBuy = Small;
            TextType nears = Medium;
            TextType cardsLabelWin = Medium;
            TextType fullScreenAnimations = None;
            // Shortened only from the B unit, whose start depends on the culture: 1,000,000,000 or
            // 1,000,000,000,000.
            TextType jackpotInView = Long;
        } game;

        struct {
            TextType resultsWindoWinOnGame = Long;
            TextType resultsWindoWinOnBonus = Long;
            // Differs from the two above only once an amount reaches the B unit; this one is still
            // written out there.
            TextType resultsWindoWinTotal = None;
            TextType won = Medium;

            struct {
                TextType item = Small;
            } selection;

            struct {
                // Three steps of room: 45,000 is "45 K" in a cell but whole in the other two, and
                // 2,500,000 is whole only in the final big prize.
                TextType cells = Small;
                TextType miniJackpot = Medium;
                TextType miniJackpotFinalBigPrize = None;
            } corvatto;

            struct {
                TextType cardWin = None;
                TextType bonusWin = None;
            } miniSlots;
        } bonus;
    } videoBingo;

    void Describe(Fields& fields);
};

}  // namespace plexo::foundation
