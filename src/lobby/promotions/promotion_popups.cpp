// Opening a promotion's popup, from its banner or from a push, and where its button leads.
#include "account/facebook/facebook_signals.h"
#include "app/popups/legal_links.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "lobby/promotions/promotion_interactors.h"
#include "lobby/support/support_signals.h"
#include "lobby/tutorials/tutorial_model.h"
#include "managers/assetbundles/download_game_model.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"
#include "push/push_signals.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "rewards/daily_bonus/daily_bonus_signals.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/end_points.h"
#include "shop/shop_signals.h"
#include "social/friends_zone_signals.h"
#include "social/gift_zone_signals.h"
#include "social/social_signals.h"
#include "userzone/user_detail_signals.h"
#include "userzone/user_zone_configuration.h"

namespace plexo::lobby {
namespace {

// Compared exactly, case included, with the platform names a push carries.
constexpr std::string_view kPlatform = "ANDROID";

/// The request for a promotion's popup; none, reported, when the user zone's record lacks the popup whose layer it
/// takes.
class PromotionPopupRequest final {
public:
    // Prefab and module come from the promotions' own configuration, but the sorting layer is read
    // from the user zone's BuyAvatar popup, so changing that record's layer moves this popup too.
    // The value travels as the poco, which PromotionPopupView reads back by the same type.
    std::optional<ManagedDynamicObjectCreatorData> For(const PromotionPopupViewValue& value) const {
        const auto* const layer =
            userzone::FindPopupOrReport(*_userZone, userzone::UserZoneConfiguration::PopupNames::BuyAvatar, *_report);
        if (!layer) return std::nullopt;
        const AbDynamicSceneInfo& popup = _configuration->promotionPopupPrefabConfig;
        return ManagedDynamicObjectCreatorData{.prefabUrl = popup.prefabId,
                                               .moduleType = popup.moduleType,
                                               .dynamicType = DynamicObjectType::Priorized,
                                               .options = DynamicObjectsConfiguration::kPromotionPopup,
                                               .poco = value,
                                               .sortingLayer = static_cast<SortingLayer>(layer->sortingLayer)};
    }

private:
    Inject<PromotionsConfiguration> _configuration;
    Inject<userzone::UserZoneConfiguration> _userZone;
    Inject<DoAnErrorReportSignal> _report;
};

// Answers a tap on a banner. The request is built first, so a popup that cannot be asked for is
// not reported as opened either.
class OpenPromotionPopupController final : public Object {
public:
    void Execute(const PromotionPopupViewValue& value) {
        const auto request = _request.For(value);
        if (!request) return;
        _openPopup->Fire(*request);
        _reportOpened->Fire(value.imageName);
    }

private:
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<marketing::SendBannerClickedEventAction> _reportOpened;
    PromotionPopupRequest _request;
};

class SendPromotionMarketingEventController final : public Object {
public:
    void Execute(const PromotionPopupViewValue& value) {
        // The view sets buttonClicked just before it fires this: true when the promotion's button
        // was pressed, false when the popup was closed otherwise. The action's name is sent in
        // both cases.
        _reportClosed->Fire({value.imageName, EnumName(value.button.buttonAction), value.button.buttonClicked});
    }

private:
    Inject<marketing::SendBannerPopupEventAction> _reportClosed;
};

// Leads from a popup's button to its destination. Some destinations are opened by firing their
// signal directly, others are handed to the task manager as a SignalContainer; keep each on its
// route when adding a case.
class PromotionButtonClickedController final : public Object {
public:
    void Execute(const PromotionPopupButtonPoco& button) {
        using enum PromotionAction;
        switch (button.buttonAction) {
            // These four do nothing. ToAction has no row for them, so a promotion from the server
            // never arrives with one of them; its button carries GotoFriendsZone instead.
            case GotoNewSlotGame:
            case GotoNewVbGame:
            case GotoPrioritySlotEvent:
            case GotoPriorityVbEvent: return;
            case GotoShopCredits:
            case GotoShopMegapacks:
                // Credits and megapacks open the same Offers position, with the in-app promotions
                // given as the way in. The collect animation is told to stop before the shop
                // opens, as it is for the inventory and the user zone.
                _stopCollecting->Fire();
                return _openShop->Fire({shop::ShopPositionPreset::Offers, shop::ShopAccessZones::InAppPromos});
            case GotoGiftsZone:
                // Two tasks are handed over in this order: the one that opens the gift zone, then
                // the one that asks for the gifts.
                _tasks->ExecuteTaskInmediately(SignalContainer(_openGiftZone));
                return _tasks->ExecuteTaskInmediately(SignalContainer(_getGifts), true);
            case GotoInventory: _stopCollecting->Fire(); return _openInventory->Fire();
            case GotoVelmaro: return _openBono4H->Fire();
            case GotoUserZone: _stopCollecting->Fire(); return _openUserZone->Fire();
            case GotoPinora: return _openDailyBonus->Fire();
            case GotoFriendsZone: return _tasks->ExecuteTaskInmediately(SignalContainer(_toggleFriendsZone));
            case GotoSupport: return _openSupport->Fire();
            case GotoTermsAndConditions: return _tasks->ExecuteTaskInmediately(SignalContainer(_openTerms));
            case GotoFacebook: return _connectFacebook->Fire();
            // PromotionPopupView hides the button for None, so a click from that view does not get
            // here; another sender's would just be logged.
            case None: return Log::Error("Promotion Action {} doesn't exist.", EnumName(button.buttonAction));
        }
    }

private:
    Inject<ITaskManager> _tasks;
    Inject<rewards::StopCollectAnimationAction> _stopCollecting;
    Inject<shop::OpenShopAction> _openShop;
    Inject<social::OpenGiftZoneAction> _openGiftZone;
    Inject<social::GetGiftsAction> _getGifts;
    Inject<rewards::OpenPowerUpsInventoryAction> _openInventory;
    Inject<rewards::OpenBono4HCollectorWindowAction> _openBono4H;
    Inject<userzone::OpenUserZoneAction> _openUserZone;
    Inject<rewards::DailyBonusForceLoginAction> _openDailyBonus;
    Inject<social::ToggleFriendsZoneVisibilityAction> _toggleFriendsZone;
    Inject<SupportPopupSubmitAction> _openSupport;
    Inject<OpenTermsAndConditionsAction> _openTerms;
    Inject<account::FacebookConnectAction> _connectFacebook;
};

/// A push that is dropped is not acknowledged, so the server can offer it again. So is one that arrives while
/// another's popup is being asked for; one that arrives during the picture's download replaces that one.
class OpenPromoPopupMessageBrokerController final : public Object {
public:
    void Execute(const push::MessageBrokerResponseVo& message) {
        // These checks come before the request, so a push that arrives in the tutorial, during a
        // game download or outside the lobby and worlds costs no call to the server.
        if (!IsInAWorld() || _tutorial->IsActive() || _gameDownload->IsDownloadingGame()) return;
        const auto info = message.GetData<push::ShowPromoPopupMessageBrokerInfo>();
        // A push without a platform list is dropped, as is one whose list lacks this platform. An
        // empty list counts 0 and is dropped; a list with "ANDROID" among others counts 1 and goes
        // on.
        if (!info.platforms || std::ranges::count(*info.platforms, kPlatform) == 0) return;
        // The push holds just the promotion's id; texts, picture and button come from this
        // request. Failure and abort have nothing to end, since nothing has been shown or
        // acknowledged yet.
        _getInfo.Call(this, {HttpRequestMethod::Get, _endPoints->Common().informativePopupInfo, {info.promoId}},
                      &OpenPromoPopupMessageBrokerController::DownloadImage, kNothingToEnd, kNothingToEnd);
    }

private:
    bool IsInAWorld() const {
        // The lobby counts here as well as the two worlds, unlike in the chooser's refresh, which
        // takes the two worlds alone.
        const SceneName scene = _scenes->GetCurrentScene();
        return scene == SceneName::Lobby || scene == SceneName::SlotsWorld || scene == SceneName::VideoBingoWorld;
    }

    void DownloadImage(const PromoPopupInfoResponseVo& popup) {
        // Without a picture the popup is not opened, and so its push stays unacknowledged.
        if (!popup.graphicalAsset) return;
        const DownloadImageRequestVo request = _images.RequestFor(*popup.graphicalAsset);
        _download.Abort();
        // The url is copied into the handler, because the request is a local that is gone by the
        // time the download can fail.
        const auto failed = [url = request.url] { Log::Error("Couldn't download promotion popup image: {}", url); };
        // The success handler holds its own copy of popup, as the reference belongs to the
        // answer's callback and the download may end after that has returned.
        _download.Call(
            this, request,
            [this, popup](const DownloadImageResponseVo& image) {
                Open(PromotionPopupViewValue(popup, image.texture));
            },
            // Only the next push's picture aborts it, and that one is shown instead.
            failed, kNothingToEnd);
    }

    // Fetching the popup and its picture takes time, so the scene is checked again, and a popup
    // already on screen wins over this one. Report, acknowledgement and opening come after the
    // last check, so a push dropped here sends none of them. With scene and screen free but no
    // sorting layer found, it likewise ends before the report.
    void Open(const PromotionPopupViewValue& value) {
        if (!IsInAWorld() || _popups->IsAnyDynamicObjectShowed()) return;
        const auto request = _request.For(value);
        if (!request) return;
        _reportOpened->Fire(value.imageName);
        // The acknowledgement names the type of message, not the promotion's id.
        _acknowledge->Fire(FastToString(push::MessageBrokerType::ShowPromoPopup));
        _openPopup->Fire(*request);
    }

    Inject<IScenesManager> _scenes;
    Inject<ITutorialModel> _tutorial;
    Inject<IDownloadGameModel> _gameDownload;
    Inject<IEndPointsModel> _endPoints;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<marketing::SendBannerClickedEventAction> _reportOpened;
    Inject<push::SendAckAction> _acknowledge;
    Inject<OpenPriorizedPopupAction> _openPopup;
    GetPromoPopupInfoInteractor _getInfo;
    PromotionImages _images;
    DownloadImageInteractor _download;
    PromotionPopupRequest _request;
};

// Opens the referral popup with no check of scene, tutorial or other popups, and acknowledges its
// push straight after asking for it. It carries no poco, and its layer comes from its own
// configuration instead of the user zone's record.
class ShowReferralUserPopupController final : public Object {
public:
    void Execute() {
        _openPopup->Fire({.prefabUrl = _configuration->prefabId,
                          .moduleType = ModuleType::CommonApplication,
                          .dynamicType = DynamicObjectType::Priorized,
                          .options = DynamicObjectsConfiguration::kQimReferralPopup,
                          .sortingLayer = _configuration->windowSortingLayer});
        _acknowledge->Fire(FastToString(push::MessageBrokerType::QimReferralUser));
    }

private:
    Inject<OpenPriorizedPopupAction> _openPopup;
    Inject<push::SendAckAction> _acknowledge;
    Inject<ReferralUserConfiguration> _configuration;
};

}  // namespace

// Ties each signal to the controller whose Execute takes that signal's arguments, so a change to a
// signal's payload must be made in both places.
void BindPromotionPopups(Container& container) {
    container.BindHandler<OpenPromotionPopupAction, OpenPromotionPopupController>();
    container.BindHandler<SendPromotionMarketingEventAction, SendPromotionMarketingEventController>();
    container.BindHandler<PromotionButtonClickedAction, PromotionButtonClickedController>();
    container.BindHandler<push::OpenPromoPopupMessageAction, OpenPromoPopupMessageBrokerController>();
    container.BindHandler<social::ShowReferralUserPopupAction, ShowReferralUserPopupController>();
}

}  // namespace plexo::lobby
