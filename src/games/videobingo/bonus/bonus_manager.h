#pragma once

#include "games/videobingo/bonus/bonus_manager_model.h"
#include "games/videobingo/bonus/bonus_signals.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "server/session/user_model.h"

namespace plexo::games::videobingo {

/// The bonus manager as the bonus games see it.
class BonusManagerModel final : public Object, public IBonusManagerModel {
public:
    void SetCredits(Long credits) override { _updatedBalance->Fire(credits); }
    void SetNextBonus(const std::string& bonus, bool isLastBonus, Int multiplicator,
                      std::optional<GameInfoDomainLayerPoco> gameRestorationInfo,
                      const Json& additionalGameInfo) override;
    bool HasNextBonus() const override { return !_isLastBonus; }
    void NextState() override;
    /// The bonus under way is given up, its view being closed, so that a login restores it anew: the close moves the
    /// manager on to waiting for it.
    void Abandon();

    /// By the running bonus so far.
    void SetBonusWon(Long won) { _updatedGameTotalWon->Fire(won); }
    /// What came with the id of the running bonus.
    const Json& AdditionalInfo() const { return _additionalInfo; }
    /// Only the first bonus after a login has any.
    const std::optional<GameInfoDomainLayerPoco>& NextRestorationInfo() const { return _nextRestorationInfo; }
    /// The last that the server has named, which may have been before an earlier bonus of the chain.
    std::optional<Long> GetMiniJackpotValue() const { return _miniJackpotValue; }
    /// The player's credits as the running bonus's last answer gave them, if it did.
    std::optional<Long> AnsweredCredits() const { return _answeredCredits; }
    void SetAnsweredCredits(std::optional<Long> credits) { _answeredCredits = credits; }
    /// As the bar showed them when the game's first bonus began, before the game's win was counted in.
    Long CreditsBeforeTheGame() const { return _creditsBeforeTheGame; }
    /// Where the balance that the credits came from stood when the game's bonuses last set them, or when the first
    /// began.
    const std::optional<BalanceOrder>& CreditsLeftAt() const { return _creditsLeftAt; }
    void LeaveCreditsAt(std::optional<BalanceOrder> order) { _creditsLeftAt = order; }
    /// The credits of the latest balance that set them otherwise while the game's bonuses ran, as an event's shown
    /// meanwhile: the bar holds them.
    std::optional<Long> CreditsOnTheBar() const { return _creditsOnTheBar; }
    void SetCreditsOnTheBar(Long credits) { _creditsOnTheBar = credits; }

private:
    enum class StateType { Waiting, NextBonus, Running, Abandoned };

    void StartNextBonus();
    void End();
    void Clear();

    Inject<IVideoBingoGameModel> _videoBingoGame;
    Inject<EnabledBonusNotification> _enabledBonus;
    Inject<UpdatedBalanceNotification> _updatedBalance;
    Inject<UpdatedGameTotalWonNotification> _updatedGameTotalWon;
    Inject<IUserModel> _user;
    StateType _state = StateType::Waiting;
    std::string _nextBonus;
    bool _isLastBonus = false;
    Json _additionalInfo;
    std::optional<GameInfoDomainLayerPoco> _nextRestorationInfo;
    std::optional<Long> _miniJackpotValue;
    std::optional<Long> _answeredCredits;
    Long _creditsBeforeTheGame = 0;
    std::optional<BalanceOrder> _creditsLeftAt;
    std::optional<Long> _creditsOnTheBar;
};

/// The card that the intro plays over: the first that has won a bonus game, or else the first of all.
Int FirstBonusCard(const ICardsModel& cards);

}  // namespace plexo::games::videobingo
