#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/json.h"

namespace plexo::packer {

using namespace platform;

/// The content is wrong. The message begins with the file and line.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SourceFile {
    std::filesystem::path path;
    /// Relative to the content folder.
    std::string name;
};

struct Place {
    const SourceFile* file = nullptr;
    int line = 0;

    std::string Text() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Data that remembers where it was written.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Map = std::vector<Member>;
    /// `$remove` and `$required`.
    enum class Marker { Remove, Required };
    using Data = std::variant<std::monostate, bool, double, std::int64_t, std::string, List, Map, Marker>;

    Value();
    Value(Data data, Place place);
    /// Whole when it can be.
    static Value Number(double number, Place place);

    const Place& Where() const { return _place; }
    void MoveTo(const Place& place) { _place = place; }
    [[noreturn]] void Fail(std::string_view problem) const { _place.Fail(problem); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsNumber() const;
    bool IsText() const { return std::holds_alternative<std::string>(_data); }
    bool IsList() const { return std::holds_alternative<List>(_data); }
    bool IsMap() const { return std::holds_alternative<Map>(_data); }
    bool Is(Marker marker) const;
    /// False for false, null, 0 and what is empty.
    bool IsTrue() const;

    // Each fails when the value is of another kind. Null counts as an empty list or map.
    double AsNumber() const;
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    const List& Items() const;
    List& Items();
    const Map& Members() const;
    Map& Members();

    /// Null when there is no such member or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value& At(std::string_view key) const;
    /// The member, added as null when it is missing.
    Value& Ensure(std::string_view key);
    void Erase(std::string_view key);
    double NumberOr(std::string_view key, double otherwise) const;
    bool Flag(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// As it reads inside a text; a list's items are joined by `separator`.
    std::string ToText(std::string_view separator = ", ") const;
    Json ToJson() const;

private:
    Data _data;
    Place _place;
};

struct Value::Member {
    std::string key;
    Value value;
};

/// The documents of a YAML file.
Value::List ReadYaml(const SourceFile& file);

}  // namespace plexo::packer
