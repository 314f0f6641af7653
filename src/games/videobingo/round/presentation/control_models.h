// What the round has decided about the table's controls. Each value is told also when it has not changed.
#pragma once

#include "games/common/room_signals.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "games/videobingo/round/presentation/round_signals.h"

namespace plexo::games::videobingo {

class GameButtonsModel final {
public:
    void SetMainButtonState(MainButtonState state) const { _mainButton->Fire(state); }
    void SetTavrinPotEnabled(bool enabled) const { _pot->Fire(enabled); }

private:
    Inject<UpdatedPlayButtonStateNotification> _mainButton;
    Inject<UpdatedTavrinButtonStateNotification> _pot;
};

class PaytableModel final : public IPaytableModel {
public:
    /// This one is told only when it changes.
    void SetVisiblePaytable(bool visible) override {
        if (visible == std::exchange(_isVisible, visible)) return;
        _visibility->Fire(visible);
        visible ? _shown->Fire() : _hidden->Fire();
    }

    /// Demo mode is never on, not even between games: with it a player could force a win.
    void SetClickable(bool clickable) const {
        _demoMode->Fire(false);
        _clickable->Fire(clickable);
    }

    void SetVisibleJackpot(bool visible) const { _jackpot->Fire(visible); }
    void SetGamePrizesAmounts(std::vector<Long> amounts) const { _amounts->Fire(std::move(amounts)); }

private:
    Inject<UpdatedPaytableVisibilityNotification> _visibility;
    Inject<PaytableVisibleNotification> _shown;
    Inject<PaytableHiddenNotification> _hidden;
    Inject<UpdatedPaytableDemoModeStateNotification> _demoMode;
    Inject<UpdatePaytableClickableNotification> _clickable;
    Inject<UpdatedJackpotPaytableVisibilityNotification> _jackpot;
    Inject<UpdatedPaytableAmountsNotification> _amounts;
    bool _isVisible = false;
};

}  // namespace plexo::games::videobingo
