/*
 * Implements a value of the packer: one of several kinds of data, together with the place it
 * belongs to. The typed accessors check the kind and report a mismatch as an error at that place.
 * Null counts as an empty list or map, so optional parts need no special case. Find, NumberOr and
 * Flag accept a missing key, while At insists on it.
 */
#include "tools/packer/value.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace plexo::packer {

std::string Place::Text() const {
    return file ? fmt::format("{}:{}", file->name, line) : "generated";
}

void Place::Fail(std::string_view problem) const {
    throw PackError(fmt::format("{}: error: {}", Text(), problem));
}

Value::Value() = default;

Value::Value(Data data, Place place) : _data(std::move(data)), _place(place) {}

// Below a million, results are rounded to nine decimals, so 0.1 + 0.2 is stored as 0.3.
Value Value::Number(double number, Place place) {
    if (!std::isfinite(number)) place.Fail("the result is not a number");
    // Sums of tenths should come out as they would be written.
    if (std::abs(number) < 1e6) number = std::round(number * 1e9) / 1e9;
    // Whole results become integers, so AsInteger accepts 2.5 * 2 as 5. The limit stays below the
    // largest 64-bit integer, about 9.22e18, to keep the cast defined.
    if (number == std::trunc(number) && std::abs(number) < 9e18) return {static_cast<std::int64_t>(number), place};
    return {number, place};
}

bool Value::IsNumber() const {
    return std::holds_alternative<double>(_data) || std::holds_alternative<std::int64_t>(_data);
}

bool Value::Is(Marker marker) const {
    return std::holds_alternative<Marker>(_data) && std::get<Marker>(_data) == marker;
}

// Null, 0 and an empty text, list or map are false. So is a marker, as it is none of these kinds.
bool Value::IsTrue() const {
    if (const bool* truth = std::get_if<bool>(&_data)) return *truth;
    if (IsNumber()) return AsNumber() != 0;
    if (IsText()) return !AsText().empty();
    if (IsList()) return !Items().empty();
    return IsMap() && !Members().empty();
}

// Integers are converted, and any other kind fails in AsInteger.
double Value::AsNumber() const {
    if (const double* real = std::get_if<double>(&_data)) return *real;
    return static_cast<double>(AsInteger());
}

std::int64_t Value::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_data)) return *whole;
    // Only a number gets the word "whole": 2.5 is told that a whole number is expected, a text
    // just that a number is.
    Fail(fmt::format("expected a {}number, not {}", IsNumber() ? "whole " : "", ToJson().Dump()));
}

const std::string& Value::AsText() const {
    if (!IsText()) Fail(fmt::format("expected a text, not {}", ToJson().Dump()));
    return std::get<std::string>(_data);
}

const Value::List& Value::Items() const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const List kNone;
    if (IsNull()) return kNone;
    if (!IsList()) Fail("expected a list");
    return std::get<List>(_data);
}

Value::List& Value::Items() {
    // A null turns into a real list here, so that items added through the reference are kept. The
    // const version leaves it null.
    if (IsNull()) _data = List();
    // The cast only takes back the const added on this line, as this object is not const itself.
    return const_cast<List&>(std::as_const(*this).Items());
}

const Value::Map& Value::Members() const {
    static const Map kNone;
    if (IsNull()) return kNone;
    if (!IsMap()) Fail("expected a map");
    return std::get<Map>(_data);
}

Value::Map& Value::Members() {
    if (IsNull()) _data = Map();
    return const_cast<Map&>(std::as_const(*this).Members());
}

// Gives null for a missing key and also for a value that is not a map. Adding or erasing members
// can make the pointer invalid.
const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == Members().end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    if (const Value* found = Find(key)) return *found;
    Fail(fmt::format("'{}' is missing", key));
}

// A new member starts as null and takes over this value's place, so errors about it still point
// somewhere useful. Calling this on a null turns it into a map.
Value& Value::Ensure(std::string_view key) {
    if (Value* found = Find(key)) return *found;
    Members().push_back({std::string(key), Value({}, _place)});
    return Members().back().value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(Members(), [&](const Member& member) { return member.key == key; });
}

// A key written without a value counts as missing, but one with the wrong kind of value still
// fails.
double Value::NumberOr(std::string_view key, double otherwise) const {
    const Value* const found = Find(key);
    return found && !found->IsNull() ? found->AsNumber() : otherwise;
}

bool Value::Flag(std::string_view key) const {
    const Value* const found = Find(key);
    return found && found->IsTrue();
}

// The error is placed at the unknown member's value, not at the map around it.
void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        value.Fail(fmt::format("unknown key '{}'; expected one of: {}", key, fmt::join(keys, ", ")));
    }
}

// Nested lists are joined with the same separator: [a, [b, c]] with a space gives "a b c". A null
// inside a list adds an empty text but keeps its separator.
std::string Value::ToText(std::string_view separator) const {
    if (IsText()) return AsText();
    if (IsNull()) return {};
    if (IsMap()) Fail("a map cannot be written into a text");
    if (!IsList()) return ToJson().Dump();
    std::vector<std::string> texts;
    for (const Value& item : Items()) texts.push_back(item.ToText(separator));
    return fmt::to_string(fmt::join(texts, separator));
}

Json Value::ToJson() const {
    struct Convert {
        const Value& value;

        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool truth) const { return truth; }
        Json operator()(double real) const { return real; }
        Json operator()(std::int64_t whole) const { return whole; }
        Json operator()(const std::string& text) const { return text; }
        // A marker has no JSON form, so it fails at its own place, even deep inside lists and
        // maps.
        Json operator()(Marker) const { value.Fail("$remove or $required has no meaning here"); }
        Json operator()(const List& items) const {
            Json::Array array;
            for (const Value& item : items) array.push_back(item.ToJson());
            return array;
        }
        Json operator()(const Map& members) const {
            Json::Object object;
            for (const Member& member : members) object.push_back({member.key, member.value.ToJson()});
            return object;
        }
    };
    return std::visit(Convert{*this}, _data);
}

}  // namespace plexo::packer
