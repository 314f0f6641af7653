#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace plexo::devserver {

/// A control command that cannot be carried out.
struct ControlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a control command, taken from the front. What is missing or malformed throws ControlError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool AtEnd() const { return _rest.empty(); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

    std::string Word();
    std::int64_t Integer();
    /// Not negative.
    std::int64_t Count();
    /// Not negative; may have decimals.
    double Amount();
    /// All that is left, as it stands.
    std::string Rest();
    /// All that is left, as one JSON value; anything else counts as a plain text.
    platform::Json Value();

private:
    std::string_view Peek() const;

    std::string_view _rest;
};

}  // namespace plexo::devserver
