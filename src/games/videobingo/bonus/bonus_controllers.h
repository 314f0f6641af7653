#pragma once

#include "games/videobingo/bonus/base_bonus_model.h"
#include "games/videobingo/bonus/bonus_manager.h"

namespace plexo::games::videobingo {

/// Sends a pick, and moves the bonus on with its answer.
class BaseBonusItemSelectedController : public Object {
public:
    void Execute(Int itemPressed);

protected:
    /// Throws for an answer that does not fit.
    virtual void OnAnswer(const BaseBonusResponseVo& answer);

    Inject<BaseBonusModel> _model;
    Inject<BonusManagerModel> _manager;
    Inject<ICardsModel> _cards;
    BonusSession _session;

private:
    BonusErrors _errors;
};

/// Gives a bonus its own copies of the signals that all of them use.
void DeclareBonusSignals(Container& container);
/// The same, with the controllers of a bonus that is played by picks, save that of the picks themselves.
void BindBaseBonusControllers(Container& container);

}  // namespace plexo::games::videobingo
