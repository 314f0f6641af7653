// After the draw: buying extra balls, placing the wild ball, and closing the extra game.
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "foundation/error_codes.h"
#include "games/videobingo/round/presentation/round_controller.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "rewards/levelup/level_up_model.h"

namespace plexo::games::videobingo {
namespace {

class BuyExtraBallButtonController final : public RoundController {
public:
    void Execute(Int position) {
        // A tap in another state or on a taken position is dropped, since NextState would push the
        // round on from wherever it stands.
        if (!IsIn(RoundState::ExtraBallIdle) || !_extras->IsFree(position)) return;
        _round->flags.requestedExtraBall = _extras->ResolvePosition(position);
        _round->NextState();
    }
};

/// Asks before a ball is paid out of the game's win. One that cannot be paid at all is left to the server to refuse.
class CheckCreditsToBuyExtraBallController final : public RoundController {
public:
    void Execute(Int position) {
        const ExtraBallOffer& offer = _extras->offer;
        // The question is asked only if the credits fall short and the win makes up for it. In the
        // other cases, enough credits or too little even with the win, the purchase goes straight
        // on.
        const bool needsTheWin = !_user->HasEnoughCredits(offer.priceDiscount, offer.price) &&
                                 _user->HasEnoughBalanceToBorrow(offer.priceDiscount, _round->Won(), offer.price);
        if (!needsTheWin) return _buy->Fire(position);

        // Yes carries the position along, so the purchase goes on as if nothing had been asked; no
        // leads to CancelBorrowPopUpController.
        const GeneralTwoButtonsPoco question{.titleKey = ErrorLanguageKeys::General::kGeneralBecarefulTitle,
                                             .descriptionKey = ErrorLanguageKeys::Borrow::kGameUseStock,
                                             .yesKey = ErrorLanguageKeys::General::kButtonYes,
                                             .noKey = ErrorLanguageKeys::General::kButtonNo,
                                             .yesSignal = SignalContainer(_buy, position),
                                             .noSignal = SignalContainer(_cancel)};
        _insertPopup->Fire({.prefabUrl = _popUps->popUpBorrow,
                            .moduleType = ModuleType::SystemPopup,
                            .dynamicType = DynamicObjectType::Priorized,
                            .options = DynamicObjectsConfiguration::kBorrowPopup,
                            .poco = question,
                            .sortingLayer = _popUps->popupSortingLayer});
    }

private:
    Inject<app::PopUpConfiguration> _popUps;
    Inject<BuyExtraBallAction> _buy;
    Inject<CancelBorrowPopUpAction> _cancel;
    Inject<InsertPopupAction> _insertPopup;
};

/// What buying a ball and placing the wild one share.
class BallPurchaseController : public RoundController {
protected:
    void BackToOffer() {
        // Set before the state moves on, so that the next state can see that nothing was bought.
        _round->flags.isExtraCanceled = true;
        _round->NextState();
    }

    void PlaceBall(const BoughtBallResponseVo& answer) {
        _extras->offer = answer.nextOffer;
        // Ahead of the test for a full row, which has to count this ball.
        _extras->SetPurchasedExtraBall(answer.number);
        // A full row ends the game, whatever the server would still sell.
        const bool goesOn = !_round->flags.forceClose && !_extras->AreAllExtraBallsPurchased();
        // With goesOn false, neither another ball nor a wild one is offered, and the bet ends.
        _extras->isExtraBall = goesOn && answer.isInExtraBall;
        _extras->OfferKwikBall(goesOn && answer.nextExtraBallIsKwikBall);
        _round->flags.isEndOfBet = !_extras->isExtraBall;

        _cards->UpdateCellsCardsTapping(false);
        // Only the first entry is used, and an empty list throws.
        _round->ExtractExtraBall(answer.number, answer.prizesDueToExtraBall.at(0));
    }

    /// Once the ball is on the cards, which tell the game's win where the answer leaves it out.
    Long WonAfter(const BoughtBallResponseVo& answer) const {
        if (answer.won) return *answer.won;
        // A purchase that turns out to be the wild ball puts no number on the cards yet, so the
        // round's own win stands.
        return answer.nextExtraBallIsKwikBall ? _round->Won() : _cards->GetCardsWon();
    }
};

class CancelBorrowPopUpController final : public BallPurchaseController {
public:
    void Execute() {
        // Only while the purchase waits in ServerRequest; a cancel that comes in another state
        // must not move the round.
        if (IsIn(RoundState::ServerRequest)) BackToOffer();
    }
};

class BuyExtraBallController final : public BallPurchaseController {
public:
    void Execute(Int position) {
        // Touches stay blocked while the server is asked; OnBought, OnRefused and Cancel each have
        // to lift that.
        BlockTouches();
        _pauseTutorial->Fire();
        _extras->nextExtraBallPosition = position;
        _buy.Call(this, {GameRequest(EndPoints().extraBall), position}, &BuyExtraBallController::OnBought,
                  &BuyExtraBallController::OnRefused, &BuyExtraBallController::Cancel);
    }

private:
    void OnBought(const ExtraBallResponseVo& answer) {
        UnblockTouches();
        KeepSession(answer);
        // A copy, since PlaceBall replaces the offer by the next one, while the event and the
        // credits need the price of this one.
        const ExtraBallOffer paid = _extras->offer;
        _sendPurchaseEvent->Fire(paid.priceDiscount != ExtraBallOffer::kNoDiscount ? paid.priceDiscount : paid.price);
        if (answer.nextExtraBallIsKwikBall) {
            // It keeps the slot that it was bought for.
            _extras->isKwikBall = true;
            // The server's best number is where the magnifier will start; PlaceBall waits until
            // WildBallController has its answer.
            _extras->bestNumberToBuyWithKwikBall = answer.bestBallNumber;
        } else {
            PlaceBall(answer);
        }
        // After PlaceBall, so that the cards count the new ball, and before ShowCredits, which
        // takes the win off the last ball's balance.
        _round->SetWon(WonAfter(answer));
        ShowCredits(answer, paid);

        if (answer.gamificationData) {
            _setLevelUp->Fire(answer.gamificationData->levelUp);
            ShowExperience(*answer.gamificationData);
        }
        _bets->AcceptedBet();
        _round->NextState();
    }

    void ShowCredits(const ExtraBallResponseVo& answer, const ExtraBallOffer& paid) {
        if (answer.isInExtraBall) _stopCollect->Fire();
        if (!answer.credits) {
            // The ball's price comes off those shown, as the affordability test counts it, and the server is asked
            // for its balance.
            const Long price = paid.priceDiscount > 0 ? paid.priceDiscount : paid.price;
            // With 100 shown, a price of 20 and a discount price of 15, this leaves 85. It stops
            // at 0.
            _user->SetCredits(std::max<Long>(CheckedSubtract(_user->Credits(), price), 0));
            return _askBalance->Fire();
        }
        if (answer.isInExtraBall) {
            _user->SetCredits(*answer.credits);
        } else {
            // The last ball's balance has the win in it, which the recount is still to add.
            _user->SetCredits(std::max<Long>(CheckedSubtract(*answer.credits, _round->Won()), 0));
        }
    }

    void OnRefused(const ResponseErrorVo& error) {
        // The early return below skips Cancel, which lifts the block for the other refusals.
        if (error.ranUntold) UnblockTouches();
        if (RejoinIfRanUntold(error)) return;
        Cancel();
        HandleError(error);
    }

    void Cancel() {
        UnblockTouches();
        BackToOffer();
    }

    GetExtraBallInteractor _buy;
    Inject<lobby::PauseTutorialAction> _pauseTutorial;
    Inject<rewards::SetLevelUpDataAction> _setLevelUp;
    Inject<rewards::CollectCreditsTweenStopNotification> _stopCollect;
    Inject<marketing::SendBuyExtraBallEventAction> _sendPurchaseEvent;
};

class EndExtraGameController final : public RoundController {
public:
    void Execute() {
        if (!IsIn(RoundState::ExtraBallIdle) && !IsIn(RoundState::Kwikball) && !IsIn(RoundState::Restoration)) return;
        RoundFlags& flags = _round->flags;
        if (_extras->isKwikBall) {
            // It is the player's already, so it is placed first. The magnifier may not have been shown yet.
            Int& number = _extras->bestNumberToBuyWithKwikBall;
            number = _cards->FindMagnifierCell(number).number;
            // Stands in for the player's tap, and forceClose makes PlaceBall end the game after
            // this ball even if the server offers more.
            flags.isMagnifierButtonTapped = flags.forceClose = true;
        }
        flags.isEndOfBet = true;
        _extras->isExtraBall = _extras->isKwikBall = false;
        _pauseTutorial->Fire();
        _round->NextState();
    }

private:
    Inject<lobby::PauseTutorialAction> _pauseTutorial;
};

// The wild ball.

class UpdateMagnifierController : public RoundController {
public:
    void Execute(Int number) {
        // The magnifier may land on another number than the one asked for. Storing what comes back
        // keeps the number to be bought the same as the one under it.
        if (IsIn(RoundState::Kwikball)) _extras->bestNumberToBuyWithKwikBall = _cards->GetMagnifierPlacement(number);
    }
};

class KwikBallFullScreenAnimationEndedController final : public UpdateMagnifierController {
public:
    void Execute() {
        if (!IsIn(RoundState::Kwikball)) return;
        _extras->StartKwikballInteraction();
        // The Execute without a number hides the inherited one, hence the qualified call.
        UpdateMagnifierController::Execute(_extras->bestNumberToBuyWithKwikBall);
    }
};

// Bound to both the start and the restart action, so either runs the same call.
class StartMagnifierAutoTapCountDownController final : public RoundController {
public:
    void Execute() { _extras->StartMagnifierAutoTapCountDown(); }
};

class ForceBuyKwikBallController final {
public:
    // Buys nothing itself, but passes the order on as a notification.
    void Execute() { _confirm->Fire(); }

private:
    Inject<ForceBuyKwikBallNotification> _confirm;
};

class MagnifierButtonController final : public RoundController {
public:
    void Execute() {
        // A tap in another state is dropped, so that it cannot move the round on from there.
        if (!IsIn(RoundState::Kwikball)) return;
        _round->flags.isMagnifierButtonTapped = true;
        _round->NextState();
    }
};

class WildBallController final : public BallPurchaseController {
public:
    void Execute(Int number) {
        BlockTouches();
        // A failed call is reported and does not go back to the offer as a purchase would, for the
        // ball has already been bought.
        _place.Call(this, {GameRequest(EndPoints().wildBall), number}, &WildBallController::OnPlaced,
                    &WildBallController::OnRefused, &WildBallController::ReportError);
    }

private:
    void OnPlaced(const WildBallResponseVo& answer) {
        KeepSession(answer);
        UnblockTouches();
        // The cards must have the ball before WonAfter reads their wins.
        PlaceBall(answer);
        _round->SetWon(WonAfter(answer));
        _round->NextState();
    }

    void OnRefused(const ResponseErrorVo& error) {
        if (error.ranUntold) UnblockTouches();
        if (!RejoinIfRanUntold(error)) ReportError(error);
    }

    DoWildBallInteractor _place;
};

}  // namespace

void BindExtraBallControllers(Container& container) {
    container.BindHandler<BuyExtraButtonClickedAction, BuyExtraBallButtonController>();
    container.BindHandler<CheckCreditsToBuyExtraBallAction, CheckCreditsToBuyExtraBallController>();
    container.BindHandler<CancelBorrowPopUpAction, CancelBorrowPopUpController>();
    container.BindHandler<BuyExtraBallAction, BuyExtraBallController>();
    // Needs no class of its own: the end of the reveal only has to leave that state.
    container.BindHandler<GoToNextVideoBingoStateAction, LeaveStateController<RoundState::ExtraBallReveal>>();
    container.BindHandler<EndExtraGameAction, EndExtraGameController>();

    container.BindHandler<KwikBallFullScreenAnimationEndedAction, KwikBallFullScreenAnimationEndedController>();
    container.BindHandler<ShowMagnifierAction, UpdateMagnifierController>();
    container.BindHandler<StartMagnifierAutoTapCountDownAction, StartMagnifierAutoTapCountDownController>();
    container.BindHandler<RestartMagnifierAutoTapCountDownAction, StartMagnifierAutoTapCountDownController>();
    container.BindHandler<ForceBuyKwikBallAction, ForceBuyKwikBallController>();
    container.BindHandler<MagnifierButtonTappedAction, MagnifierButtonController>();
    container.BindHandler<KwikBallRequestAction, WildBallController>();
}

}  // namespace plexo::games::videobingo
