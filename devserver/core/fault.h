#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/arguments.h"
#include "devserver/core/messages.h"

namespace plexo::devserver {

/// Trouble arranged for some requests.
struct Fault {
    /// An endpoint key, the beginning of a path, or "*".
    std::string target;
    /// How many requests are still let through before the trouble begins.
    std::int64_t skip = 0;
    /// How many are still to suffer; all of them when not given.
    std::optional<std::int64_t> times;
    /// Answered without running the route.
    std::optional<Response> answer;
    /// The route runs although its answer is replaced or never sent.
    bool handled = false;
    bool badCrc = false;
    /// The route's JSON answer keeps its shape, but every number, text and flag in it changes type.
    bool retype = false;
    /// Only the first half of the answer's body is sent, as though it were the whole.
    bool halve = false;
    /// Every member of these names, at any depth, is left out of the JSON answer.
    std::vector<std::string> omit;
    /// The body grows by so many bytes: a JSON object by a member, anything else by blanks at its end.
    std::size_t growth = 0;
    Delivery delivery;

    /// Reads what follows "fail".
    static Fault Parse(Arguments& arguments);

    bool RunsRoute() const { return handled || (!answer && delivery.SendsHead()); }
    Reply Spoil(Response response) const;
};

/// Whether a request falls under a target, as Fault and the request log spell them.
bool IsTargeted(std::string_view target, std::string_view routeName, std::string_view path);

}  // namespace plexo::devserver
