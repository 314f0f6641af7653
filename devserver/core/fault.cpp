#include "devserver/core/fault.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace plexo::devserver {
namespace {

using Ending = Delivery::Ending;

bool ParseDelivery(Arguments& arguments, Delivery& delivery) {
    const auto breaksOff = [&](Ending ending, std::optional<std::size_t> after) {
        delivery.ending = ending;
        delivery.breakAfter = after;
    };

    if (arguments.Take("delay")) {
        delivery.delaySeconds = arguments.Amount();
    } else if (arguments.Take("rate")) {
        delivery.bytesPerSecond = arguments.Amount();
    } else if (arguments.Take("chunked")) {
        delivery.chunked = true;
    } else if (arguments.Take("silence")) {
        breaksOff(Ending::Stall, std::nullopt);
    } else if (arguments.Take("drop")) {
        breaksOff(Ending::Drop, std::nullopt);
    } else if (arguments.Take("stall")) {
        breaksOff(Ending::Stall, arguments.Count());
    } else if (arguments.Take("cut")) {
        breaksOff(Ending::Drop, arguments.Count());
    } else {
        return false;
    }
    return true;
}

int ParseStatus(Arguments& arguments) {
    const std::int64_t status = arguments.Integer();
    if (status < 200 || status > 599) throw ControlError("A status is between 200 and 599");
    return static_cast<int>(status);
}

/// Changes the CRC that a ZIP archive's directory gives for each entry; the data stays readable.
void SpoilCrcs(std::string& archive) {
    constexpr std::size_t kDirectoryOffsetField = 16;
    constexpr std::size_t kCrcField = 16;
    const std::size_t closing = archive.rfind("PK\5\6");
    if (closing == archive.npos || closing + kDirectoryOffsetField + 4 > archive.size()) return;

    std::size_t at = 0;
    for (std::size_t byte = 4; byte-- > 0;) {
        at = at << 8 | static_cast<unsigned char>(archive[closing + kDirectoryOffsetField + byte]);
    }
    for (; (at = archive.find("PK\1\2", at)) < closing; ++at) archive[at + kCrcField] ^= 1;
}

/// Numbers become texts, texts numbers, and flags texts; nulls, arrays and objects keep theirs.
Json Retyped(const Json& value) {
    if (value.IsArray()) {
        Json copy = Json::Array();
        for (const Json& item : value.AsArray()) copy.Push(Retyped(item));
        return copy;
    }
    if (value.IsObject()) {
        Json copy = Json::Object();
        platform::JsonMemberIndex members(copy);
        for (const auto& [key, member] : value.AsObject()) members.Set(key, Retyped(member));
        return copy;
    }
    if (value.IsString()) return std::int64_t{7};
    if (value.IsNumber() || value.IsBool()) return value.Dump();
    return value;
}

Json Without(const Json& value, const std::vector<std::string>& names) {
    if (value.IsArray()) {
        Json copy = Json::Array();
        for (const Json& item : value.AsArray()) copy.Push(Without(item, names));
        return copy;
    }
    if (!value.IsObject()) return value;
    Json copy = Json::Object();
    platform::JsonMemberIndex members(copy);
    for (const auto& [key, member] : value.AsObject()) {
        if (std::ranges::find(names, key) == names.end()) members.Set(key, Without(member, names));
    }
    return copy;
}

/// The whole body as JSON, changed; what is not JSON is let through as it is.
void ChangeJson(std::string& body, const std::function<Json(Json)>& change) {
    try {
        body = change(Json::Parse(body)).Dump();
    } catch (const platform::JsonError&) {
    }
}

void Grow(std::string& body, std::size_t bytes) {
    try {
        if (Json value = Json::Parse(body); value.IsObject()) {
            value.Set("padding", std::string(bytes, 'x'));
            body = value.Dump();
            return;
        }
    } catch (const platform::JsonError&) {
    }
    body.append(bytes, ' ');
}

}  // namespace

Fault Fault::Parse(Arguments& arguments) {
    Fault fault{.target = arguments.Word()};
    std::optional<int> status;
    do {
        if (arguments.Take("times")) {
            fault.times = arguments.Count();
        } else if (arguments.Take("skip")) {
            fault.skip = arguments.Count();
        } else if (arguments.Take("code")) {
            fault.answer = ApiError(arguments.Word()).ToResponse();
        } else if (arguments.Take("status")) {
            status = ParseStatus(arguments);
        } else if (arguments.Take("body")) {
            fault.answer = Response(200, arguments.Rest());
        } else if (arguments.Take("handled")) {
            fault.handled = true;
        } else if (arguments.Take("badcrc")) {
            fault.badCrc = true;
        } else if (arguments.Take("retype")) {
            fault.retype = true;
        } else if (arguments.Take("halve")) {
            fault.halve = true;
        } else if (arguments.Take("omit")) {
            fault.omit.push_back(arguments.Word());
        } else if (arguments.Take("huge")) {
            fault.growth = static_cast<std::size_t>(arguments.Count());
        } else if (!ParseDelivery(arguments, fault.delivery)) {
            throw ControlError(fmt::format("Unknown fault \"{}\"", arguments.Word()));
        }
    } while (!arguments.AtEnd());

    if (status && !fault.answer) fault.answer.emplace();
    if (status) fault.answer->status = *status;
    return fault;
}

Reply Fault::Spoil(Response response) const {
    if (answer) {
        // A route that did run keeps its headers, such as the next game operation.
        response.status = answer->status;
        response.body = answer->body;
        for (const auto& [name, value] : answer->headers) response.headers.Set(name, value);
    }
    if (badCrc) SpoilCrcs(response.body);
    if (retype) ChangeJson(response.body, Retyped);
    if (!omit.empty()) ChangeJson(response.body, [&](const Json& value) { return Without(value, omit); });
    if (growth > 0) Grow(response.body, growth);
    if (halve) response.body.resize(response.body.size() / 2);
    return {std::move(response), delivery};
}

bool IsTargeted(std::string_view target, std::string_view routeName, std::string_view path) {
    return target == "*" || (target.starts_with('/') ? path.starts_with(target) : target == routeName);
}

}  // namespace plexo::devserver
