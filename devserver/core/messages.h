#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/http/http_message.h"
#include "platform/json/json.h"

namespace plexo::devserver {

using platform::HttpHeaders;
using platform::HttpMethod;
using platform::Json;

struct Request {
    HttpMethod method = HttpMethod::Get;
    /// The path and the query are still percent-encoded.
    std::string path;
    std::string query;
    HttpHeaders headers;
    std::string body;
};

struct Response {
    Response() = default;
    /// A route's usual answer: status 200 with a JSON body.
    Response(const Json& json) : Response(200, json.Dump(), "application/json") {}
    Response(Json::Object members) : Response(Json(std::move(members))) {}
    Response(int status, std::string body, std::string_view contentType = "text/plain")
        : status(status), headers{{"content-type", std::string(contentType)}}, body(std::move(body)) {}

    int status = 200;
    HttpHeaders headers;
    std::string body;
};

/// Thrown by a route to answer {"errorCode": code}. All that the route changed is undone.
struct ApiError : std::runtime_error {
    explicit ApiError(const std::string& code, int status = 400) : std::runtime_error(code), status(status) {}
    /// The refusal of a request that has run already, with the member "answer": what it answered then, as a client
    /// whose answer was lost needs it. Null leaves the member out.
    ApiError(const std::string& code, Json answer) : std::runtime_error(code), status(400), answer(std::move(answer)) {}

    Response ToResponse() const {
        Json body = Json::Object{{"errorCode", what()}};
        if (!answer.IsNull()) body.Set("answer", answer);
        return {status, body.Dump(), "application/json"};
    }

    int status;
    Json answer;
};

/// How a transport is to send an answer, or fail to.
struct Delivery {
    /// Stall keeps the connection open without another byte; Drop closes it.
    enum class Ending { Whole, Stall, Drop };

    double delaySeconds = 0;
    /// 0 sends at once.
    double bytesPerSecond = 0;
    Ending ending = Ending::Whole;
    /// How much of the body goes out before a stall or a drop. Without it, not even the status does.
    std::optional<std::size_t> breakAfter;
    /// The body goes in chunks, and its length is not told first.
    bool chunked = false;

    bool SendsHead() const { return ending == Ending::Whole || breakAfter; }
    /// How many bytes of a body are out this long after the delay.
    std::size_t BytesDue(std::size_t bodySize, double seconds) const;
    std::size_t BytesInAll(std::size_t bodySize) const;
};

struct Reply {
    Response response;
    Delivery delivery;
};

}  // namespace plexo::devserver
