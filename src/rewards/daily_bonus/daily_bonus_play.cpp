// Shooting, buying the premium shot, collecting, and starting another game.
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/core/random.h"
#include "engine/scene/installer.h"
#include "foundation/error_report.h"
#include "foundation/errors/server_errors.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "rewards/daily_bonus/daily_bonus_model_impl.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "shop/presentation/outside_purchase.h"

namespace plexo::rewards {

// Does nothing before a login is stored, as the server's answer will bring the right count. The
// count may be negative: a shot passes -1, which turns 3 plays into 2.
void DailyBonusModel::AddAccumulatedPlays(int count) {
    if (_login) _login->accumulatedPlays = CheckedAdd(_login->accumulatedPlays, count);
}

// A premium shot changes neither the stock nor the timer. Both are updated before the window hears
// of the shot.
void DailyBonusModel::PlayDailyBonus(DailyBonusPlayPoco shot, ShotType type) {
    if (type == ShotType::Accumulated) AddAccumulatedPlays(-1);
    if (type == ShotType::Free) {
        // The answer gives the time left, the login keeps a moment. With the clock at 1000000 and
        // 5000 left, 1005000 is stored, which IsFreePlayAvailable can compare with the clock.
        _login.value().millisecondsToNextPlay = CheckedAdd(RealMilliseconds(*_clock), shot.millisecondsToNextPlay);
    }
    ShowShot(shot);
}

void DailyBonusModel::ShowShot(DailyBonusPlayPoco shot) {
    // The seed is the clock in whole seconds, so two shots within the same second draw the same
    // number.
    Random paths(static_cast<std::uint64_t>(_clock->RealTime()));
    const int path = paths.Range(_configuration->minPathNumber, _configuration->maxPathNumber + 1);
    // The letter comes with the shot and the draw picks among the paths for it, so chance here
    // changes the way the ball takes and not the letter.
    shot.randomPath = _configuration->PathNumber(shot.letter, path);
    _played->Fire(shot);
}

// The state is changed before the notification goes out, because the window tells a paid ball by
// the state of the login it receives. Without a login nothing is fired.
void DailyBonusModel::IAPPurchasedPinoraFireProduct() {
    if (!_login) return;
    _login->state = PinoraState::PinoraFire;
    _purchased->Fire(*_login);
}

namespace {

// Gives the controllers below their requests, their error reports and one common way to fail.
class DailyBonusRequestController : public Object {
protected:
    // The caller names the endpoint by its member, and the address is read when the request is
    // made.
    RestRequestVo Get(std::string DailyBonusEndPointsPoco::* url) const {
        return {HttpRequestMethod::Get, _endPoints->Casino().dailyBonus.*url};
    }

    void Report(std::string_view what, const ResponseErrorVo& error) {
        _report->Fire({ReportErrorExceptionTypes::kDailyBonusError, fmt::format("{}{}", what, error.ToString())});
    }

    /// A window that waited for the answer gets its buttons back.
    void Fail(std::string_view what, const ResponseErrorVo& error) {
        Report(what, error);
        // Starts the window over from the stored login, which must exist. The board is thus usable
        // again before the error is handled.
        _model->PlayAgain();
        _handleError->Fire({error, ErrorOrigin::DailyBonus});
    }

    Inject<DailyBonusModel> _model;

private:
    Inject<IEndPointsModel> _endPoints;
    Inject<DoAnErrorReportSignal> _report;
    Inject<HandleServerErrorAction> _handleError;
};

// Asks for a shot and passes the answer to the model. In every outcome the window must get either
// a shot or a restart, since it stays in Requested until one of them comes.
class DailyBonusPlayController final : public DailyBonusRequestController {
public:
    void Execute(ShotType type) {
        // Free and premium shots share one endpoint; accumulated ones have their own.
        const auto url = type == ShotType::Accumulated ? &DailyBonusEndPointsPoco::accumulatedPlayDailyBonus
                                                       : &DailyBonusEndPointsPoco::playDailyBonus;
        _play.Call(
            this, Get(url),
            [this, type](const DailyBonusPlayPoco& shot) {
                _model->PlayDailyBonus(shot, type);
                _setFriends->Fire(shot.numFriends);
            },
            [this](const ResponseErrorVo& error) {
                // The shot may have been spent already, so starting over from the old login could
                // show a play that is gone.
                if (error.ranUntold) return AskForTheShotThatRan();
                Fail("Error on daily bonus play ", error);
            },
            [this] { _model->PlayAgain(); });
    }

private:
    /// The server took the shot for a copy whose answer was lost, and keeps it unredeemed with the board as it left
    /// it: the window goes on with that. Without one the shot never ran, and the board starts over as it stands.
    void AskForTheShotThatRan() {
        _login.Call(
            this, Get(&DailyBonusEndPointsPoco::loginDailyBonus),
            [this](DailyBonusLoginPoco login) {
                // Taken out of the login before that is stored. Left in, it would count as
                // uncollected at the next restart and keep the premium button off.
                const std::optional<DailyBonusPlayPoco> shot = std::exchange(login.unreedemedPlay, std::nullopt);
                _model->SetDailyBonusPoco(login);
                if (!shot) return _model->PlayAgain();
                // PlayDailyBonus would be wrong here: this login already counts the shot, and a
                // stock of 2 would drop to 1 for a play taken once.
                _model->ShowShot(*shot);
                _setFriends->Fire(shot->numFriends);
            },
            [this](const ResponseErrorVo& error) { Fail("Error on daily bonus play ", error); },
            [this] { _model->PlayAgain(); });
    }

    Inject<marketing::SetUserNumberOfFriendsDataAction> _setFriends;
    DailyBonusPlayInteractor _play;
    DailyBonusLoginInteractor _login;
};

// Collects the prize. The popup closes on success alone, so after a failure its buttons are still
// there for another attempt.
class DailyBonusRedeemController final : public DailyBonusRequestController {
public:
    void Execute() {
        const auto failed = [this](const ResponseErrorVo& error) {
            Report("Daily Bonus Redeem Error :", error);
            // A refusal heard on every copy sent leaves the prize waiting for the next tap; but the server may have
            // paid a copy whose answer is lost and refused the one sent after it.
            if (error.mayHaveRun) _askBalance->Fire();
        };
        _redeem.Call(
            this, Get(&DailyBonusEndPointsPoco::redeemDailyBonus),
            [this](const ToldBalance& balance) {
                // Closes the popup and moves on to the next game or the lobby before the credits
                // start to count up.
                _redeemed->Fire();
                if (balance.credits) _user->SetCreditsWithAnimation(*balance.credits);
                // The server has paid the prize shown, and is asked what it holds now where it did not tell.
                if (!balance.IsWhole()) _askBalance->Fire();
            },
            failed, failed);
    }

private:
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<DailyBonusCloseRedeemPopupNotification> _redeemed;
    DailyBonusRedeemInteractor _redeem;
};

// Fetches a new board, both for the play again button and for the window's own timed reload. Input
// is blocked meanwhile, and each of the three outcomes lifts the block.
class DailyBonusPlayAgainController final : public DailyBonusRequestController {
public:
    void Execute() {
        _disableUi->Fire(false);
        _login.Call(
            this, Get(&DailyBonusEndPointsPoco::loginDailyBonus),
            [this](DailyBonusLoginPoco login) {
                _enableUi->Fire();
                // This login is for a new game. An uncollected shot left in it would make
                // Initialize switch the premium button off.
                login.unreedemedPlay.reset();
                _model->SetDailyBonusPoco(login);
                _model->PlayAgain();
            },
            [this](const ResponseErrorVo& error) {
                _enableUi->Fire();
                // The stored login has not been replaced, so the window starts over from the
                // previous board.
                Fail("Error on daily bonus play again ", error);
            },
            [this] {
                _enableUi->Fire();
                _model->PlayAgain();
            });
    }

private:
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    DailyBonusLoginInteractor _login;
};

// Buys the premium ball for real money and tells the window how it ended, by way of the model on
// success and directly on failure.
class DailyBonusPurchasePinoraFireController final : public Object {
public:
    // The product comes from the stored login, so there must be one when the button is pressed.
    void Execute() { _purchase.Buy({_model->Login().value().pinoraFireProductId, shop::ProductType::PinoraFire}); }

private:
    // Attached once, on injection, and not with each Buy, or a second purchase would be announced
    // twice.
    void OnInjected() override {
        _purchase.OnBought.Add(this, [this] { _model->IAPPurchasedPinoraFireProduct(); });
        _purchase.OnFailed.Add(this, [this] { _failed->Fire(); });
    }

    Inject<DailyBonusModel> _model;
    Inject<DailyBonusPinoraFirePurchaseFailedNotification> _failed;
    shop::OutsidePurchase _purchase{"PinoraFire purchase Error "};
};

class DailyBonusInstaller final : public Installer {
    void Describe(Fields& fields) override {
        fields.Required("configuration", _configuration);
        fields.Required("audioConfiguration", _audioConfiguration);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.BindValue(_audioConfiguration);
        // Bound under its own type for the controllers of the game, and under the narrower
        // interface for the rest of the program.
        container.Bind<DailyBonusModel, IDailyBonusModel>();
        container.BindHandler<DailyBonusPlayAction, DailyBonusPlayController>();
        container.BindHandler<DailyBonusRedeemAction, DailyBonusRedeemController>();
        container.BindHandler<DailyBonusPlayAgainAction, DailyBonusPlayAgainController>();
        container.BindHandler<DailyBonusPurchasePinoraFireAction, DailyBonusPurchasePinoraFireController>();
        BindDailyBonusOpening(container);
    }

    DailybonusConfiguration _configuration;
    DailyBonusAudioConfiguration _audioConfiguration;
};
PLEXO_COMPONENT(DailyBonusInstaller);

}  // namespace
}  // namespace plexo::rewards
