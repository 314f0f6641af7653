#pragma once

#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"
#include "server/session/user_model.h"

namespace plexo::games::slots {

/// The free games: how many are left, and what the room shows of them.
class SlotsBonusModel final : public Object {
public:
    /// A base spin has won a bonus, or a login has found one. Nothing of an earlier bonus is left.
    void Begin(std::string id, std::string expansion, Int freeGames);
    /// Takes a free spin's answer. Games that it added are not shown until their transition has ended.
    void CountFreeSpin(Int gamesLeft, bool endsBonus);

    /// Announces the games won since the last transition.
    void ShowTransition();
    void HideTransition();
    void PlayStartBonusAdviceSound() { _playEnterSound->Fire(); }
    /// The decoration and the music.
    void SetFreeGamesLook(bool enabled);

    /// As shown.
    Int FreeBonusGames() const { return _freeGames; }
    void SetFreeBonusGames(Int games);

    std::string bonusRoomId;
    std::string expansionSymbol;
    /// Won, with no free spin played yet in this visit.
    bool hasBonus = false;
    bool isEndBonus = false;
    /// The last free spin added games.
    bool shouldShowTransition = false;
    /// The first free spin needs both the bonus's reels and the end of the transition, which come in either order.
    bool hasMachine = false;
    bool waitsForMachine = false;
    /// As the last free spin's answer told them, and where that answer stands.
    std::optional<Long> answeredCredits;
    std::optional<ToldAt> answeredAt;
    /// Where the balance that the credits came from stood as the bonus began: one that sets them during the free games,
    /// as an event's shown meanwhile, is on the bar.
    std::optional<BalanceOrder> creditsAt;

private:
    Inject<ShowSlotsTransitionBonusNotification> _showTransition;
    Inject<HideSlotsTransitionBonusNotification> _hideTransition;
    Inject<SlotsEnableBonusElementsNotification> _enableElements;
    Inject<PlayBonusBackgroundMusicNotification> _playMusic;
    Inject<PlayEnterBonusSoundNotification> _playEnterSound;
    Inject<UpdatedFreeGamesNotification> _freeGamesUpdated;
    Inject<IUserModel> _user;
    Int _freeGames = 0;
    /// What the count becomes when a transition ends; 0 before the first.
    Int _freeGamesNewValue = 0;
};

class SlotsRespinModel final : public Object {
public:
    void SetTransitionEnabled(bool enabled) { _enableTransition->Fire(enabled); }
    /// Turns each column of the window that shows the expansion symbol.
    void SetRespinResultPositions(const SymbolWindowResponsePoco& window, const std::string& expansionSymbol);

    /// The next free spin is a respin.
    bool hasRespin = false;

private:
    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SlotsEnableRespinTransitionNotification> _enableTransition;
    Inject<SlotsRespinNotification> _respin;
};

}  // namespace plexo::games::slots
