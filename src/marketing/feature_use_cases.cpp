// What the player does with unlocks, promotions, the shop, gifts and the other features.
#include "foundation/global_constants.h"
#include "marketing/base_send_event_use_case.h"

namespace plexo::marketing {
namespace {

// Unlock popups are reported in two steps. The opening signal leaves its item in _item, and the
// success and no-tickets signals, which carry nothing themselves, describe that item. A game
// unlock brings its own payload and does not read _item.
class UnlockUseCases final : public BaseSendEventUseCase {
    using enum EventsNames;

    void Initialize() override {
        On<SendInitUnlockEventAction>([this](const UnlockEvent& item) {
            _item = item;
            Send(item.isGame ? PopupUnlockGameOpen : PopupUnlockUserAreaOpen);
        });
        On<SendCancelUnlockEventAction>(
            [this](Bool isGame) { Send(isGame ? PopupUnlockGameClosedCancel : PopupUnlockUserAreaClosedCancel); });
        // Success here means the user area popup. A game's success comes in through
        // SendUnlockGameEventAction, which sends PopupUnlockGameClosedYes instead.
        On<SendSuccessfulUnlockEventAction>([this] { Send(PopupUnlockUserAreaClosedYes, Describe(_item)); });
        On<SendInsufficientTicketsEventAction>(
            [this] { SendBoth(EventsTokens::UserNoTicketsToUnlock, UserNoTicketsToUnlock, Describe(_item)); });
        On<SendUnlockGameEventAction>([this](const UnlockEvent& game) { SendGameUnlocked(game); });
    }

    // One unlock gives three reports: the attribution event, the closing of the popup and the
    // analytics event. The first and the last share one parameter list, so both services get the
    // same price and the same first-unlock flag.
    void SendGameUnlocked(const UnlockEvent& game) {
        const char* const key = GlobalConstants::PlayerPrefsKeys::kHasUnlockedGamePreviously;
        // Has to be read before the flag is set at the end of the method. The first game unlocked
        // on a device sends FirstUnlockedGame as 1 and the following ones send 0.
        const bool first = !_storage->GetBool(key);
        const EventParameters parameters{{Parameter::UnlockedGame, game.itemName},
                                         {Parameter::ItemPrice, game.itemPrice},
                                         {Parameter::FirstUnlockedGame, Flag(first)}};
        Send(EventsTokens::GameUnlock, parameters);
        Send(PopupUnlockGameClosedYes, Describe(game));
        Send(GameUnlock, parameters);
        // The flag is written once, after the reports, and later unlocks leave the storage alone.
        if (first) _storage->SetBool(key, true);
    }

    // Names the item under ItemId, while the unlock reports themselves put a game's name under
    // UnlockedGame.
    static EventParameters Describe(const UnlockEvent& item) {
        return {{Parameter::ItemId, item.itemName}, {Parameter::ItemPrice, item.itemPrice}};
    }

    /// Of the unlock popup opened last.
    UnlockEvent _item;
};

// Turns each feature signal into its report. Apart from the two avatar signals, the handlers keep
// nothing from one signal to the next, so their order does not matter.
class FeatureUseCases final : public BaseSendEventUseCase {
    using enum EventsNames;

    void Initialize() override {
        On<SendDataEventAction>([this](EventsNames name) { Send(name); });
        On<SendMarketingEventAction>([this](EventsTokens token) { Send(token); });
        On<SendDataAndMarketingDefaultEventsAction>([this](const DataAndMarketingNames& names) {
            Send(names.dataEventName);
            Send(names.marketingEventName);
        });

        On<SetInitAvatarNameAction>([this](const std::string& name) { _initialAvatar = name; });
        On<SendAvatarUpdatedEventAction>([this](const std::string& name) {
            // An optional without a value differs from every string, so with no initial name any
            // update is reported. After an initial "fox", saving "fox" sends nothing and saving
            // "owl" sends ItemId "owl". The initial name stays as it was, so saving "owl" again
            // reports again.
            if (name != _initialAvatar) Send(AvatarUpdate, {{Parameter::ItemId, name}});
        });

        On<SendBannerClickedEventAction>([this](const std::string& image) { Send(PopUpBannerOpen, Advert(image)); });
        On<SendInAppBannerOpenEventAction>([this](const std::string& image) { Send(InAppBannerOpen, Advert(image)); });
        On<SendBannerPopupEventAction>([this](const BannerPopupEvent& popup) {
            // Both ways of closing send the same three parameters, with the button's action last.
            // Only the event name tells a click from a cancel.
            EventParameters parameters = Advert(popup.imageName);
            parameters.emplace_back(Parameter::AdvertButtonAction, popup.buttonAction);
            Send(popup.buttonClicked ? PopUpBannerCloseYes : PopUpBannerCloseCancel, parameters);
        });

        On<SendGoToShopEventAction>([this](const std::string& wayIn) {
            SendBoth(EventsTokens::StoreEnter, StoreEnter, {{Parameter::PriorObjectName, wayIn}});
        });
        On<SendOpenGiftEventAction>([this](const OpenGiftEvent& gift) {
            Send(gift.isPlus ? GiftPlusOpen : GiftOpen, {{Parameter::GiftPosition, gift.slot}});
        });
        On<SendPopupReviewStoresEndEventAction>(
            [this](Int stars) { Send(PopupReviewStoresEnd, {{Parameter::TotalStars, stars}}); });
        On<SendPowerUpEndedEventAction>([this] { Send(PowerUpEnd); });
        // The two consents are reported apart, as 1 or 0. Accepting the commercial policy alone
        // gives CheckUserData 1 and CheckPartners 0.
        On<SendGDPREventAction>([this](const GDPREvent& choice) {
            Send(PopupGDPRFacebook, {{Parameter::CheckUserData, Flag(choice.commercialPolicy)},
                                     {Parameter::CheckPartners, Flag(choice.thirdParty)}});
        });
    }

    // The signals bring only an image name, so it serves as both the advert's id and its banner
    // name.
    static EventParameters Advert(const std::string& image) {
        return {{Parameter::AdvertId, image}, {Parameter::AdvertBannerName, image}};
    }

    // Has no value until SetInitAvatarNameAction fires, which keeps "not told yet" apart from an
    // empty name.
    std::optional<std::string> _initialAvatar;
};

/// Remembers on the device which first-time steps have been taken.
class PersistencyForFunnelEvents final : public IPersistencyForFunnelEvents {
public:
    // The step's name is itself the storage key, so a step that is renamed counts as not yet
    // taken.
    void Save(const std::string& eventName) override { _storage->SetInt(eventName, 1); }
    bool IsSaved(const std::string& eventName) const override { return _storage->GetInt(eventName) != 0; }

private:
    Inject<PlayerPrefStorageInteractor> _storage;
};

class TrackFreshInsallFunnelsUseCase final : public Object {
public:
    // A wrong step is logged and leaves before the storage is touched. Otherwise its name would be
    // saved like that of a real step.
    void Execute(const FunnelEvent& step) {
        if (step.IsWrong()) return Log::Warning("Track Fresh Install Funnel has wrong name");
        // Only the first occurrence writes, so firing the same step again changes nothing.
        if (!_persistencyForFunnelEvents->IsSaved(step.name)) _persistencyForFunnelEvents->Save(step.name);
    }

private:
    Inject<IPersistencyForFunnelEvents> _persistencyForFunnelEvents;
};

}  // namespace

void BindFeatureUseCases(Container& container) {
    container.Bind<UnlockUseCases>();
    container.Bind<FeatureUseCases>();
}

void BindFunnels(Container& container) {
    // The handler asks for IPersistencyForFunnelEvents, so it depends on the binding that follows.
    container.BindHandler<TrackFreshInstallEventAction, TrackFreshInsallFunnelsUseCase>();
    container.Bind<PersistencyForFunnelEvents, IPersistencyForFunnelEvents>();
}

}  // namespace plexo::marketing
