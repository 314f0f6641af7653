#pragma once

#include <map>

#include "foundation/error_report.h"
#include "platform/tracking/tracking.h"
#include "plexo.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"

namespace plexo::marketing {

/// A link that the attribution service opened the game with, as it delivered it.
struct MarketingLinkDto {
    std::string marketingLinkJson;

    std::string ToString() const { return "MarketingLinkJson: " + marketingLinkJson; }
};

/// Where the installation came from; a value the service did not give is empty.
struct MarketingAttributionChangedDto {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;

    std::string ToString() const {
        return "Network: " + network + ", Campaign: " + campaign + ", Adgroup: " + adgroup + ", Creative: " + creative;
    }
};

/// A promo's key that waits for the game to start again.
struct PendingPromoKey {
    std::string key;
    /// The run of a redeem of the key that was sent and never answered, about which the server is asked again: it may
    /// have paid it. Empty where none was sent.
    std::string run;
};

/// Where the attribution service's answers arrive. It is bound above the project, and so outlives a restart; each
/// project hands it its error reports again when it starts the service.
class MarketingTrackerCallbacks final : public Object {
public:
    /// Links are outside input: so many keys wait, each once.
    static constexpr std::size_t kMostPendingPromoKeys = 5;

    Event<MarketingLinkDto> OnPromoReceived;
    Event<MarketingAttributionChangedDto> OnAttributionChanged;
    /// Carries promos' keys across a restart, in the order in which they came: those of links opened in a room, each
    /// of which leads to it, and those that the game had not redeemed yet as it went.
    std::vector<PendingPromoKey> pendingPromoKeyToBeRedeemed;
    Handle<DoAnErrorReportSignal> doAnErrorReportSignal;

    /// After those that wait, unless it is one of them or so many wait already.
    void KeepPendingPromoKey(PendingPromoKey promo);

    // What the service calls, each with one text.
    void didReceiveDeferredConversionData(const std::string& conversionData);
    void didReceiveConversionData(const std::string& conversionData);
    void didAttributionChange(const AttributionSource& attribution);
    void didReceiveConversionDataWithError(const std::string& error);
    void onAppOpenAttributionFailure(const std::string& error);
    void didFinishValidateReceipt(const std::string& validateResult);
    void didFinishValidateReceiptWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& openAttributionResult);
    void onInAppBillingSuccess();
    void onInAppBillingFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);

private:
    void OnPromoReceivedHandler(const MarketingLinkDto& link);
    void OnAttributionChangedHandler(const MarketingAttributionChangedDto& attribution);
    void Report(const std::string& message);
};

struct PromoKeyResponseDto {
    std::string promoKey;
};

struct SocialPromoKeyResponseVo {
    std::string promoKey;
};

/// The names and undecoded values of a link's query; a name given twice keeps its first value.
std::map<std::string, std::string> ParseQueryString(const std::string& url);

/// Finds the social promo's key in each link that the attribution service delivers.
class MarketingSocialOneLinkReceivedService final : public EventService<Nothing, PromoKeyResponseDto>,
                                                    public IInitializable,
                                                    public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void DoSend(const Nothing&) override;

private:
    void OnSocialPromoReceived(const MarketingLinkDto& link);

    Inject<MarketingTrackerCallbacks> _marketingTrackerCallbacks;
    Inject<DoAnErrorReportSignal> _doAnErrorReportSignal;
};

/// Driven by its service alone: it raises each key that a link brings.
class MarketingSocialPromoReceivedInteractor final : public Interactor<Nothing, SocialPromoKeyResponseVo>,
                                                     public IInitializable,
                                                     public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;
    void Interact(const Nothing&) override;

private:
    void RequestEnded(const PromoKeyResponseDto& dto);

    Inject<MarketingSocialOneLinkReceivedService> _marketingSocialPromoReceivedService;
};

}  // namespace plexo::marketing
