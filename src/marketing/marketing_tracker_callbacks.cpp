#include "marketing/marketing_tracker_callbacks.h"

#include <regex>

namespace plexo::marketing {
namespace {

constexpr char kPromoKey[] = "promoKey";

void PrintCallback(const std::string& text) {
    Log::Info("{}", text);
}

}  // namespace

void MarketingTrackerCallbacks::didReceiveDeferredConversionData(const std::string& conversionData) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got conversion deferred data = {}", conversionData));
    OnPromoReceivedHandler({conversionData});
}

void MarketingTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got conversion data = {}", conversionData));
    OnPromoReceivedHandler({conversionData});
}

void MarketingTrackerCallbacks::didAttributionChange(const AttributionSource& attribution) {
    const MarketingAttributionChangedDto changed{attribution.network, attribution.campaign, attribution.adgroup,
                                                 attribution.creative};
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: Atrribution changed {}", changed.ToString()));
    OnAttributionChangedHandler(changed);
}

void MarketingTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
    Report(fmt::format("MarketingTrackerCallbacks:: got conversion data error = {}", error));
}

void MarketingTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    Report(fmt::format("MarketingTrackerCallbacks:: got onAppOpenAttributionFailure error = {}", error));
}

void MarketingTrackerCallbacks::didFinishValidateReceipt(const std::string& validateResult) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got didFinishValidateReceipt  = {}", validateResult));
}

void MarketingTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got idFinishValidateReceiptWithError error = {}", error));
}

void MarketingTrackerCallbacks::onAppOpenAttribution(const std::string& openAttributionResult) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got onAppOpenAttribution  = {}", openAttributionResult));
}

void MarketingTrackerCallbacks::onInAppBillingSuccess() {
    PrintCallback("MarketingTrackerCallbacks:: got onInAppBillingSuccess succcess");
}

void MarketingTrackerCallbacks::onInAppBillingFailure(const std::string& error) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: got onInAppBillingFailure error = {}", error));
}

void MarketingTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
    PrintCallback(fmt::format("MarketingTrackerCallbacks:: generated userInviteLink {}", link));
}

void MarketingTrackerCallbacks::OnPromoReceivedHandler(const MarketingLinkDto& link) {
    if (OnPromoReceived.HasListeners()) OnPromoReceived.Fire(link);
}

void MarketingTrackerCallbacks::OnAttributionChangedHandler(const MarketingAttributionChangedDto& attribution) {
    if (OnAttributionChanged.HasListeners()) OnAttributionChanged.Fire(attribution);
}

void MarketingTrackerCallbacks::Report(const std::string& message) {
    if (doAnErrorReportSignal) {
        doAnErrorReportSignal->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, message});
    } else {
        Log::Error("{}", message);
    }
}

std::map<std::string, std::string> ParseQueryString(const std::string& url) {
    static const std::regex kParameter(R"([?&](\w[\w.]*)=([^?&]+))");
    std::map<std::string, std::string> parameters;
    for (auto match = std::sregex_iterator(url.begin(), url.end(), kParameter); match != std::sregex_iterator();
         ++match) {
        parameters.try_emplace((*match)[1].str(), (*match)[2].str());
    }
    return parameters;
}

void MarketingSocialOneLinkReceivedService::Initialize() {
    Log::Info("MarketingSocialPromoService Initialize");
    _marketingTrackerCallbacks->OnPromoReceived.Add(this,
                                                    &MarketingSocialOneLinkReceivedService::OnSocialPromoReceived);
}

void MarketingSocialOneLinkReceivedService::Dispose() {
    Log::Info("MarketingSocialPromoService Disposed");
    _marketingTrackerCallbacks->OnPromoReceived.Remove(this,
                                                       &MarketingSocialOneLinkReceivedService::OnSocialPromoReceived);
}

// Links arrive through the tracker's callbacks, never by a send; a send is a caller's mistake, logged and answered by
// nothing.
void MarketingSocialOneLinkReceivedService::DoSend(const Nothing&) {
    Log::Error("Do send not implemented on MarketingSocialPromoService");
}

void MarketingSocialOneLinkReceivedService::OnSocialPromoReceived(const MarketingLinkDto& link) {
    Log::Info("MarketingSocialPromoService OnSocialPromoReceived: {}", link.marketingLinkJson);
    const std::map<std::string, std::string> parameters = ParseQueryString(link.marketingLinkJson);
    if (const auto key = parameters.find(kPromoKey); key != parameters.end()) {
        Log::Info("Promo obtained: {}", key->second);
        return OnEnded.Fire({key->second});
    }
    const std::string message = "Error deserializing parameters from marketingLinkDto: " + link.ToString();
    _doAnErrorReportSignal->Fire({ReportErrorExceptionTypes::kAttributionError, message});
    OnError.Fire({.serverErrorCode = "", .netErrorCode = -1, .message = message, .url = ""});
}

void MarketingSocialPromoReceivedInteractor::Initialize() {
    Log::Info("MarketingSocialPromoReceivedInteractor Initialize");
    _marketingSocialPromoReceivedService->OnEnded.Add(this, &MarketingSocialPromoReceivedInteractor::RequestEnded);
    _marketingSocialPromoReceivedService->OnError.Add(this, &MarketingSocialPromoReceivedInteractor::ErrorHandler);
}

void MarketingSocialPromoReceivedInteractor::Dispose() {
    Log::Info("MarketingSocialPromoReceivedInteractor Dispose");
    _marketingSocialPromoReceivedService->OnEnded.Remove(this, &MarketingSocialPromoReceivedInteractor::RequestEnded);
    _marketingSocialPromoReceivedService->OnError.Remove(this, &MarketingSocialPromoReceivedInteractor::ErrorHandler);
}

void MarketingSocialPromoReceivedInteractor::Interact(const Nothing&) {
    Log::Error("MarketingSocialPromoReceivedInteractor Interact cant be called ");
}

void MarketingSocialPromoReceivedInteractor::RequestEnded(const PromoKeyResponseDto& dto) {
    Log::Info("MarketingSocialPromoReceivedInteractor RequestEnded {}", dto.promoKey);
    EndedHandler({dto.promoKey});
}

}  // namespace plexo::marketing
