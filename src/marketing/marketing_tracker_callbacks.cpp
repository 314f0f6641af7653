/*
 * Turns the attribution service's callbacks into log lines, error reports and two events, and
 * carries a promo's key from a link to whoever waits for it. Conversion data goes out through
 * OnPromoReceived; the link service, between its Initialize and Dispose, parses it and raises
 * either OnEnded with the key or OnError, and the interactor listens to both. Attribution changes
 * take a path of their own to OnAttributionChanged. A separate list keeps keys that cannot be
 * redeemed yet.
 */
#include "marketing/marketing_tracker_callbacks.h"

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

// Joins the same path as deferred data, so a listener of OnPromoReceived cannot tell which of the
// two brought the link.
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

// Goes through Report, as a failed app open does, while failures of receipts and billing are
// written to the log alone.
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

// Compares keys alone: a key that waits already keeps its place and its run, and the newcomer's
// run is dropped with it. This test comes before the one for size, so a repeated key gives no
// warning even when the list is full. With five waiting, a sixth different key is let go and the
// older five stay.
void MarketingTrackerCallbacks::KeepPendingPromoKey(PendingPromoKey promo) {
    std::vector<PendingPromoKey>& pending = pendingPromoKeyToBeRedeemed;
    if (std::ranges::find(pending, promo.key, &PendingPromoKey::key) != pending.end()) return;
    if (pending.size() >= kMostPendingPromoKeys) {
        return Log::Warning("A promo's key is let go: {} wait already", pending.size());
    }
    pending.push_back(std::move(promo));
}

void MarketingTrackerCallbacks::OnPromoReceivedHandler(const MarketingLinkDto& link) {
    // A link that comes while nobody listens is not kept for later.
    if (OnPromoReceived.HasListeners()) OnPromoReceived.Fire(link);
}

void MarketingTrackerCallbacks::OnAttributionChangedHandler(const MarketingAttributionChangedDto& attribution) {
    if (OnAttributionChanged.HasListeners()) OnAttributionChanged.Fire(attribution);
}

void MarketingTrackerCallbacks::Report(const std::string& message) {
    // The handle may be empty, and then the log takes the message instead. With a handle, nothing
    // is logged here.
    if (doAnErrorReportSignal) {
        doAnErrorReportSignal->Fire({ReportErrorExceptionTypes::kInitializeApplicationError, message});
    } else {
        Log::Error("{}", message);
    }
}

// The text need not be a clean address: pairs are looked for after any ? or &. From
// "x?promoKey=AB&n=1" come promoKey = "AB" and n = "1".
std::map<std::string, std::string> ParseQueryString(const std::string& url) {
    // As [?&](\w[\w.]*)=([^?&]+) matches left to right, read in one pass so that no link is too long for it.
    const auto isWord = [](char c) {
        // Compared by hand, since std::isalnum depends on the locale and is undefined for negative
        // char values, which the bytes of UTF-8 text can be.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const auto isSeparator = [](char c) { return c == '?' || c == '&'; };
    std::map<std::string, std::string> parameters;
    std::size_t at = 0;
    // Each turn moves at forward by one character or more, so the loop ends on any input.
    while (at < url.size()) {
        if (!isSeparator(url[at])) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        if (end == url.size() || !isWord(url[end])) {
            at = end;
            continue;
        }
        while (end < url.size() && (isWord(url[end]) || url[end] == '.')) ++end;
        // The order of the tests keeps both reads inside the text. An empty value is no match: in
        // "?a=&b=2" the name a is dropped, and the scan goes on from its = and finds b.
        if (end == url.size() || url[end] != '=' || end + 1 == url.size() || isSeparator(url[end + 1])) {
            at = end;
            continue;
        }
        // Without a further separator find_first_of gives npos, which min turns into the end of
        // the text. A later = belongs to the value, so "?a=b=c" gives "b=c".
        const std::size_t valueEnd = std::min(url.find_first_of("?&", end + 1), url.size());
        // For "?a=12", at is 0, end is 2 and valueEnd is 5, which cuts out "a" and "12".
        parameters.try_emplace(url.substr(at + 1, end - at - 1), url.substr(end + 1, valueEnd - end - 1));
        // Stops on the separator itself, because it also opens the next pair.
        at = valueEnd;
    }
    return parameters;
}

void MarketingSocialOneLinkReceivedService::Initialize() {
    Log::Info("MarketingSocialPromoService Initialize");
    _marketingTrackerCallbacks->OnPromoReceived.Add(this,
                                                    &MarketingSocialOneLinkReceivedService::OnSocialPromoReceived);
}

// Takes away exactly the pair of object and method that Initialize added; the callbacks outlive
// this service across a restart.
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
    // The name must match in case too. The value is never empty, since the parser drops empty
    // ones, and it is passed on undecoded.
    if (const auto key = parameters.find(kPromoKey); key != parameters.end()) {
        Log::Info("Promo obtained: {}", key->second);
        return OnEnded.Fire({key->second});
    }
    const std::string message = "Error deserializing parameters from marketingLinkDto: " + link.ToString();
    // A link without the key is both reported and raised as OnError, for the interactor listens to
    // the service and not to the report signal.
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

// Repacks the service's answer into the interactor's own type, so that its listeners do not depend
// on the service's.
void MarketingSocialPromoReceivedInteractor::RequestEnded(const PromoKeyResponseDto& dto) {
    Log::Info("MarketingSocialPromoReceivedInteractor RequestEnded {}", dto.promoKey);
    EndedHandler({dto.promoKey});
}

}  // namespace plexo::marketing
