#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/math.h"
#include "platform/base/enum_names.h"

namespace plexo::engine {

class Node;

/// What a piece of content is read against.
struct ContentContext {
    std::string_view file;
    const AssetSource* source = nullptr;
    /// The node whose component is being read, and the root of its template. Null for a configuration.
    Node* node = nullptr;
    Node* root = nullptr;
};

/// One value in content, with the way to it for messages.
class Field {
public:
    Field(const Json& value, const ContentContext& context, std::string_view name, const Field* outer = nullptr)
        : _value(value), _context(context), _name(name), _outer(outer) {}

    const Json& Value() const { return _value; }
    const ContentContext& Context() const { return _context; }
    Field Inner(const Json& value, std::string_view name) const { return {value, _context, name, this}; }

    /// "file: outer > field", for messages.
    std::string Where() const;
    /// Throws a ContentError that names the file and the field.
    [[noreturn]] void Fail(std::string_view problem) const;

    // Each fails when the value is of another kind.
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    int Enumerator(const EnumTable& table) const;
    const Json::Array& Items() const;
    const Json::Object& Members() const;
    Asset<void> NamedAsset(const detail::AssetType& type) const;
    /// The asset that the field names, or one written out in place.
    Asset<void> NamedOrInlineAsset(const detail::AssetType& type) const;
    /// Reads the name of an asset that may come in a package not open yet, and hands it to the library's reference
    /// check (AssetLibrary::SetReferenceCheck).
    std::string Reference(std::string_view kind) const;
    /// Whether a check of all the content hears the names that content gives (AssetLibrary::SetReferenceCheck).
    bool ChecksReferences() const { return _context.source && _context.source->ChecksReferences(); }
    /// Hands the reference check a name that the field holds by default, content having written none.
    void NoteDefaultReference(std::string_view kind, std::string_view name) const;

private:
    const Json& _value;
    const ContentContext& _context;
    std::string_view _name;
    const Field* _outer;
};

/// Hands a component or a configuration the values written for it in content:
///
///     void Describe(Fields& fields) override {
///         fields.Required("label", _label);
///         fields.Optional("seconds", _seconds);
///     }
///
/// Reading is strict: a value that nobody asks for is an error. A type becomes readable by having a Describe method,
/// or an overload of ReadField in its namespace.
class Fields {
public:
    explicit Fields(const Field& map);

    /// Reads nothing, and has every field note the names it holds as it is (see NoteDefaults).
    struct Defaults {};
    Fields(const Field& at, Defaults /*unused*/) : _map(at), _defaults(true) {}

    template <class T>
    void Required(std::string_view name, T& value) {
        if (!Optional(name, value) && !_defaults) FailMissing(name);
    }

    /// Leaves the value as it is when the field is absent or null, and then returns false.
    template <class T>
    bool Optional(std::string_view name, T& value) {
        const Json* const found = _defaults ? nullptr : Take(name);
        if (found) {
            ReadField(_map.Inner(*found, name), value);
        } else if (_map.ChecksReferences()) {
            NoteDefaults(_map.Inner(kAbsent, name), value);
        }
        return found != nullptr;
    }

    const ContentContext& Context() const { return _map.Context(); }
    [[noreturn]] void Fail(std::string_view problem) const { _map.Fail(problem); }
    /// Fails on a field that was not asked for.
    void Finish() const;

private:
    const Json* Take(std::string_view name);
    [[noreturn]] void FailMissing(std::string_view name) const;

    static inline const Json kAbsent;

    const Field& _map;
    std::vector<bool> _taken;
    bool _defaults = false;
};

template <class T>
concept Describable = requires(T& value, Fields& fields) { value.Describe(fields); };

void ReadField(const Field& field, bool& value);
void ReadField(const Field& field, float& value);
void ReadField(const Field& field, double& value);
void ReadField(const Field& field, std::string& value);
void ReadField(const Field& field, Json& value);
/// `[x, y]`, or one number for both.
void ReadField(const Field& field, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadField(const Field& field, Color& value);

template <std::integral T>
void ReadField(const Field& field, T& value) {
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(field.Integer(std::numeric_limits<T>::min(), static_cast<std::int64_t>(kMax)));
}

/// By name or by number.
template <class T>
    requires std::is_enum_v<T>
void ReadField(const Field& field, T& value) {
    value = static_cast<T>(field.Enumerator(EnumTableOf<T>()));
}

/// A map of its fields, or the name of a configuration asset that holds them.
template <Describable T>
void ReadField(const Field& field, T& value) {
    if constexpr (std::is_copy_assignable_v<T> && !StoredAsset<T>) {
        if (field.Value().IsString()) {
            value = *std::static_pointer_cast<const T>(field.NamedAsset(detail::AssetTypeOf<T>()));
            return;
        }
    }
    Fields fields(field);
    value.Describe(fields);
    fields.Finish();
}

template <class T>
void ReadField(const Field& field, std::optional<T>& value) {
    if (field.Value().IsNull()) return value.reset();
    ReadField(field, value.emplace());
}

template <class T>
void ReadField(const Field& field, std::shared_ptr<T>& value) {
    if (field.Value().IsNull()) return value.reset();
    if constexpr (std::is_const_v<T>) {
        value = std::static_pointer_cast<T>(field.NamedOrInlineAsset(detail::AssetTypeOf<std::remove_const_t<T>>()));
    } else {
        value = std::make_shared<T>();
        ReadField(field, *value);
    }
}

template <class T>
void ReadField(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Json& item : field.Items()) {
        T value{};
        ReadField(field.Inner(item, std::to_string(values.size())), value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void ReadField(const Field& field, std::array<T, N>& values) {
    if (field.Items().size() != N) field.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadField(field.Inner(field.Items()[i], std::to_string(i)), values[i]);
}

/// The keys are texts, whole numbers or the names of an enumeration.
template <class Key, class T, class Compare>
void ReadField(const Field& field, std::map<Key, T, Compare>& values) {
    values.clear();
    for (const Json::Member& member : field.Members()) {
        Key key{};
        ReadField(field.Inner(Json(member.key), member.key), key);
        ReadField(field.Inner(member.value, member.key), values[key]);
    }
}

/// The content check hears each template, text or other name that content writes as it is read; a name that a
/// field holds by default is handed to it the same way, so that a default naming nothing fails the check too. A type
/// that names something overloads NoteDefaults in its namespace; the rest hold no name.
template <class T>
void NoteDefaults(const Field& /*field*/, T& /*value*/) {}

template <Describable T>
void NoteDefaults(const Field& field, T& value) {
    // Describe may change what it reads into, so a copy is walked.
    if constexpr (std::is_copy_constructible_v<T>) {
        T copy = value;
        Fields fields(field, Fields::Defaults{});
        copy.Describe(fields);
    }
}

template <class T>
void NoteDefaults(const Field& field, std::optional<T>& value) {
    if (value) NoteDefaults(field, *value);
}

template <class T>
void NoteDefaults(const Field& field, std::vector<T>& values) {
    std::size_t i = 0;
    for (auto&& value : values) NoteDefaults(field.Inner(field.Value(), std::to_string(i++)), value);
}

template <class T, std::size_t N>
void NoteDefaults(const Field& field, std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) NoteDefaults(field.Inner(field.Value(), std::to_string(i)), values[i]);
}

template <class Key, class T, class Compare>
void NoteDefaults(const Field& field, std::map<Key, T, Compare>& values) {
    std::size_t i = 0;
    for (auto& entry : values) NoteDefaults(field.Inner(field.Value(), std::to_string(i++)), entry.second);
}

/// Reads an entry's data into anything readable, for an asset's constructor.
template <class T>
void ReadEntry(const AssetEntry& entry, T& value) {
    const ContentContext context{entry.file, entry.source.get()};
    ReadField(Field(entry.data, context, entry.name), value);
}

template <class T>
Asset<void> detail::LoadConfiguration(AssetEntry&& entry) {
    const auto value = std::make_shared<T>();
    ReadEntry(entry, *value);
    return value;
}

}  // namespace plexo::engine
