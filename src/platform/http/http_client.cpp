/*
 * Keeps the outcome of one call: End lets the first ending stand and ignores later ones, and
 * ErrorText draws on the stored error or, for a whole answer with a failing status, on the
 * response.
 */
#include "platform/http/http_client.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/numbers.h"

namespace plexo::platform {

HttpCall::HttpCall(HttpRequest request, HttpCallbacks callbacks)
    : _request(std::move(request)), _callbacks(std::move(callbacks)) {}

std::string HttpCall::ErrorText() const {
    if (_state != HttpState::Finished || _response->IsSuccess()) return _error;
    return fmt::format("HTTP {} {}", _response->status, _response->message);
}

float HttpCall::Progress() const {
    if (_state == HttpState::Finished) return 1;
    if (!_response) return 0;
    const std::int64_t expected = ParseInteger(_response->headers.Find("content-length").value_or("")).value_or(0);
    // 250 bytes of a declared 1000 give 0.25; a length of zero or less gives 0.
    return expected > 0 ? std::min(1.0f, static_cast<float>(_receivedBytes) / static_cast<float>(expected)) : 0;
}

void HttpCall::End(HttpState state, std::string error) {
    if (IsDone()) return;
    _state = state;
    _error = std::move(error);
}

}  // namespace plexo::platform
