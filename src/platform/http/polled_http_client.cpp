/*
 * Runs HTTP calls from Poll over transfers that a subclass supplies. Send just queues an Exchange,
 * which holds its call weakly. Poll drops the calls whose owner let go, starts the queued ones
 * through Begin, lets Pump move the data, and last has Deliver pass on what arrived, settle the
 * ending and run onDone. Callbacks run in that last step alone. While Poll serves a call it holds
 * one strong reference, so the use count shows whether the owner still holds it.
 */
#include "platform/http/polled_http_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/base/numbers.h"
#include "platform/text/encoding.h"

namespace plexo::platform {
namespace {

std::optional<std::int64_t> DeclaredLength(const HttpResponse& response) {
    const std::optional<std::string> length = response.headers.Find("content-length");
    return length ? ParseInteger(*length) : std::nullopt;
}

/// Why a body that has come whole is no good, if it is not.
std::optional<std::string> WrongLength(const HttpCall& call) {
    const std::optional<std::int64_t> declared = call.Response() ? DeclaredLength(*call.Response()) : std::nullopt;
    if (!declared || *declared == call.ReceivedBytes()) return std::nullopt;
    return fmt::format("The answer has {} bytes, where it declared {}", call.ReceivedBytes(), *declared);
}

bool IsWellFormed(const HttpHeader& header) {
    // The length is given because the view would otherwise end before the zero byte. A line break
    // in a value would begin another header.
    constexpr std::string_view kBreaks("\r\n\0", 3);
    return !header.name.empty() && PercentEncode(header.name) == header.name &&
           header.value.find_first_of(kBreaks) == std::string::npos;
}

}  // namespace

// Shared, so that Poll's copy of the list keeps an exchange alive after it leaves _exchanges. An
// emptied one locks to null and is passed over.
struct PolledHttpClient::Exchange {
    std::weak_ptr<HttpCall> call;
    std::unique_ptr<HttpTransfer> transfer;
    double startedAt = 0;
};

std::shared_ptr<HttpCall> PolledHttpClient::Send(HttpRequest request, HttpCallbacks callbacks) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(callbacks));
    _exchanges.push_back(std::make_shared<Exchange>(Exchange{call}));
    return call;
}

void PolledHttpClient::Poll(double realSeconds) {
    // After this the lock below cannot give null, as no callback runs in that loop.
    std::erase_if(_exchanges, [](const auto& exchange) { return exchange->call.expired(); });
    for (const auto& exchange : _exchanges) {
        const std::shared_ptr<HttpCall> call = exchange->call.lock();
        if (call->State() == HttpState::Queued) Start(*exchange, *call, realSeconds);
        // An aborted call gives up its transfer before Pump, so no more is read for it; its onDone
        // follows in Deliver.
        if (call->IsDone()) exchange->transfer.reset();
    }

    Pump(realSeconds);

    // Callbacks send, abort and shut down, so they walk a copy.
    for (const auto& exchange : std::vector(_exchanges)) {
        if (const std::shared_ptr<HttpCall> call = exchange->call.lock()) Deliver(*exchange, *call, realSeconds);
    }
}

void PolledHttpClient::Shutdown() {
    for (const auto& exchange : std::exchange(_exchanges, {})) {
        if (const std::shared_ptr<HttpCall> call = exchange->call.lock()) call->Abort();
        *exchange = {};
    }
}

void PolledHttpClient::Start(Exchange& exchange, HttpCall& call, double now) {
    const std::optional<WebUrl> url = WebUrl::Parse(call.Request().url);
    if (!url) return call.End(HttpState::Error, "Not an http or https URL");
    if (!std::ranges::all_of(call.Request().headers, IsWellFormed))
        return call.End(HttpState::Error, "Malformed header");

    call._state = HttpState::Processing;
    // The time-out counts from the Poll that starts the request, not from Send.
    exchange.startedAt = now;
    try {
        exchange.transfer = Begin(call.Request(), *url);
    } catch (const std::exception& error) {
        call.End(HttpState::Error, error.what());
    }
}

void PolledHttpClient::Deliver(Exchange& exchange, HttpCall& call, double now) {
    Receive(exchange, call);
    // The count is 1 when the owner let go inside onFragment and 0 when that callback shut the
    // client down; the transfer is then gone too.
    if (exchange.call.use_count() <= 1) return;

    if (!call.IsDone()) {
        const double timeout = call.Request().timeoutSeconds;
        // Checked after Receive, which has by now counted the last bytes.
        if (exchange.transfer->state == HttpState::Finished && WrongLength(call)) {
            call.End(HttpState::Error, *WrongLength(call));
        } else if (exchange.transfer->state != HttpState::Processing) {
            call.End(exchange.transfer->state, exchange.transfer->error);
        } else if (timeout > 0 && now - exchange.startedAt >= timeout) {
            // Started at 100 with a time-out of 5, the call ends at the first Poll that reads 105
            // or more, unless the transfer has ended by then.
            call.End(HttpState::TimedOut, "Request timeout");
        } else {
            return;
        }
    }

    exchange = {};
    std::erase_if(_exchanges, [&](const auto& other) { return other.get() == &exchange; });
    // Taken out before onDone runs, as is the exchange, so one that throws or polls again is not
    // called twice.
    const HttpCallbacks callbacks = std::exchange(call._callbacks, {});
    if (callbacks.onDone) callbacks.onDone(call);
}

void PolledHttpClient::Receive(Exchange& exchange, HttpCall& call) {
    // Such a call may have no transfer left to read.
    if (call.IsDone()) return;
    if (exchange.transfer->head) call._response = std::exchange(exchange.transfer->head, std::nullopt);
    const std::string arrived = std::exchange(exchange.transfer->arrived, {});

    // Refused before a byte is taken when the answer says at the start how long it is.
    const std::uint64_t most = call.Request().mostBodyBytes;
    const std::optional<std::int64_t> declared = call._response ? DeclaredLength(*call._response) : std::nullopt;
    // std::cmp_greater respects the sign; in a plain comparison with an unsigned limit, a declared
    // -1 would become huge.
    if ((declared && std::cmp_greater(*declared, most)) ||
        std::cmp_greater(call._receivedBytes + std::ssize(arrived), most)) {
        return call.End(HttpState::Error, TooLongText(most));
    }

    // A use count of one is Poll's own: the owner has let go from inside a callback.
    const std::size_t limit = call.Request().fragmentSize;
    for (std::string_view rest = arrived; !rest.empty() && !call.IsDone() && exchange.call.use_count() > 1;) {
        // With a fragmentSize of 4, 10 bytes go out as 4, 4 and 2; the short rest does not wait
        // for more data.
        const std::string_view piece = rest.substr(0, limit > 0 ? limit : rest.size());
        rest.remove_prefix(piece.size());
        call._receivedBytes += std::ssize(piece);
        if (!call._callbacks.onFragment) {
            call._response.value().body += piece;
            continue;
        }
        try {
            call._callbacks.onFragment(call, piece);
        } catch (...) {
            // Ended before the exception leaves Poll; the exchange stays listed, so the next Poll
            // runs onDone.
            call.End(HttpState::Error, "The receiver could not take the data");
            throw;
        }
    }
}

}  // namespace plexo::platform
