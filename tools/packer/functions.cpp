// The functions that expressions may call.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/crypto/crypto.h"
#include "platform/text/strings.h"
#include "tools/packer/expression.h"

namespace plexo::packer {
namespace {

using Rgba = std::array<double, 4>;

struct Call {
    const Value::List& arguments;
    const Place& place;

    // Does no bounds check of its own; CallFunction has compared the number of arguments with the
    // table before `run` is called.
    const Value& operator[](std::size_t index) const { return arguments[index]; }
    double Number(std::size_t index) const { return arguments[index].AsNumber(); }
    double Radians(std::size_t index) const { return Number(index) * std::numbers::pi / 180; }
};

struct Function {
    /// 0 takes any number but none.
    std::size_t arguments;
    // Returns bare data, to which CallFunction adds the place. Being a plain pointer, it takes
    // only lambdas that capture nothing.
    Value::Data (*run)(const Call&);
};

Rgba ReadColour(const Value& value) {
    std::string digits = value.AsText().starts_with('#') ? value.AsText().substr(1) : "";
    // Short forms grow step by step to eight digits: #F80 becomes FF8800, then FF8800FF, which is
    // opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    std::uint32_t bits = 0;
    // Text without a '#' arrives here empty and fails on size. The pointer test makes sure that
    // all eight characters were hexadecimal.
    if (digits.size() != 8 || std::from_chars(&digits[0], &digits[8], bits, 16).ptr != &digits[8]) {
        value.Fail(fmt::format("'{}' is not a colour", value.AsText()));
    }
    Rgba colour;
    // The first pair of digits sits in the highest byte, hence shifts of 24, 16, 8 and 0.
    for (std::size_t i = 0; i < colour.size(); ++i) colour[i] = (bits >> (24 - 8 * i) & 0xFF) / 255.0;
    return colour;
}

std::string WriteColour(const Rgba& colour) {
    std::string text = "#";
    for (const double channel : colour) text += fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    // The last two digits are the alpha, left out when opaque: {1, 0.5, 0, 1} gives #FF8000.
    // Channels outside 0 to 1 were clamped above.
    return text.ends_with("FF") ? text.substr(0, 7) : text;
}

std::string Mix(Rgba from, const Rgba& to, double amount) {
    // Alpha is blended too. An amount of 0 gives `from` and 1 gives `to`; halfway from #000 to
    // #FFF is #808080.
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = std::lerp(from[i], to[i], amount);
    return WriteColour(from);
}

std::string TowardsGrey(const Call& call, double grey) {
    const Rgba colour = ReadColour(call[0]);
    // The target has the colour's own alpha, so blending leaves the transparency as it was.
    return Mix(colour, {grey, grey, grey, colour[3]}, call.Number(1));
}

Value::Data Alpha(const Call& call) {
    Rgba colour = ReadColour(call[0]);
    // Replaces the alpha rather than scaling it: #FFF with 0.5 gives #FFFFFF80.
    colour[3] = call.Number(1);
    return WriteColour(colour);
}

Value::Data Random(const Call& call) {
    // The number depends on the arguments alone, so equal arguments always give the same one; pass
    // something like a repeat index to get different ones. Two bytes of the digest make steps of
    // 1/65536, from 0 to just below 1.
    const std::string digest = Sha256(Value(call.arguments, call.place).ToText());
    return (static_cast<unsigned char>(digest[0]) * 256 + static_cast<unsigned char>(digest[1])) / 65536.0;
}

Value::Data Length(const Call& call) {
    if (call[0].IsText()) return static_cast<double>(Utf8Length(call[0].AsText()));
    return static_cast<double>(call[0].IsMap() ? call[0].Members().size() : call[0].Items().size());
}

Value::Data Has(const Call& call) {
    // Maps are asked for a key, given as text; lists for an item with the same JSON form, so
    // has([1, 2], 2) is true.
    if (call[0].IsMap()) return call[0].Find(call[1].ToText()) != nullptr;
    return std::ranges::count(call[0].Items(), call[1].ToJson(), &Value::ToJson) > 0;
}

using Data = Value::Data;

// The number beside each name is the argument count, checked before the function runs. Angles for
// sin and cos are in degrees. pad fills with zeros on the left and never shortens: pad(7, 3) gives
// "007".
const std::map<std::string_view, Function> kFunctions{
    {"min", {0, [](const Call& c) -> Data { return std::ranges::min(c.arguments, {}, &Value::AsNumber).AsNumber(); }}},
    {"max", {0, [](const Call& c) -> Data { return std::ranges::max(c.arguments, {}, &Value::AsNumber).AsNumber(); }}},
    {"abs", {1, [](const Call& c) -> Data { return std::abs(c.Number(0)); }}},
    {"floor", {1, [](const Call& c) -> Data { return std::floor(c.Number(0)); }}},
    {"ceil", {1, [](const Call& c) -> Data { return std::ceil(c.Number(0)); }}},
    {"round", {1, [](const Call& c) -> Data { return std::round(c.Number(0)); }}},
    {"sqrt", {1, [](const Call& c) -> Data { return std::sqrt(c.Number(0)); }}},
    {"pow", {2, [](const Call& c) -> Data { return std::pow(c.Number(0), c.Number(1)); }}},
    {"sin", {1, [](const Call& c) -> Data { return std::sin(c.Radians(0)); }}},
    {"cos", {1, [](const Call& c) -> Data { return std::cos(c.Radians(0)); }}},
    {"random", {0, &Random}},
    {"len", {1, &Length}},
    {"has", {2, &Has}},
    {"pad", {2, [](const Call& c) -> Data { return fmt::format("{:0>{}}", c[0].ToText(), c[1].AsInteger()); }}},
    {"upper", {1, [](const Call& c) -> Data { return ToUpper(c[0].ToText()); }}},
    {"lower", {1, [](const Call& c) -> Data { return ToLower(c[0].ToText()); }}},
    {"alpha", {2, &Alpha}},
    {"mix", {3, [](const Call& c) -> Data { return Mix(ReadColour(c[0]), ReadColour(c[1]), c.Number(2)); }}},
    {"lighten", {2, [](const Call& c) -> Data { return TowardsGrey(c, 1); }}},
    {"darken", {2, [](const Call& c) -> Data { return TowardsGrey(c, 0); }}},
};

}  // namespace

Value CallFunction(std::string_view name, const Value::List& arguments, const Variant& variant, const Place& place) {
    const auto require = [&](std::size_t count) {
        if (count == 0 ? arguments.empty() : arguments.size() != count) {
            place.Fail(fmt::format("{} does not take {} arguments", name, arguments.size()));
        }
    };
    // Kept out of the table because a Call carries no variant. The three arguments follow the
    // order of kLanguages or kAspects, so aspect 1 picks the second, of whatever type.
    if (name == "byLanguage" || name == "byAspect") {
        require(3);
        return arguments[name == "byAspect" ? variant.aspect : variant.language];
    }
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) place.Fail(fmt::format("there is no function '{}'", name));
    require(found->second.arguments);
    Value::Data result = found->second.run({arguments, place});
    // Numbers go through Value::Number, as the results of operators do; texts and booleans are
    // wrapped directly.
    if (const double* number = std::get_if<double>(&result)) return Value::Number(*number, place);
    return {std::move(result), place};
}

}  // namespace plexo::packer
