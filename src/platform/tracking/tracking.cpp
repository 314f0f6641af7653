/*
 * Stores each call as a JSON object in a bounded queue and sends nothing out, while a caller can
 * set off a failed start or an attribution change by hand.
 */
#include "platform/tracking/tracking.h"

#include <stdexcept>
#include <utility>

namespace plexo::platform {

void CallRecord::Record(const char* call, Json::Object arguments) {
    // A long evening of play must not fill the memory.
    constexpr std::size_t kMostCalls = 300;
    if (_calls.size() == kMostCalls) _calls.pop_front();
    // Goes in front, so an entry reads {"call": "track", "event": ...}.
    arguments.insert(arguments.begin(), {"call", call});
    _calls.emplace_back(std::move(arguments));
}

void RecordingAttribution::Start(AttributionOptions options) {
    // The exchange clears the reason before the throw, so it fails one start only. That start
    // records nothing and leaves the earlier callback in place.
    if (auto reason = std::exchange(_startFailure, std::nullopt)) throw std::runtime_error(*reason);
    Record("start", {{"environment", options.production ? "production" : "sandbox"}, {"logLevel", options.logLevel}});
    _onAttributionChanged = std::move(options.onAttributionChanged);
}

void RecordingAttribution::Track(const AttributionEvent& event) {
    Json::Object arguments{{"event", event.token}, {"properties", event.parameters}};
    if (event.revenue) {
        arguments.push_back({"revenue", event.revenue->amount});
        arguments.push_back({"currency", event.revenue->currency});
    }
    Record("track", std::move(arguments));
}

void RecordingAttribution::ChangeAttribution(const AttributionSource& source) const {
    if (_onAttributionChanged) _onAttributionChanged(source);
}

}  // namespace plexo::platform
