/*
 * Does the work behind the mapping templates that does not depend on a DTO's type: matching keys
 * to members, and converting loosely typed scalars. A DTO's Describe calls Visit for each member,
 * which either writes it or reads it through the function given for its type. Conversion errors
 * gain the member's name on the way out.
 */
#include "platform/json/json_mapping.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/text/strings.h"

namespace plexo::platform {

void JsonFields::Visit(std::string_view key, void* value, Reader read, Writer write) {
    if (_target) {
        _target->Set(key, write(value));
        return;
    }

    // An exact match anywhere wins over an earlier one that differs in case: for "id", {"ID": 1,
    // "id": 2} gives 2.
    auto member = std::ranges::find(*_source, key, &Json::Member::key);
    if (member == _source->end()) {
        member = std::ranges::find_if(*_source, [&](const Json::Member& m) { return EqualsIgnoreCase(m.key, key); });
    }
    if (member == _source->end()) return;
    try {
        read(member->value, value);
    } catch (const JsonError& error) {
        // Each nested DTO adds its key in front, giving a path such as "user: credits: ...".
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

namespace detail {
namespace {

/// The number that a text spells, or the value itself.
Json Numeric(const Json& json) {
    if (!json.IsString()) return json;
    // Whole numbers are tried first, so that long ones are not rounded through a double.
    if (const auto whole = ParseInteger(json.AsString())) return *whole;
    if (const auto real = ParseReal(json.AsString())) return *real;
    throw JsonError("Expected a number, found a text that is none");
}

[[noreturn]] void ThrowOutOfRange(const Json& number) {
    throw JsonError(fmt::format("The number {} is out of range", number.Dump()));
}

}  // namespace

bool ReadBool(const Json& json) {
    if (json.IsNumber()) return json.AsNumber() != 0;
    if (json.IsString()) {
        if (EqualsIgnoreCase(Trim(json.AsString()), "true")) return true;
        if (EqualsIgnoreCase(Trim(json.AsString()), "false")) return false;
    }
    // Throws for any other text, and for null, arrays and objects.
    return json.AsBool();
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const Json number = Numeric(json);
    // A real is rounded, not refused: 2.6 gives 3.
    const std::optional<std::int64_t> value =
        number.IsInteger() ? number.AsInteger() : TryCast<std::int64_t>(std::nearbyint(number.AsNumber()));
    if (!value || *value < min || *value > max) ThrowOutOfRange(number);
    return *value;
}

double ReadReal(const Json& json, double largest) {
    const Json number = Numeric(json);
    // For a float member, 1e39 throws here before the caller narrows it.
    if (std::abs(number.AsNumber()) > largest) ThrowOutOfRange(number);
    return number.AsNumber();
}

std::string ReadText(const Json& json) {
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

std::int64_t ReadEnum(const Json& json, const EnumTable& names, std::int64_t min, std::int64_t max) {
    // Only text that is no whole number is looked up as a name. Numbers are checked against the
    // range alone, so one without a name passes.
    if (json.IsString() && !ParseInteger(json.AsString())) {
        if (const auto value = names.Find(Trim(json.AsString()), true)) return *value;
        throw JsonError(fmt::format("Unknown name {}", json.Dump()));
    }
    return ReadInteger(json, min, max);
}

// Widening 0.1f would write 0.10000000149011612.
Json WriteFloat(float value) {
    // The shortest text of the float, 0.1, is read back as the double nearest to it.
    return ParseReal(fmt::format("{}", value)).value_or(value);
}

Json WriteUnsigned(std::uint64_t value) {
    if (!std::in_range<std::int64_t>(value)) ThrowOutOfRange(static_cast<double>(value));
    return value;
}

}  // namespace detail
}  // namespace plexo::platform
