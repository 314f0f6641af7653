/*
 * Serves HTTP transfers straight from the server object, one step for each poll. Begin wraps the
 * request in a Progress that the returned transfer owns, while the client keeps only a weak
 * pointer. Pump moves the server's clock and then steps the transfers that still exist: one poll
 * has the request handled, later ones bring the head and body. Dropping a transfer cancels it.
 */
#include "devserver/transport/in_process_client.h"

#include <algorithm>

#include "devserver/core/server.h"

namespace plexo::devserver {
namespace {

using platform::HttpState;

// A large file takes several frames even at full speed, so that progress shows as it does on a network.
constexpr std::size_t kBytesPerPoll = 256 * 1024;

}  // namespace

/// How far one exchange has got.
struct InProcessClient::Progress {
    platform::HttpTransfer& transfer;
    Request request;
    std::optional<Reply> reply;
    double answerAt = 0;
    bool headSent = false;
    std::size_t bytesSent = 0;

    void Step(Server& server, double now) {
        if (!reply) {
            // The answer never comes in the frame of its request.
            reply = server.Handle(request);
            answerAt = now + reply->delivery.delaySeconds;
        } else if (now >= answerAt && transfer.state == HttpState::Processing) {
            if (reply->delivery.SendsHead() && !std::exchange(headSent, true)) SendHead();
            SendBody(now - answerAt);
        }
    }

    void SendHead() {
        const Response& response = reply->response;
        transfer.head = {response.status, platform::HttpStatusMessage(response.status), response.headers};
        if (!reply->delivery.chunked)
            transfer.head->headers.Set("content-length", std::to_string(response.body.size()));
    }

    void SendBody(double seconds) {
        const std::string& body = reply->response.body;
        const Delivery& delivery = reply->delivery;
        // Takes at most 262,144 new bytes a poll and never goes back behind what was sent. A body
        // of 1,000,000 bytes that is due at once arrives in four polls, the last with 213,568.
        const std::size_t due =
            std::clamp(delivery.BytesDue(body.size(), seconds), bytesSent, bytesSent + kBytesPerPoll);
        transfer.arrived.append(body, bytesSent, due - bytesSent);
        bytesSent = due;
        if (bytesSent < delivery.BytesInAll(body.size())) return;

        // With Stall the transfer stays in Processing, with nothing more to come, until its owner
        // gives it up.
        if (delivery.ending == Delivery::Ending::Whole) transfer.state = HttpState::Finished;
        if (delivery.ending == Delivery::Ending::Drop) {
            transfer.state = HttpState::Error;
            transfer.error = "The server closed the connection";
        }
    }
};

class InProcessClient::Transfer final : public platform::HttpTransfer {
public:
    // Progress refers back to this object, so a transfer has to stay at its address.
    explicit Transfer(Request request) : progress(std::make_shared<Progress>(Progress{*this, std::move(request)})) {}

    const std::shared_ptr<Progress> progress;
};

std::unique_ptr<platform::HttpTransfer> InProcessClient::Begin(const platform::HttpRequest& request,
                                                               const platform::WebUrl& url) {
    const bool hasBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put;
    auto transfer = std::make_unique<Transfer>(
        Request{request.method, url.path, url.query, request.headers, hasBody ? request.body : ""});
    _running.push_back(transfer->progress);
    return transfer;
}

void InProcessClient::Pump(double realSeconds) {
    // The first poll advances the clock by 0, as there is no earlier one to measure from.
    _server.Advance(realSeconds - std::exchange(_lastPoll, realSeconds).value_or(realSeconds));
    // The loop below uses lock() unchecked, which works only because expired entries are removed
    // here.
    std::erase_if(_running, [](const std::weak_ptr<Progress>& progress) { return progress.expired(); });
    for (const std::weak_ptr<Progress>& progress : _running) progress.lock()->Step(_server, realSeconds);
}

}  // namespace plexo::devserver
