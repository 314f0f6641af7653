/*
 * Carries the steps that the room's controllers share, and the installer that binds the round's
 * models and controllers. The bet steps read the current bet from the bets model, so the bet has
 * to be set before FollowBet passes it on to the paytable, the cards, the saved bet and the event.
 */
#include "games/videobingo/round/presentation/round_controller.h"

#include "engine/scene/installer.h"
#include "lobby/tutorials/video_bingo_tutorial_model.h"

namespace plexo::games::videobingo {

void RoundController::ShowExperience(const GamificationInfoDomainLayerPoco& gamification) {
    // The credits come with the answer's own balance; an experience or a level left out is kept as shown.
    const Long xps = gamification.balance.xps.value_or(_user->Xps());
    // The new values are set before the bar is animated.
    _user->SetExperienceValues(xps, _user->XpsToNextLevel(), gamification.level.value_or(_user->Level()));
    _user->AnimateExperienceBar();
}

void RoundController::ShowPaytableAmounts() {
    _paytable->SetGamePrizesAmounts(_definitions->GetPaytablePrizesAmounts(_bets->CurrentBet()));
}

void RoundController::FollowBet() {
    ShowPaytableAmounts();
    _cards->NotifyColorUpdate(_bets->CurrentBetIndex());
    _saveBet->Fire();
    _eventInfo->BetUpdated(_bets->Stake(), _events->ActiveEvent());
}

void RoundController::SetBetFromStake(Long stake) {
    // The stake covers all cards: 100 with 4 cards looks for a bet of 25. Whole division drops the
    // rest, so 103 gives 25 too.
    _bets->SetBet(_bets->GetCurrentBetIndex(stake / _general->cards));
    FollowBet();
}

// On true the caller must leave the round's state alone, as the new login takes it over.
bool RoundController::RejoinIfRanUntold(const ResponseErrorVo& error) {
    if (!error.ranUntold) return false;
    _round->UpdateAutoPlay(false);
    _rejoin->Fire();
    return true;
}

/// The round of a video bingo room. The table and the bonus games have installers of their own.
class VideoBingoCorePresentationLayerInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        // Bound under both names, as RoundController injects the class while LeaveStateController
        // injects the interface.
        container.Bind<VideoBingoGameModel, IVideoBingoGameModel>();
        container.Bind<CardsModel, ICardsModel>();
        container.Bind<ExtraBallModel>();
        container.Bind<GameButtonsModel>();
        container.Bind<PaytableModel, IPaytableModel>();
        container.Bind<PrizeDefinitionsModel, IRoomRules>();
        container.Bind<JackpotModel>();
        container.Bind<lobby::VideoBingoPaytableVideoBingoTutorialModel, lobby::IVideoBingoTutorialModel>();

        BindGameInitializationController(container);
        BindPlayControllers(container);
        BindExtraBallControllers(container);
        BindEndOfBetControllers(container);
        BindIdleControllers(container);
    }
};
PLEXO_COMPONENT(VideoBingoCorePresentationLayerInstaller);

}  // namespace plexo::games::videobingo
