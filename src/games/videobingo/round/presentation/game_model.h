#pragma once

#include "events/presentation/event_info_model.h"
#include "events/presentation/events_model.h"
#include "games/common/bets_model.h"
#include "games/videobingo/bonus/bonus_manager_model.h"
#include "games/videobingo/round/presentation/cards_model.h"
#include "games/videobingo/round/presentation/control_models.h"
#include "games/videobingo/round/presentation/extra_ball_model.h"
#include "games/videobingo/round/presentation/request_signals.h"
#include "managers/assetbundles/resources_manager.h"
#include "rewards/bar/bar_signals.h"
#include "server/session/user_model.h"

namespace plexo::games::videobingo {

/// What a controller sets before it calls NextState, to say where the round is to go.
struct RoundFlags {
    // What the player wants.
    bool isPlayButtonClicked = false;
    bool changeCards = false;
    /// A slot, or kNextFreeSlot.
    std::optional<Int> requestedExtraBall;
    bool isMagnifierButtonTapped = false;
    /// The extra game is being closed with the wild ball still to place.
    bool forceClose = false;
    std::optional<std::string> demoPrizeId;
    std::optional<std::string> customZividRequest;

    // What became of a request.
    bool isPlayCanceled = false;
    /// Refused by the server, or by the player at the borrow popup.
    bool isExtraCanceled = false;
    /// The end of the bet has still to be sent.
    bool isEndOfBet = false;
    bool isBonus = false;
};

/// One play after another: replays the server's draw ball by ball, and sets the table for each state.
/// The states themselves are in round_states.cpp.
class VideoBingoGameModel final : public IVideoBingoGameModel {
public:
    RoundFlags flags;

    RoundState State() const override { return _state; }
    RoundState PreviousState() const { return _previousState; }
    void NextState() override;

    Long Won() const override { return _won; }
    void SetWon(Long won) override { _won = won; }
    /// In bets per card.
    Long NormalizedWin() const;
    bool IsBonus() const override { return flags.isBonus; }
    const Json& AdditionalGameInformation() const override { return _additionalGameInformation; }
    Double Denomination() const { return _denomination; }

    bool IsAutoExtraction() const override { return _isAutoExtraction; }
    void UpdateAutoPlay(bool enable) override;
    void PlayButtonClicked();

    /// For a room that logs in again: the next NextState leads into the Restoration state, as at the room's entry.
    void Restart();
    /// What the Restoration state will put on the table. Throws when the bonus information cannot be read.
    void Load(const RoomLoginResponseVo& login);
    void SetDraw(std::vector<Int> balls, GamePrizes pictures);
    /// An extra ball or the wild ball.
    void ExtractExtraBall(Int number, const GamePrizesDomainLayerPoco& picture) { ApplyPicture(number, picture); }
    /// Fills the free slots with the phantom balls, and shows the row if it holds any ball.
    void ShowFinalExtraBalls();
    /// Whether a restored game with balls to buy is at another stake than the room's event. The events model is then
    /// told to apply its own at the end of the bet.
    bool PreventNewBetFromEvent();

private:
    RoundState Successor() const;
    RoundState AfterServerRequest() const;
    /// Prizes, then the rest of the draw, then the wild ball or extra balls; with none of them, `otherwise`.
    RoundState AfterBall(RoundState otherwise) const;
    RoundState BonusOrRecount() const;

    void Enter();
    void EnterRestoration();
    void EnterIdle();
    void EnterServerRequest();
    void EnterExtraction();
    void EnterAnimation();
    void EnterCancelAnimation();
    void EnterExtraBallIdle();
    void EnterExtraBallReveal();
    void EnterKwikball();
    void EnterEndOfBet();
    void EnterBonus();
    void EnterRecount();

    /// While a game runs there is no drum, and neither the paytable nor the row of extra balls takes a touch.
    void LockTable();
    void SetButton(MainButtonState state) { _buttons->SetMainButtonState(state); }
    /// The first in auto play.
    void SetButton(MainButtonState automatic, MainButtonState manual);
    void SetJackpotReachable(bool reachable);
    void ShowWon();

    void RestoreTable();
    void ExtractBall();
    void ApplyPicture(Int ball, const GamePrizesDomainLayerPoco& picture);
    PrizeValues GetBallPrizes(const GamePrizesDomainLayerPoco& picture);
    void CheckIfOneToJackpotOrOneToBingo(const PrizeValues& prizes);

    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<CardsModel> _cards;
    Inject<ExtraBallModel> _extras;
    Inject<PrizeDefinitionsModel> _definitions;
    Inject<PaytableModel> _paytable;
    Inject<GameButtonsModel> _buttons;
    Inject<IBetsModel> _bets;
    Inject<IUserModel> _user;
    Inject<IResourcesManager> _resources;
    Inject<events::IEventsModel> _events;
    Inject<events::IEventInfoModel> _eventInfo;
    InjectOptional<IBonusManagerModel> _bonusManager;

    Inject<PlayRequestAction> _requestPlay;
    Inject<DemoModePlayRequestAction> _requestDemo;
    Inject<CustomZividRequestAction> _requestCustomDemo;
    Inject<CheckCreditsToBuyExtraBallAction> _requestExtraBall;
    Inject<KwikBallRequestAction> _requestKwikBall;
    Inject<EndOfBetAction> _requestEndOfBet;

    Inject<UpdatedBallsExtractionNotification> _ballDrawn;
    Inject<RestoredBaseBallsExtractionNotification> _ballsRestored;
    Inject<ResetBallsForNextExtractionNotification> _resetBalls;
    Inject<UpdatedBigBallNumberNotification> _bigBallNumber;
    Inject<UpdatedBigBallStateNotification> _bigBall;
    Inject<ShowDrumNotification> _drum;
    Inject<UpdatedClampVisibilityNotification> _clamp;
    Inject<UpdatedCardsTappingStateNotification> _cardsTapping;
    Inject<CancelPrizesAnimationsNotification> _cancelPrizes;
    Inject<UpdatedExtraBallPrizeNotification> _showOffer;
    Inject<DestroyExtraBallNotification> _destroyExtraBall;
    Inject<DestroyExtraBigBallNotification> _destroyExtraBigBall;
    Inject<StopExtraBallAudioClipLoopNotification> _stopExtraLoop;
    Inject<UpdateCanalExtraColliderStateNotification> _rowTouch;
    Inject<ShowKwikBallFullScreenNotification> _showKwikBall;
    Inject<StopKwikBallInteractionNotification> _stopKwikBall;
    Inject<UpdatedJackpotMarkVisibilityNotification> _jackpotMark;
    Inject<AnimateWonValueNotification> _wonChanged;
    Inject<StartRecountAnimationNotification> _startRecount;
    Inject<StopRecountAnimationNotification> _stopRecount;
    Inject<rewards::CollectCreditsTweenStopNotification> _stopCollect;

    RoundState _state = RoundState::Undefined;
    RoundState _previousState = RoundState::Undefined;
    Json _additionalGameInformation;
    Double _denomination = 0;
    bool _isAutoExtraction = false;

    std::vector<Int> _serverBalls;
    GamePrizes _gamePrizes;
    std::size_t _extractedBalls = 0;
    bool _extractionEnded = false;
    bool _hasAnnouncedOneToBingo = false;
    bool _hasPerformedEndOfBet = false;
    Long _won = 0;

    std::vector<ExtraBallDomainLayerPoco> _restoredExtraBalls;
    std::vector<Long> _restoredMisteryWins;
};

}  // namespace plexo::games::videobingo
