// The round's states: which follows which, and what each does on entry. Whatever may move the round on, be it a
// request, an animation or NextState itself, is the last thing that an entry does.
#include "foundation/exceptions.h"
#include "games/videobingo/round/presentation/game_model.h"

namespace plexo::games::videobingo {

using enum RoundState;
using enum MainButtonState;

// Successor reads _previousState, so the next state is worked out before either field changes.
// Enter may call NextState again and run through several states before it returns, so nothing may
// follow it here.
void VideoBingoGameModel::NextState() {
    const RoundState next = Successor();
    _previousState = std::exchange(_state, next);
    Enter();
}

// Only chooses, changing nothing. Returning the current state is a real step: NextState enters it
// afresh, which is how Extraction goes from ball to ball and Bonus from one bonus to the next.
RoundState VideoBingoGameModel::Successor() const {
    switch (_state) {
        case Undefined: return Restoration;
        case Restoration:
            // Several of these may hold in a restored game, so their order is the priority: bonus,
            // wild ball, extra-ball offer, then an unclosed bet.
            if (flags.isBonus) return Bonus;
            if (_extras->isKwikBall) return Kwikball;
            if (_extras->isExtraBall) return ExtraBallIdle;
            return flags.isEndOfBet ? ServerRequest : Idle;
        case Idle: {
            const bool isDemo = flags.demoPrizeId || flags.customZividRequest;
            return flags.isPlayButtonClicked || _isAutoExtraction || isDemo || flags.changeCards ? ServerRequest : Idle;
        }
        case ServerRequest: return AfterServerRequest();
        case Extraction: return AfterBall(ServerRequest);
        case Animation: return CancelAnimation;
        case CancelAnimation: return AfterBall(EndOfBet);
        case ExtraBallIdle: return ServerRequest;
        case ExtraBallReveal: return _cards->HasPrizesToShow() ? Animation : ExtraBallIdle;
        case Kwikball: return _cards->HasPrizesToShow() ? Animation : ServerRequest;
        case EndOfBet: return _hasPerformedEndOfBet ? BonusOrRecount() : ServerRequest;
        case Bonus: return BonusOrRecount();
        case Recount: break;
    }
    return Idle;
}

// Here _previousState is the state that led to ServerRequest. The cancellations are tested first,
// so a refused play or purchase never reaches the switch, which would carry on as if it had
// succeeded.
RoundState VideoBingoGameModel::AfterServerRequest() const {
    if (flags.changeCards) return Idle;
    if (flags.isExtraCanceled) return ExtraBallIdle;
    if (flags.isPlayCanceled) return Idle;
    if (_cards->HasPrizesToShow() && !flags.forceClose) return Animation;

    switch (_previousState) {
        case Idle: return Extraction;
        case Extraction: return EndOfBet;
        case ExtraBallIdle:
        case Kwikball:
            if (_extras->isKwikBall) return Kwikball;
            return _extras->isExtraBall ? ExtraBallReveal : EndOfBet;
        // Reached when the closing request followed EndOfBet. If the bet was closed earlier,
        // _hasPerformedEndOfBet is already true and BonusOrRecount makes this choice instead.
        case EndOfBet: return flags.isBonus ? Bonus : Recount;
        case Restoration:
            // A restored wild ball has been placed to close the game.
            if (!_hasPerformedEndOfBet && flags.isEndOfBet) return ServerRequest;
            [[fallthrough]];
        case ServerRequest:
            // The closing request was sent from a restored game, either at once or after its wild
            // ball: Restoration, ServerRequest, ServerRequest, EndOfBet.
            if (_hasPerformedEndOfBet) return EndOfBet;
            break;
        default: break;
    }
    throw PresentationLayerException(
        fmt::format("Wrong state, currrent: ServerRequestState previous: {}State", EnumName(_previousState)));
}

// Shared by a drawn ball and a finished prize animation. A prize on a ball in mid-draw gives
// Animation, CancelAnimation, then Extraction again. Once the draw is over, the wild ball goes
// before the extra-ball offer, and otherwise is the way out when neither is left.
RoundState VideoBingoGameModel::AfterBall(RoundState otherwise) const {
    if (_cards->HasPrizesToShow()) return Animation;
    if (!_extractionEnded) return Extraction;
    if (_extras->isKwikBall) return Kwikball;
    return _extras->isExtraBall ? ExtraBallIdle : otherwise;
}

RoundState VideoBingoGameModel::BonusOrRecount() const {
    return flags.isBonus && _bonusManager->HasNextBonus() ? Bonus : Recount;
}

void VideoBingoGameModel::Enter() {
    switch (_state) {
        case Undefined: return;
        case Restoration: return EnterRestoration();
        case Idle: return EnterIdle();
        case ServerRequest: return EnterServerRequest();
        case Extraction: return EnterExtraction();
        case Animation: return EnterAnimation();
        case CancelAnimation: return EnterCancelAnimation();
        case ExtraBallIdle: return EnterExtraBallIdle();
        case ExtraBallReveal: return EnterExtraBallReveal();
        case Kwikball: return EnterKwikball();
        case EndOfBet: return EnterEndOfBet();
        case Bonus: return EnterBonus();
        case Recount: return EnterRecount();
    }
}

// NextState at the end picks the stage to resume from flags and _extras, so both must hold the
// restored game by then.
void VideoBingoGameModel::EnterRestoration() {
    LockTable();
    _stopKwikBall->Fire();
    _bets->SetBetEnabled(false);
    SetButton(PlayDisabled);
    _buttons->SetTavrinPotEnabled(true);
    _cards->ResetExtractedNears();
    ShowWon();
    RestoreTable();
    _rowTouch->Fire(false);
    // Otherwise the login asks the player first.
    if (!PreventNewBetFromEvent()) NextState();
}

void VideoBingoGameModel::EnterIdle() {
    // Wipes every flag of the last game in one go, so the click has to be taken out of the old
    // value first.
    const bool wasClicked = std::exchange(flags, {}).isPlayButtonClicked;
    // Left true, _extractionEnded would make EnterExtraction skip the next draw, and
    // _hasPerformedEndOfBet would keep the next bet from being closed.
    _extractionEnded = _hasAnnouncedOneToBingo = _hasPerformedEndOfBet = false;
    _extras->isExtraBall = _extras->isKwikBall = _extras->visibleUncover = false;

    _cardsTapping->Fire(true);
    _cards->UpdateCardsTapping(true);
    _cards->ResetExtractedNears();
    SetJackpotReachable(true);
    _bets->SetBetEnabled(true);
    _paytable->SetClickable(true);
    _rowTouch->Fire(false);
    SetButton(StopAutoEnabled, PlayEnabled);
    _buttons->SetTavrinPotEnabled(true);
    _destroyExtraBall->Fire();
    _destroyExtraBigBall->Fire();
    _stopExtraLoop->Fire();
    if (wasClicked) _stopRecount->Fire();

    // Coming from a restoration, a change of cards or a cancelled play, there is no finished game
    // to keep in view, so the row is emptied and the drum appears without delay.
    if (_previousState == Restoration || _previousState == ServerRequest) {
        _extras->SetCanalExtraViewValue({});
        _drum->Fire({.isVisible = true});
        _bigBall->Fire(BigBallViewValue::Hidden());
    } else {
        // The game just played stays in view for a while.
        if (_extras->HasPurchasedExtraBalls()) _extras->SetCanalExtraViewValue({.visible = true, .timeout = true});
        _drum->Fire({.hasDelay = true, .isVisible = true});
        _bigBall->Fire({.itStartsVisible = true, .bigBallDelay = BigBallDelayType::WaitDrum});
    }
    // Auto play goes straight on to ServerRequest from inside this entry, so it has to stay last.
    if (_isAutoExtraction) NextState();
}

// Sends at most one request per entry and then waits for its answer. When there is nothing to ask,
// it passes through to the next state.
void VideoBingoGameModel::EnterServerRequest() {
    _paytable->SetClickable(false);
    _cardsTapping->Fire(false);
    _bets->SetBetEnabled(false);
    _rowTouch->Fire(false);
    _buttons->SetTavrinPotEnabled(true);
    if (_previousState == ExtraBallIdle || _previousState == Kwikball) SetButton(ExtraDisabled);
    if (_previousState == Extraction) SetButton(StopAutoEnabled, SkipDisabled);

    if (_previousState == Idle) {
        // The win is cleared when leaving Idle rather than on entering it, so the last win stays
        // up between games.
        _won = 0;
        _wonChanged->Fire({});
        SetButton(PlayDisabled);
        if (flags.customZividRequest) return _requestCustomDemo->Fire(*flags.customZividRequest);
        if (flags.demoPrizeId) return _requestDemo->Fire(*flags.demoPrizeId);
        if (!flags.changeCards) _requestPlay->Fire();
    } else if (const std::optional<Int> position = std::exchange(flags.requestedExtraBall, {})) {
        _requestExtraBall->Fire(*position);
    } else if (std::exchange(flags.isMagnifierButtonTapped, false)) {
        _extras->StopMagnifierAutoTapCountdown();
        _requestKwikBall->Fire(_extras->bestNumberToBuyWithKwikBall);
    } else if (flags.isEndOfBet && !_hasPerformedEndOfBet) {
        // Both are set before the request goes out, as its answer moves the round on and the
        // successor depends on them. The pair also keeps the bet from being closed twice.
        _hasPerformedEndOfBet = true;
        flags.isEndOfBet = false;
        _requestEndOfBet->Fire();
    } else {
        NextState();
    }
}

void VideoBingoGameModel::EnterExtraction() {
    // A draw that is already over goes straight to AfterBall, with the balls and cards left as
    // they are.
    if (_extractionEnded) return NextState();

    _extras->ResetExtraBalls();
    _clamp->Fire(false);
    LockTable();
    SetButton(StopAutoEnabled, PlayDisabled);
    // True for the first ball of a game. Later balls come from Extraction or CancelAnimation and
    // must keep what has been marked so far.
    if (_previousState == ServerRequest) {
        _resetBalls->Fire();
        _cards->ResetCards();
        _cards->UpdateCardsTapping(false);
        _extras->SetCanalExtraViewValue({});
        _bets->SetBetEnabled(false);
        _buttons->SetTavrinPotEnabled(true);
    }
    ExtractBall();
}

// Stays here until the prizes have played or the player skips them; both ways lead to
// CancelAnimation.
void VideoBingoGameModel::EnterAnimation() {
    LockTable();
    _bigBall->Fire(BigBallViewValue::Shown());
    _bets->SetBetEnabled(false);
    SetButton(SkipEnabled);
    _buttons->SetTavrinPotEnabled(true);
    _wonChanged->Fire({.to = _won, .hasLerp = true, .isVisible = true, .prizeId = _cards->LeadingPrizeId()});
    _cards->PlayPrizeAnimations();
}

// Passes straight through, ending whatever prize animation still runs before the next ball or
// offer.
void VideoBingoGameModel::EnterCancelAnimation() {
    LockTable();
    _bigBall->Fire(BigBallViewValue::Shown());
    _cancelPrizes->Fire();
    SetButton(StopAutoDisabled, SkipDisabled);
    NextState();
}

void VideoBingoGameModel::EnterExtraBallIdle() {
    // Left set, this would send the answer to the next purchase back here without revealing its
    // ball.
    flags.isExtraCanceled = false;
    LockTable();
    _bigBall->Fire(BigBallViewValue::Hidden());
    _stopKwikBall->Fire();
    SetJackpotReachable(false);
    _bets->SetBetEnabled(false);
    SetButton(ExtraEnabled);
    _buttons->SetTavrinPotEnabled(false);
    _rowTouch->Fire(true);
    // After a request this state is reached by a cancelled purchase. The old offer must go before
    // the new one is shown, as either signal would remove the new one too.
    if (_previousState == ServerRequest) {
        _destroyExtraBigBall->Fire();
        _destroyExtraBall->Fire();
    }

    const ExtraBallOffer& offer = _extras->offer;
    // Fills BuyExtraBallViewValue by position, where price and discount share a type and could be
    // swapped unnoticed. A price of 0 makes the ball free.
    _showOffer->Fire({offer.price == 0, _extras->visibleUncover, offer.price, offer.priceDiscount, offer.pricePerCent});
    // Once a ball has been bought the row is already open, and opening it again would repeat its
    // sound.
    if (!_extras->HasPurchasedExtraBalls()) _extras->SetCanalExtraViewValue({.visible = true, .playSound = true});
}

void VideoBingoGameModel::EnterExtraBallReveal() {
    LockTable();
    SetJackpotReachable(false);
    _bets->SetBetEnabled(false);
    SetButton(ExtraDisabled);
    ShowWon();
    _buttons->SetTavrinPotEnabled(true);
    // The third value makes the view fire GoToNextVideoBingoStateAction when it is done, and that
    // is what ends this state.
    _bigBall->Fire({true, true, true, BigBallDelayType::ExtraBall});
}

// Waits for a number to be chosen. ServerRequest then sends it, unless there are prizes to show
// first.
void VideoBingoGameModel::EnterKwikball() {
    LockTable();
    SetButton(KwikBallEnabled);
    _destroyExtraBall->Fire();
    _bigBall->Fire(BigBallViewValue::Hidden());
    SetJackpotReachable(false);
    _bets->SetBetEnabled(false);
    _buttons->SetTavrinPotEnabled(true);
    // No offer has opened the row when the wild ball is restored or comes straight after the draw. Its marker stands
    // in the row, so the row is shown all the same; straight after the draw it opens quietly, as no offer is made.
    const bool wasOffered = _previousState == ServerRequest;
    if (!wasOffered && !_extras->HasPurchasedExtraBalls())
        _extras->SetCanalExtraViewValue({.visible = true, .playSound = _previousState == Restoration});
    _showKwikBall->Fire();
}

void VideoBingoGameModel::EnterEndOfBet() {
    // A forced close has skipped the prize animation, so the prizes still waiting are dropped.
    if (flags.forceClose) _cards->ForgetPrizesToShow();
    SetButton(StopAutoEnabled, PlayDisabled);
    _paytable->SetVisibleJackpot(true);
    _destroyExtraBigBall->Fire();
    LockTable();
    _bigBall->Fire(BigBallViewValue::Shown());
    if (_extras->AreAllExtraBallsPurchased()) _clamp->Fire(true);
    _stopExtraLoop->Fire();
    ShowFinalExtraBalls();
    NextState();
}

// Runs once for each bonus, as BonusOrRecount returns here while the manager has another.
void VideoBingoGameModel::EnterBonus() {
    LockTable();
    _buttons->SetTavrinPotEnabled(true);
    _bets->SetBetEnabled(false);
    SetButton(StopAutoEnabled, PlayDisabled);
    _bonusManager->NextState();
}

void VideoBingoGameModel::EnterRecount() {
    if (_previousState == Bonus) _resources->UnloadUnusedAssetsFromDynamicInstantiation();
    _bets->SetBetEnabled(true);
    LockTable();
    _bigBall->Fire(BigBallViewValue::Shown());
    ShowWon();
    _buttons->SetTavrinPotEnabled(true);
    SetButton(SkipEnabled);
    // Fills RecountAnimationStepViewValue by position. With a win of 0 hasAnimation is false.
    _startRecount->Fire({_user->StartRecountCredits(), _user->EndRecountCredits(), NormalizedWin(), _won > 0, _won});
}

// The empty value hides the drum at once. The row's touch goes off as well, so EnterExtraBallIdle
// has to switch it on after this call.
void VideoBingoGameModel::LockTable() {
    _paytable->SetClickable(false);
    _drum->Fire({});
    _rowTouch->Fire(false);
}

// The first button is for auto play, the second for a game played by hand.
void VideoBingoGameModel::SetButton(MainButtonState automatic, MainButtonState manual) {
    SetButton(_isAutoExtraction ? automatic : manual);
}

void VideoBingoGameModel::SetJackpotReachable(bool reachable) {
    _jackpotMark->Fire(reachable);
    _paytable->SetVisibleJackpot(reachable);
}

// A win of 0 sends nothing, so the counter keeps what it shows.
void VideoBingoGameModel::ShowWon() {
    if (_won > 0) _wonChanged->Fire({.to = _won, .isVisible = true});
}

}  // namespace plexo::games::videobingo
