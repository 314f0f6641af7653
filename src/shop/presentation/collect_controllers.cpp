// What the server has granted reaches the balance on screen.
#include "app/popups/popup_models.h"
#include "games/common/in_game_model.h"
#include "managers/sound/sound.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "shop/domain/shop_interactors.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/presentation/shop_bindings.h"
#include "shop/presentation/shop_model.h"
#include "shop/presentation/window_signals.h"
#include "shop/shop_configuration.h"
#include "userzone/user_zone_interactors.h"

namespace plexo::shop {
namespace {

class CollectController : public Object {
protected:
    /// In a room, tickets that reach the price of another game are announced before they are added.
    void AfterNewGames(Long newTickets, std::function<void()> collect) {
        _inGame ? _inGame->AnnounceNewGames(newTickets, this, std::move(collect)) : collect();
    }

    Inject<IUserModel> _user;

private:
    InjectOptional<games::IInGameModel> _inGame;
};

class CollectShopPopUpController final : public CollectController {
public:
    void Execute(const ShopPopupCreditsPurchasePoco& purchase) {
        _sounds->PlayOnce(_configuration->collect);
        const Long newTickets = CheckedAdd(_user->Tickets(), purchase.pack.tickets);
        AfterNewGames(newTickets, [this, purchase, popup = _popups->CurrentPopup()] {
            const ToldBalance& balance = purchase.balance;
            _user->StoreAt(balance.at, [&] {
                if (balance.credits) _user->SetCreditsWithAnimation(CreditsAfter(*balance.credits, purchase));
                if (balance.tickets && purchase.pack.tickets > 0) _user->SetTicketsWithAnimation(*balance.tickets);
                if (balance.vips) _user->SetVips(*balance.vips);
            });
            // What the answer did not tell is asked for.
            if (!balance.IsWhole()) _askBalance->Fire();
            if (purchase.closesPopup && popup == _popups->CurrentPopup()) _popups->ClosePopupDelay();
        });
    }

private:
    /// Credits that the server gave in answer to a copy sent after the validation's hold the purchase already, and
    /// bets may since have taken them below its balance. Otherwise the counter never runs down.
    Long CreditsAfter(Long told, const ShopPopupCreditsPurchasePoco& purchase) const {
        const std::optional<Long> answered = _user->CreditsAnswered();
        const bool held = purchase.answeredRequest != 0 && answered && *answered > purchase.answeredRequest;
        return held ? _user->Credits() : std::max(_user->Credits(), told);
    }

    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<ShopConfiguration> _configuration;
    Inject<ISoundManagerForViews> _sounds;
    Inject<AskUserBalanceAction> _askBalance;
};

class ShopBonusRedeemController final : public CollectController {
public:
    void Execute() {
        _interactor.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().shopBonusRedeem},
            &ShopBonusRedeemController::OnRedeemed,
            [this](const ResponseErrorVo& error) {
                if (error.ranUntold) return AskWhetherGiven(error);
                Refused(error);
                // A copy whose answer was lost may have been given the tickets all the same: the bar takes what the
                // server holds.
                if (error.mayHaveRun) _askBalance->Fire();
            },
            &ShopBonusRedeemController::Refused);
    }

private:
    /// The row stays hidden until the shop is loaded again.
    static void Refused(const ResponseErrorVo& error) {
        Log::Error("Error on hopBonusRedeemInteractor: {}", error.message);
    }

    /// A copy went unheard, and the one sent again was refused as a repeat without a word of what was given: the
    /// server gave the tickets to the copy unheard, or it never reached the server and the bonus had been taken before.
    /// Only the tickets that the server holds tell which; the road leaves that question to this flow.
    void AskWhetherGiven(const ResponseErrorVo& error) {
        const Long before = _user->Tickets();
        _askDetail.Call(
            this, {HttpRequestMethod::Get, _endPoints->Common().userDetail},
            [this, error, before](const userzone::UserDetailDataResponseVo& detail) {
                OnAsked(detail.balance, before, error);
            },
            [this, error] { NotGiven(error); }, &ShopBonusRedeemController::Refused);
    }

    /// Tickets that hold those offered over those shown before are the bonus given, and collected; any others, a
    /// refusal.
    void OnAsked(const ToldBalance& told, Long before, const ResponseErrorVo& error) {
        const std::optional<ShopBonusAvailabilityResponseVo>& offered = _shop->ShopBonus();
        const Long tickets = std::max<Long>(offered ? offered->tickets : 0, 1);
        if (!told.tickets || before < 0 || *told.tickets < CheckedAdd(before, tickets)) return NotGiven(error, told);
        OnRedeemed(told);
    }

    /// As after any refusal, and the bar takes what the server holds: the balance asked, or else that which is asked
    /// now.
    void NotGiven(const ResponseErrorVo& error, const std::optional<ToldBalance>& asked = std::nullopt) {
        Refused(error);
        asked ? _takeBalance->Fire(*asked) : _askBalance->Fire();
    }

    void OnRedeemed(const ToldBalance& balance) {
        AfterNewGames(TicketsAfter(balance), [this, balance] { Collect(balance); });
    }

    /// Those that the answer tells, or those that the shop offered.
    Long TicketsAfter(const ToldBalance& balance) const {
        if (balance.tickets) return *balance.tickets;
        const std::optional<ShopBonusAvailabilityResponseVo>& offered = _shop->ShopBonus();
        return offered ? CheckedAdd(_user->Tickets(), offered->tickets) : _user->Tickets();
    }

    void Collect(const ToldBalance& balance) {
        if (balance.tickets) _user->StoreAt(balance.at, [&] { _user->SetTickets(*balance.tickets); });
        // The server has granted the tickets; what it holds now and did not tell is asked for.
        if (!balance.IsWhole()) _askBalance->Fire();
        _shop->ShowTicketsCollectAnimation();
        _sendEvents->Fire(
            {marketing::EventsTokens::StoreBonoTicketsUsed, marketing::EventsNames::StoreBonoTicketsUsed});
    }

    ShopBonusRedeemInteractor _interactor;
    userzone::GetUserDetailDataInteractor _askDetail;
    Inject<IEndPointsModel> _endPoints;
    Inject<IShopModel> _shop;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<TakeUserBalanceAction> _takeBalance;
    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;
};

}  // namespace

void BindCollecting(Container& scene) {
    scene.BindHandler<CollectShopPopUpAction, CollectShopPopUpController>();
    scene.BindHandler<ShopBonusRedeemAction, ShopBonusRedeemController>();
}

}  // namespace plexo::shop
