/*
 * Replays a draw that is known in full beforehand: the balls and their prize pictures are stored
 * first, then taken one at a time, with the cards, the win and the signals following each ball.
 * Load only stores a restored game, and RestoreTable later puts it on show in one go. Extra balls
 * take the same path through the prize pictures as the last balls of the draw, so both share the
 * checks for a near bingo or jackpot.
 */
#include "games/videobingo/round/presentation/game_model.h"

#include <algorithm>

#include "games/videobingo/bonus/bonus_additional_info.h"
#include "platform/base/numbers.h"

namespace plexo::games::videobingo {

Long VideoBingoGameModel::NormalizedWin() const {
    const Long bet = _bets->CurrentBet();
    // Whole bets only: a win of 250 at a bet of 100 gives 2. The test also keeps a zero bet from
    // dividing.
    return bet > 0 ? _won / bet : 0;
}

void VideoBingoGameModel::UpdateAutoPlay(bool enable) {
    _isAutoExtraction = enable;
    if (enable) {
        // Switching auto play on counts as a press of the play button; switching it off while idle
        // takes that press back.
        flags.isPlayButtonClicked = true;
    } else if (_state == RoundState::Idle) {
        flags.isPlayButtonClicked = false;
    } else if (_state != RoundState::ExtraBallIdle && _state != RoundState::Kwikball) {
        // Where the round waits for the player, nothing would enable the button again.
        SetButton(MainButtonState::PlayDisabled);
    }
}

void VideoBingoGameModel::PlayButtonClicked() {
    _stopCollect->Fire();
    flags.isPlayButtonClicked = true;
}

bool VideoBingoGameModel::PreventNewBetFromEvent() {
    const bool hasBallsToBuy = _extras->isExtraBall || _extras->isKwikBall;
    // At an equal stake there is nothing to ask, and the events model is left untouched.
    if (!_events->ActiveEvent() || !hasBallsToBuy || _eventInfo->InitialBet() == _bets->Stake()) return false;
    _events->SetPreventBet(true);
    return true;
}

// The draw, the win and the auto play setting stay as they are; Load replaces the first two.
void VideoBingoGameModel::Restart() {
    _state = _previousState = RoundState::Undefined;
    flags = {};
    _hasAnnouncedOneToBingo = _hasPerformedEndOfBet = false;
}

void VideoBingoGameModel::Load(const RoomLoginResponseVo& login) {
    const GameInfoDomainLayerPoco& game = login.gameInfo;
    _additionalGameInformation = login.additionalGameInfo;
    _denomination = login.denomination;
    SetDraw(game.balls, game.prizes);
    // GetBallPrizes reads this when RestoreTable explains the first picture, so it has to be set
    // by then.
    _extractionEnded = game.gameState != "START";
    _restoredExtraBalls = game.extraballs;
    if (game.restoreBonusAdditionalInfo.IsObject())
        _restoredMisteryWins = FromJson<BonusAdditionalInfoPoco>(game.restoreBonusAdditionalInfo).multiplierPrizes;

    // A bonus that is restored adds its own wins.
    _won = game.winCredits;
    // For a bonus the win stays at winCredits. Otherwise 100 with restored wins of 20 and 30 and a
    // bonus win of 40 makes 190; a negative bonus win counts as 0.
    if (game.isBonus) return;
    for (const Long win : _restoredMisteryWins) _won = CheckedAdd(_won, win);
    _won = CheckedAdd(_won, std::max<Long>(game.winCreditsBonus, 0));
}

void VideoBingoGameModel::RestoreTable() {
    if (_serverBalls.empty()) {
        // Without a draw, each base position gets -1 in place of a ball number.
        _ballsRestored->Fire(std::vector<Int>(_general->baseBalls, -1));
    } else {
        // Only the base balls go out here, so a stored draw must hold at least baseBalls numbers;
        // the cards get all of them.
        _ballsRestored->Fire({_serverBalls.begin(), _serverBalls.begin() + _general->baseBalls});
        _cards->RestoreCards(_serverBalls, GetBallPrizes(_gamePrizes.at(0)), _restoredMisteryWins);
    }
    _bigBall->Fire(_extras->isExtraBall ? BigBallViewValue::Hidden() : BigBallViewValue::Shown());
    if (!_serverBalls.empty()) _bigBallNumber->Fire(_serverBalls.back());
    // Has to precede the next line, which shows the row only if some slot is taken by then.
    _extras->RestoreExtraBalls(_restoredExtraBalls);
    _extras->SetCanalExtraViewValue({.visible = _extras->HasPurchasedExtraBalls()});
}

void VideoBingoGameModel::SetDraw(std::vector<Int> balls, GamePrizes pictures) {
    _serverBalls = std::move(balls);
    _gamePrizes = std::move(pictures);
    // The next ExtractBall starts again at the first ball.
    _extractedBalls = 0;
}

void VideoBingoGameModel::ExtractBall() {
    const std::size_t position = _extractedBalls++;
    // Asking for a ball beyond the end of the draw throws here.
    const Int ball = _serverBalls.at(position);
    const std::size_t remaining = _serverBalls.size() - _extractedBalls;
    // Set before the picture is applied, because the prize checks below treat the final ball
    // differently.
    _extractionEnded = remaining == 0;

    // The pictures are those of the last balls.
    if (remaining < _gamePrizes.size()) {
        // With 30 balls and 3 pictures, position 27 leaves 2 balls and takes picture 0, while
        // position 29 leaves none and takes picture 2.
        ApplyPicture(ball, _gamePrizes[_gamePrizes.size() - 1 - remaining]);
        // Taken over from the cards as a total, not added to the previous win.
        _won = _cards->GetCardsWon();
    } else {
        _cards->UpdateCards(ball);
    }

    _bigBallNumber->Fire(ball);
    _bigBall->Fire(BigBallViewValue::Shown());
    _ballDrawn->Fire(ball, static_cast<Int>(position));
}

void VideoBingoGameModel::ApplyPicture(Int ball, const GamePrizesDomainLayerPoco& picture) {
    const PrizeValues prizes = GetBallPrizes(picture);
    _cards->UpdateCards(ball, prizes);
    CheckIfOneToJackpotOrOneToBingo(prizes);
}

PrizeValues VideoBingoGameModel::GetBallPrizes(const GamePrizesDomainLayerPoco& picture) {
    PrizeValues prizes = _definitions->Explain(picture);
    for (const auto& [game, definition] : prizes) {
        // While the draw is still running, visibleUncover is not touched, whatever the prize.
        if (_extractionEnded && definition.prizeAmount >= _general->uncoverVisibleMinimumPrizeValue)
            _extras->visibleUncover = game.isPossiblePrize;
    }
    return prizes;
}

void VideoBingoGameModel::CheckIfOneToJackpotOrOneToBingo(const PrizeValues& prizes) {
    // Also keeps front() below from being called on an empty list; the animations then stay as
    // they were.
    if (prizes.empty()) return;
    bool nearsJackpot = false;
    bool nearsBingo = false;
    for (const auto& [game, definition] : prizes) {
        nearsJackpot |= game.isPossiblePrize && definition.isJackpot;
        nearsBingo |= game.isPossiblePrize && game.id == kBingoPrizeId;
    }
    // Where the bingo is the jackpot, it is so only until the last base ball.
    if (_definitions->IsBingoAJackpot()) (_extractionEnded ? nearsJackpot : nearsBingo) = false;

    // The first prize names the card for the whole picture, so both animations go to that one
    // card.
    const Int card = prizes.front().game.cardIndex;
    _cards->SetOneToJackpotPrizeAnimation(card, nearsJackpot);
    // The exchange runs only if a bingo is near, so other balls do not use up the single
    // announcement. Restart makes it available again.
    _cards->SetOneToBingoPrizeAnimation(card, nearsBingo && !std::exchange(_hasAnnouncedOneToBingo, true));
}

void VideoBingoGameModel::ShowFinalExtraBalls() {
    // Comes first so that phantom balls count in the check below: a row holding nothing else is
    // still shown.
    _extras->NotifyUpdateExtraBalls();
    _extras->SetCanalExtraViewValue({.visible = _extras->HasPurchasedExtraBalls()});
    _rowTouch->Fire(false);
}

}  // namespace plexo::games::videobingo
