/*
 * Turns JSON values from content into typed values, and a mismatch into a ContentError that says
 * where it happened. A Field holds one value, its name and a pointer to the field around it, so a
 * message can give the whole path. Fields walks one map: Take marks each member that is asked for,
 * and Finish, called last, fails on the first one left unmarked. The ReadField overloads here are
 * the leaves that the header's templates for lists, maps and described types come down to.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <charconv>

namespace plexo::engine {

// Walks outward and puts each outer name in front, so item 0 of "points" in "Path" reads "file:
// Path > points > 0". The outer fields are plain pointers and must still be alive.
std::string Field::Where() const {
    std::string path(_name);
    for (const Field* outer = _outer; outer; outer = outer->_outer) path = fmt::format("{} > {}", outer->_name, path);
    return fmt::format("{}: {}", _context.file, path);
}

void Field::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

// Both limits are allowed values. An 8-bit unsigned field passes 0 and 255, so 255 is read and 256
// fails.
std::int64_t Field::Integer(std::int64_t min, std::int64_t max) const {
    std::int64_t number = 0;
    if (_value.IsInteger()) {
        number = _value.AsInteger();
    } else {
        // The keys of a map arrive as text.
        const std::string_view text = _value.IsString() ? std::string_view(_value.AsString()) : std::string_view();
        // The end check refuses trailing characters, as in "12px". A value that is no text leaves
        // an empty view, which from_chars rejects too, so it ends in the same message.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) Fail("expected a whole number");
    }
    if (number < min || number > max) Fail(fmt::format("{} is out of range", number));
    return number;
}

int Field::Enumerator(const EnumTable& table) const {
    if (_value.IsInteger()) {
        // The limits keep the cast from dropping bits: 4294967296 fails here and does not become
        // 0.
        const auto number = static_cast<int>(Integer(INT32_MIN, INT32_MAX));
        if (table.Contains(number)) return number;
    } else if (_value.IsString() || _value.IsBool()) {
        // Unquoted, a member called True or False reads as a truth value.
        if (const auto found = table.Find(_value.IsBool() ? _value.Dump() : _value.AsString(), true)) return *found;
    }
    // Reached by an unknown number, an unknown name and a value of any other kind.
    std::string names;
    for (const EnumTable::Member& member : table.Members()) names += fmt::format(" {}", member.name);
    Fail(fmt::format("{} is not one of:{}", _value.Dump(), names));
}

const Json::Array& Field::Items() const {
    if (!_value.IsArray()) Fail("expected a list");
    return _value.AsArray();
}

const Json::Object& Field::Members() const {
    // Static, since a reference to it is returned. Null thus reads as a map without fields.
    static const Json::Object kNone;
    if (_value.IsNull()) return kNone;
    if (!_value.IsObject()) Fail("expected a map of fields");
    return _value.AsObject();
}

Asset<void> Field::NamedAsset(const detail::AssetType& type) const {
    std::string name;
    ReadField(*this, name);
    Asset<void> asset = _context.source ? _context.source->Find(type, name) : nullptr;
    if (!asset) Fail(fmt::format("there is no {} '{}'", type.kind, name));
    return asset;
}

// Only a map counts as an asset written in place; anything else is read as a name. The new asset
// takes the name of this field and the file around it.
Asset<void> Field::NamedOrInlineAsset(const detail::AssetType& type) const {
    if (!_value.IsObject()) return NamedAsset(type);
    return type.load({.name = std::string(_name),
                      .file = std::string(_context.file),
                      .data = _value,
                      .source = _context.source ? _context.source->shared_from_this() : nullptr});
}

std::string Field::Reference(std::string_view kind) const {
    std::string name;
    ReadField(*this, name);
    if (name.empty()) Fail(fmt::format("expected the name of a {}", kind));
    if (_context.source) _context.source->NoteReference(kind, name, Where());
    return name;
}

void Field::NoteDefaultReference(std::string_view kind, std::string_view name) const {
    if (_context.source) _context.source->NoteReference(kind, name, Where() + " (by default)");
}

// One flag for each member, at the same index. The map is kept by reference and must outlive this
// object.
Fields::Fields(const Field& map) : _map(map), _taken(map.Members().size()) {}

const Json* Fields::Take(std::string_view name) {
    const Json::Object& members = _map.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key != name) continue;
        // Marked before the test for null, so a field written as null counts as known to Finish
        // and as absent to the caller.
        _taken[i] = true;
        return members[i].value.IsNull() ? nullptr : &members[i].value;
    }
    return nullptr;
}

void Fields::FailMissing(std::string_view name) const {
    Fail("the field '" + std::string(name) + "' is missing");
}

void Fields::Finish() const {
    for (std::size_t i = 0; i < _taken.size(); ++i) {
        if (!_taken[i]) Fail(fmt::format("unknown field '{}'", _map.Members()[i].key));
    }
}

void ReadField(const Field& field, bool& value) {
    if (!field.Value().IsBool()) field.Fail("expected true or false");
    value = field.Value().AsBool();
}

void ReadField(const Field& field, double& value) {
    if (!field.Value().IsNumber()) field.Fail("expected a number");
    value = field.Value().AsNumber();
}

// Read as a double first, so that 1e39 is refused before the cast to float.
void ReadField(const Field& field, float& value) {
    double number = 0;
    ReadField(field, number);
    if (std::abs(number) > std::numeric_limits<float>::max()) field.Fail("the number is out of range");
    value = static_cast<float>(number);
}

void ReadField(const Field& field, std::string& value) {
    if (!field.Value().IsString() && !field.Value().IsNumber()) field.Fail("expected a text");
    value = field.Value().IsString() ? field.Value().AsString() : field.Value().Dump();
}

void ReadField(const Field& field, Json& value) {
    value = field.Value();
}

void ReadField(const Field& field, Vec2& value) {
    // A single 2 gives {2, 2}; a list must hold exactly two numbers.
    if (field.Value().IsNumber()) {
        ReadField(field, value.x);
        value.y = value.x;
        return;
    }
    std::array<float, 2> pair{};
    ReadField(field, pair);
    value = {pair[0], pair[1]};
}

void ReadField(const Field& field, Color& value) {
    const auto color = field.Value().IsString() ? Color::Parse(field.Value().AsString()) : std::nullopt;
    if (!color) field.Fail(R"(expected a colour, "#RRGGBB" or "#RRGGBBAA")");
    value = *color;
}

}  // namespace plexo::engine
