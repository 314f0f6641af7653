#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/owned.h"

namespace plexo::platform {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order; whole numbers and reals stay apart.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    /// `Json(Json::Object{{"credits", 5}, {"nick", "Ana"}})`
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError for anything but one well-formed value of bounded depth.
    static Json Parse(std::string_view text);
    /// One line, or indented by two spaces a level.
    std::string Dump(bool indented = false) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// True for whole numbers too.
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws JsonError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of exactly that name, the first if it is repeated; null when there is none or this is no object.
    /// It looks through the members: for many keys of a large object, ask a `JsonMemberIndex`.
    const Json* Find(std::string_view key) const;
    /// Throws JsonError when there is no such member or item.
    const Json& At(std::string_view key) const;
    const Json& At(std::size_t index) const;
    /// Replaces or appends a member; a null value becomes an object first. Returns the stored value. It looks through
    /// the members: to set many, use a `JsonMemberIndex`.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; a null value becomes an array first. Returns the stored value.
    Json& Push(Json value);

    bool operator==(const Json& other) const;

private:
    /// What the value holds. Only the source knows it, which spares every file that reads JSON from compiling it.
    struct Value;
    Value& Held();
    const Value& Held() const;

    alignas(8) unsigned char _storage[40];
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

/// Finds and sets members of one object by key in time that does not grow with their count, where `Json::Find` and
/// `Json::Set` look through them all: a loop over the members of outside data would otherwise cost the square of their
/// count. It holds positions, so while it is in use the object changes only through it.
class JsonMemberIndex {
public:
    /// A null value becomes an object first; any other kind throws JsonError.
    explicit JsonMemberIndex(Json& object);
    JsonMemberIndex(JsonMemberIndex&&) noexcept;
    JsonMemberIndex& operator=(JsonMemberIndex&&) noexcept;
    ~JsonMemberIndex();

    /// As `Json::Find`.
    Json* Find(std::string_view key);
    /// As `Json::Set`.
    Json& Set(std::string_view key, Json value);

private:
    struct Positions;

    Json::Object* _members;
    /// Made once the object is too large to look through.
    Owned<Positions> _positions;
};

}  // namespace plexo::platform
