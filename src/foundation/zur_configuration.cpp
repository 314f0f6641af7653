/*
 * Ties the labels' text types to the dotted paths by which content overrides them. The entries are
 * optional, so content names just the labels it wants to change and the rest keep the defaults
 * from the struct. The groups have no Describe of their own: a whole path is one field name, and a
 * new label needs a line here besides its member.
 */
#include "foundation/zur_configuration.h"

namespace plexo::foundation {

void ZurConfiguration::Describe(Fields& fields) {
    // Path and member are written separately, and the compiler can't tell whether they agree. As
    // all the members share one type, a mismatched pair would build and let content change another
    // label.
    fields.Optional("common.betList", common.betList);
    fields.Optional("common.betInGamificationBar", common.betInGamificationBar);
    fields.Optional("common.notificatedJackpots", common.notificatedJackpots);
    fields.Optional("common.unlockGameTickets", common.unlockGameTickets);
    fields.Optional("common.levelUpPopUpItem", common.levelUpPopUpItem);
    fields.Optional("common.unlockGamePopUpTickets", common.unlockGamePopUpTickets);
    fields.Optional("common.won", common.won);
    // Last names such as `credits` recur, so the group in the path keeps them apart. An override
    // here leaves `common.userZone.credits` as it was.
    fields.Optional("common.gamificationBar.credits", common.gamificationBar.credits);
    fields.Optional("common.gamificationBar.tickets", common.gamificationBar.tickets);
    fields.Optional("common.gamificationBar.userLevel", common.gamificationBar.userLevel);
    fields.Optional("common.userZone.userLevel", common.userZone.userLevel);
    fields.Optional("common.userZone.userExperience", common.userZone.userExperience);
    fields.Optional("common.userZone.credits", common.userZone.credits);
    fields.Optional("common.userZone.tickets", common.userZone.tickets);
    fields.Optional("common.userZone.skinsShopTicketsPrize", common.userZone.skinsShopTicketsPrize);
    fields.Optional("common.userZone.skinsShopCurrentTickets", common.userZone.skinsShopCurrentTickets);
    fields.Optional("common.shop.credits", common.shop.credits);
    fields.Optional("common.shop.megapackResume", common.shop.megapackResume);
    fields.Optional("common.shop.megapack", common.shop.megapack);
    // Content that sets this to Medium turns 25,000 from "25 K" into the full number, while
    // 2,500,000 is shortened to millions either way.
    fields.Optional("common.shop.tickets", common.shop.tickets);
    fields.Optional("common.shop.realMoney", common.shop.realMoney);
    fields.Optional("common.powerUps.credits", common.powerUps.credits);
    fields.Optional("common.powerUps.inventoryNumber", common.powerUps.inventoryNumber);
    fields.Optional("common.events.prizes", common.events.prizes);
    fields.Optional("common.events.bets", common.events.bets);
    fields.Optional("common.events.noBet", common.events.noBet);
    fields.Optional("common.events.redeemPrice", common.events.redeemPrice);
    fields.Optional("common.skyluneEvent.prizes", common.skyluneEvent.prizes);
    // The struct's `facebook` group comes just before this one and has no lines here, so its two
    // entries stay at Medium and Small whatever is read.
    fields.Optional("common.dailyBonus.paytable", common.dailyBonus.paytable);
    fields.Optional("common.dailyBonus.prize", common.dailyBonus.prize);
    fields.Optional("common.dailyBonus.percentage", common.dailyBonus.percentage);
    fields.Optional("common.dailyBonus.total", common.dailyBonus.total);
    fields.Optional("common.friendsZone.credits", common.friendsZone.credits);
    fields.Optional("common.friendsZone.won", common.friendsZone.won);
    fields.Optional("common.giftZone.credits", common.giftZone.credits);
    fields.Optional("common.giftZone.pinora", common.giftZone.pinora);
    fields.Optional("common.giftZone.multiplier", common.giftZone.multiplier);
    fields.Optional("common.moffiBonus.prize", common.moffiBonus.prize);
    fields.Optional("common.socialPromo.prize", common.socialPromo.prize);
    // Both start as None, so these amounts are written in full until content names another type.
    fields.Optional("slots.freeSpins", slots.freeSpins);
    fields.Optional("slots.gamePays", slots.gamePays);
    fields.Optional("videoBingo.game.paytable", videoBingo.game.paytable);
    fields.Optional("videoBingo.game.gamificationWin", videoBingo.game.gamificationWin);
    fields.Optional("videoBingo.game.extraBuy", videoBingo.game.extraBuy);
    fields.Optional("videoBingo.game.nears", videoBingo.game.nears);
    fields.Optional("videoBingo.game.cardsLabelWin", videoBingo.game.cardsLabelWin);
    fields.Optional("videoBingo.game.fullScreenAnimations", videoBingo.game.fullScreenAnimations);
    fields.Optional("videoBingo.game.jackpotInView", videoBingo.game.jackpotInView);
    // The path repeats the member's spelling, `resultsWindo`. Content has to use the same
    // spelling, so changing the string would cut off overrides written with it.
    fields.Optional("videoBingo.bonus.resultsWindoWinOnGame", videoBingo.bonus.resultsWindoWinOnGame);
    fields.Optional("videoBingo.bonus.resultsWindoWinOnBonus", videoBingo.bonus.resultsWindoWinOnBonus);
    fields.Optional("videoBingo.bonus.resultsWindoWinTotal", videoBingo.bonus.resultsWindoWinTotal);
    fields.Optional("videoBingo.bonus.won", videoBingo.bonus.won);
    // The path goes as deep as the structs do, so the groups inside `bonus` take a fourth part.
    fields.Optional("videoBingo.bonus.selection.item", videoBingo.bonus.selection.item);
    fields.Optional("videoBingo.bonus.corvatto.cells", videoBingo.bonus.corvatto.cells);
    fields.Optional("videoBingo.bonus.corvatto.miniJackpot", videoBingo.bonus.corvatto.miniJackpot);
    fields.Optional("videoBingo.bonus.corvatto.miniJackpotFinalBigPrize",
                    videoBingo.bonus.corvatto.miniJackpotFinalBigPrize);
    fields.Optional("videoBingo.bonus.miniSlots.cardWin", videoBingo.bonus.miniSlots.cardWin);
    fields.Optional("videoBingo.bonus.miniSlots.bonusWin", videoBingo.bonus.miniSlots.bonusWin);
}

}  // namespace plexo::foundation
