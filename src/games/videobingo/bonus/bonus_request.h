// The one request that every bonus game makes, and the road that its failures take.
#pragma once

#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "games/common/bonus_response.h"
#include "games/videobingo/bonus/bonus_manager.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"

namespace plexo::games::videobingo {

struct BaseBonusRequestVo : GameRestRequestVo {
    Int selectedItem = 0;
};

/// The first of its values is that of the pick.
struct BaseBonusResponseVo : BonusResponseVo {
    std::string nextBonus;
    /// Each game reads it in its own way.
    Json additionalInfo;
};

class BonusRequestInteractor final : public RestInteractor<BaseBonusRequestVo, BaseBonusResponseVo> {
public:
    void Interact(const BaseBonusRequestVo& request) override;
};

class BonusErrors {
public:
    /// For what the bonus can go on from.
    void Report(std::string message) const;
    /// For what it cannot: the central handling decides what the player sees.
    void Fail(const ResponseErrorVo& error) const;
    /// Runs a step that reads what the server has sent. If that throws, fails and returns false.
    bool Attempt(const std::function<void()>& step) const;

private:
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleError;
};

/// Sends picks in the room's session, and keeps the player's balance in step with what they win.
class BonusSession final : public Object {
public:
    using Apply = std::function<void(const BaseBonusResponseVo&)>;

    /// An answer that `apply` throws at is a failed request; after any other, `then` runs.
    void Send(Int item, Apply apply, std::function<void()> then);
    /// To the credits of an answer, when it gives them.
    void RecountTo(std::optional<Long> credits);
    /// The credits become the server's, as the last answer gave them: those from before the game plus all that it has
    /// won, and whatever else the server granted meanwhile, or a later balance's by now. When it gave none, those from
    /// before the game plus `gameWon`, all that the game has won, and the server is asked for its balance. The count
    /// starts at what the bar holds: where a balance set since holds the win, it counts nothing.
    void Settle(Long gameWon);

private:
    /// A balance that set the credits since the bonuses last did is on the bar.
    void NoteTheBar();
    void CountTo(Long credits);

    BonusRequestInteractor _interactor;
    BonusErrors _errors;
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<BonusManagerModel> _manager;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<DisposeBonusNotification> _dispose;
    Inject<VideoBingoRejoinAction> _rejoin;
};

}  // namespace plexo::games::videobingo
