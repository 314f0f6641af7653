// Opening one gift or all. The server credits them at once; the bar shows it when the player accepts.
#include "app/popups/popup_models.h"
#include "lobby/settings/settings_signals.h"
#include "rewards/daily_bonus/daily_bonus_model.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "shop/presentation/outside_purchase.h"
#include "shop/presentation/purchase_signals.h"
#include "social/gifts/domain/gift_interactors.h"
#include "social/gifts/gift_zone_configuration.h"
#include "social/gifts/presentation/gift_bindings.h"
#include "social/gifts/presentation/gift_zone_model.h"
#include "userzone/looks_refresher.h"

namespace plexo::social {
namespace {

using GiftEnums::ContentType;
using GiftEnums::GiftType;

class OpenGiftContentPopupController final : public Object {
public:
    void Execute(GiftType type) {
        _openPopup->Fire({.prefabUrl = _configuration->openGiftContentPopUpPrefabUrl,
                          .moduleType = ModuleType::GiftZone,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kGiftContentPopup,
                          .poco = type,
                          .sortingLayer = _configuration->sortingLayer});
    }

private:
    Inject<GiftZoneConfiguration> _configuration;
    Inject<OpenPriorizedPopupAction> _openPopup;
};

/// The base of those who learn what gifts held.
class GiftReceiver : public Object {
protected:
    void Receive(const GiftZonePoco& zone, const GiftContents& contents, const ToldBalance& balance) {
        if (const Long plays = contents.AmountOf(ContentType::pinora); plays > 0) {
            _dailyBonus->AddAccumulatedPlays(static_cast<Int>(std::min<Long>(plays, std::numeric_limits<Int>::max())));
            _setPinoraSeen->Fire(false);
            _dailyBonus->NotifyPendingDailyBonus();
        }
        _model->Update(zone);
        _model->UpdateBalance(balance, _user->Credits(), _user->Tickets());
    }

    Inject<GiftZoneModel> _model;
    Inject<IUserModel> _user;
    Inject<DoAnErrorReportSignal> _report;
    Inject<ShowGeneralErrorPopupAction> _showError;

private:
    Inject<rewards::IDailyBonusModel> _dailyBonus;
    Inject<lobby::SetPinoraNotificationSeenAction> _setPinoraSeen;
};

class RedeemSelectedGiftController final : public GiftReceiver {
public:
    void Execute(const std::string& giftId) {
        ReportOpening(giftId);
        _redeem.Call(
            this, {HttpRequestMethod::Post, _endPoints->Casino().gifts.redeemGift, {giftId}},
            &RedeemSelectedGiftController::OnRedeemed,
            [this](const ResponseErrorVo& error) {
                // The server opened it for a copy whose answer was lost, and did not tell what it held: the zone
                // shows it gone, and the road has asked for the balance.
                if (error.ranUntold) return GiveUp();
                _report->Fire({ReportErrorExceptionTypes::kGiftsError, "Error redeeming gift " + error.ToString()});
                GiveUp();
                _showError->Fire();
            },
            &RedeemSelectedGiftController::GiveUp);
    }

private:
    void ReportOpening(const std::string& giftId) {
        const std::vector<GiftSlotPoco>& gifts = _model->Zone().value().gifts;
        const auto gift = std::ranges::find(gifts, giftId, &GiftSlotPoco::giftId);
        if (gift != gifts.end())
            _reportOpening->Fire({gift->type == GiftType::plus, static_cast<Int>(gift - gifts.begin()) + 1});
    }

    void OnRedeemed(const RedeemedSelectedGiftResponseVo& gift) {
        Receive(gift.zone, gift.contents, gift.balance);
        if (!gift.contents.HasAvatarSkinsOrFrames()) return _model->RedeemGift(gift.contents);

        // Without the user zone's data the looks are shown all the same, only nameless.
        _looks.Refresh([this, contents = gift.contents](const userzone::UserZoneDataResponseVo* data) {
            _model->RedeemGift(data ? Adopt(*data, contents) : contents);
        });
    }

    GiftContents Adopt(const userzone::UserZoneDataResponseVo& data, GiftContents contents) {
        _user->TakeBalance(data.detail.balance);
        _user->NotifyBalanceUpdate();
        const std::vector<userzone::AvatarPoco>& avatars = data.catalogue.avatars;
        for (ContentPoco& content : contents) {
            const auto avatar = std::ranges::find(avatars, content.avatarId, &userzone::AvatarPoco::avatarId);
            if (avatar != avatars.end()) content.avatarName = avatar->name;
        }
        return contents;
    }

    void GiveUp() {
        _enableUi->Fire();
        _popups->WithdrawPopup(_configuration->openGiftContentPopUpPrefabUrl);
        _enableSlots->Fire();
        _getGifts->Fire();
    }

    RedeemSelectedGiftInteractor _redeem;
    userzone::LooksRefresher _looks;
    Inject<GiftZoneConfiguration> _configuration;
    Inject<IEndPointsModel> _endPoints;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<marketing::SendOpenGiftEventAction> _reportOpening;
    Inject<EnableUiAction> _enableUi;
    Inject<EnableGiftSlotsViewsAction> _enableSlots;
    Inject<GetGiftsAction> _getGifts;
};

/// The server opens every gift as it validates the receipt, and the answer says what they held.
class OpenAllGiftsReceiver : public GiftReceiver {
protected:
    void ReceiveAll(const shop::InAppConsumePurchaseResponseVo& purchase) {
        // The server opened them without telling what they held: the zone shows them gone, and the balance is asked.
        if (!purchase.balanceTold) return _getGifts->Fire();
        std::optional<OpenAllGiftsResponseVo> read;
        try {
            read = _answers.ReadOpenedAll(std::get<Json>(purchase.content));
        } catch (const std::exception& error) {
            // They have been credited, so the restart shows the right balance.
            _report->Fire({ReportErrorExceptionTypes::kPurchaseError,
                           fmt::format("Purchase Open All Gifts Error: {}", error.what())});
            return _showError->Fire();
        }
        if (!read) {
            // Opened without a word of what they held: the same, and the balance is asked for.
            _getGifts->Fire();
            return _askBalance->Fire();
        }
        OpenAllGiftsResponseVo& result = *read;
        _openPopup->Fire(GiftType::all);
        Receive(result.zone, result.contents.accumulatedGiftsContents, result.balance);
        _model->UpdateGiftZoneView();
        _model->OpenAllGifts(std::move(result));
    }

private:
    GiftAnswers _answers;
    Inject<OpenGiftContentPopupAction> _openPopup;
    Inject<GetGiftsAction> _getGifts;
    Inject<AskUserBalanceAction> _askBalance;
};

class GiftZonePurchaseOpenAllGiftsController final : public OpenAllGiftsReceiver {
public:
    void Execute() { _purchase.Buy({_model->Zone().value().unlockAllProductId, shop::ProductType::OpenAllGifts}); }

private:
    void OnInjected() override {
        _purchase.OnBought.Add(this,
                               [this](const shop::InAppConsumePurchaseResponseVo& purchase) { ReceiveAll(purchase); });
    }

    shop::OutsidePurchase _purchase{"Purchase Open All Gifts Error: "};
};

class ConsumePendingOpenAllGiftsController final : public OpenAllGiftsReceiver {
public:
    void Execute(const shop::ConsumePendingPurchaseResponseVo& settled) { ReceiveAll(settled.purchase); }
};

class AcceptGiftController final : public Object {
public:
    void Execute() {
        _model->UpdateGiftZoneView();
        const bool untold = _model->TakeBalanceUntold();
        // Stored where the redeem's answer told it: a balance told since by a later copy holds the gift already.
        if (const std::optional<ToldBalance> balance = _model->TakeBalance()) {
            _user->StoreAt(balance->at, [&] {
                if (balance->credits) _user->SetCreditsWithAnimation(*balance->credits);
                if (balance->tickets && _user->Tickets() < *balance->tickets) {
                    _user->SetTicketsWithAnimation(*balance->tickets);
                }
            });
        }
        if (untold) _askBalance->Fire();
        _popups->ClosePopupDelay();
    }

private:
    Inject<GiftZoneModel> _model;
    Inject<IUserModel> _user;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<IApplicationDynamicObjectsModel> _popups;
};

}  // namespace

void BindGiftOpening(Container& project) {
    project.BindHandler<OpenGiftContentPopupAction, OpenGiftContentPopupController>();
    project.BindHandler<RedeemSelectedGiftAction, RedeemSelectedGiftController>();
    project.BindHandler<GiftZonePurchaseOpenAllGiftsAction, GiftZonePurchaseOpenAllGiftsController>();
    project.BindHandler<shop::ConsumePendingOpenAllGiftsAction, ConsumePendingOpenAllGiftsController>();
    project.BindHandler<AcceptGiftAction, AcceptGiftController>();
}

}  // namespace plexo::social
