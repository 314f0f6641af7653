#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/json/json.h"

namespace plexo::platform {

template <class T>
void ReadJson(const Json& json, T& value);
template <class T>
Json ToJson(const T& value);

/// What a DTO lists its members on, once for reading and writing:
///
///     void Describe(JsonFields& fields) {
///         ResponseDto::Describe(fields);  // a derived DTO adds its base's
///         fields("credits", credits);
///     }
///
/// A member is a bool, number, text, enumeration, raw Json or DTO, or an optional, shared_ptr, vector or map of those.
/// Keys are matched exactly, then ignoring case; unknown ones are ignored. A missing or null member keeps its default,
/// so only an optional or a shared_ptr tells absent from empty. Members are written in order, absent ones as null,
/// enumerations as numbers.
class JsonFields {
public:
    static JsonFields Reading(const Json& object) { return JsonFields(&object.AsObject(), nullptr); }
    static JsonFields Writing(Json& object) { return JsonFields(nullptr, &object); }

    template <class T>
    void operator()(std::string_view key, T& value) {
        Visit(key, &value, &Read<T>, &Write<T>);
    }

private:
    using Reader = void (*)(const Json&, void*);
    using Writer = Json (*)(const void*);

    JsonFields(const Json::Object* source, Json* target) : _source(source), _target(target) {}

    template <class T>
    static void Read(const Json& json, void* value) {
        ReadJson(json, *static_cast<T*>(value));
    }
    template <class T>
    static Json Write(const void* value) {
        return ToJson(*static_cast<const T*>(value));
    }
    void Visit(std::string_view key, void* value, Reader read, Writer write);

    const Json::Object* _source;
    Json* _target;
};

namespace detail {

// Servers are loose with kinds: each of these also takes the text form of its value, and ReadText any scalar.
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadReal(const Json& json, double largest);
std::string ReadText(const Json& json);
std::int64_t ReadEnum(const Json& json, const EnumTable& names, std::int64_t min, std::int64_t max);
Json WriteFloat(float value);
Json WriteUnsigned(std::uint64_t value);

template <class T>
inline constexpr std::int64_t kLowest = std::numeric_limits<T>::min();
template <class T>
inline constexpr std::int64_t kHighest = sizeof(T) < 8 ? std::numeric_limits<T>::max() : INT64_MAX;

template <class T>
concept Described = requires(T& value, JsonFields& fields) { value.Describe(fields); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Mapping = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T& list, typename T::value_type item) { list.push_back(std::move(item)); };

}  // namespace detail

/// Reads over an existing value. Throws JsonError, naming the member, for a wrong kind or a number out of range.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if (json.IsNull()) {
        if constexpr (detail::Optional<T> || detail::Shared<T>) value.reset();
    } else if constexpr (std::same_as<T, bool>) {
        value = detail::ReadBool(json);
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(detail::ReadInteger(json, detail::kLowest<T>, detail::kHighest<T>));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(detail::ReadReal(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        using Number = std::underlying_type_t<T>;
        value = T(detail::ReadEnum(json, EnumTableOf<T>(), detail::kLowest<Number>, detail::kHighest<Number>));
    } else if constexpr (std::same_as<T, std::string>) {
        value = detail::ReadText(json);
    } else if constexpr (detail::Described<T>) {
        JsonFields fields = JsonFields::Reading(json);
        value.Describe(fields);
    } else if constexpr (detail::Optional<T>) {
        value = typename T::value_type();
        ReadJson(json, *value);
    } else if constexpr (detail::Shared<T>) {
        auto fresh = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *fresh);
        value = std::move(fresh);
    } else if constexpr (detail::Mapping<T>) {
        value.clear();
        for (const Json::Member& member : json.AsObject()) {
            typename T::key_type key{};
            ReadJson(member.key, key);
            ReadJson(member.value, value[key]);
        }
    } else {
        static_assert(detail::List<T>, "A DTO needs a public Describe(JsonFields&)");
        value.clear();
        for (const Json& source : json.AsArray()) {
            auto item = typename T::value_type();
            ReadJson(source, item);
            value.push_back(std::move(item));
        }
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        return detail::WriteUnsigned(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (detail::Described<T>) {
        Json object = Json::Object();
        JsonFields fields = JsonFields::Writing(object);
        const_cast<T&>(value).Describe(fields);  // Writing only looks at the members.
        return object;
    } else if constexpr (detail::Optional<T> || detail::Shared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (detail::Mapping<T>) {
        Json object = Json::Object();
        JsonMemberIndex members(object);
        for (const auto& [key, item] : value) {
            if constexpr (std::is_enum_v<typename T::key_type>) {
                members.Set(EnumName(key), ToJson(item));
            } else {
                members.Set(detail::ReadText(key), ToJson(item));
            }
        }
        return object;
    } else {
        static_assert(detail::List<T>, "A DTO needs a public Describe(JsonFields&)");
        Json array = Json::Array();
        for (const typename T::value_type& item : value) array.Push(ToJson(item));
        return array;
    }
}

template <class T>
T FromJson(const Json& json) {
    auto value = T();
    ReadJson(json, value);
    return value;
}

/// Ask for an optional or a shared_ptr to tell the text "null" from an empty object.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

/// Indented, as request bodies are sent.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump(true);
}

}  // namespace plexo::platform
