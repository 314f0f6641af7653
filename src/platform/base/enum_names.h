#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plexo::platform {

/// The members of one enumeration, in order of value.
class EnumTable {
public:
    struct Member {
        int value;
        std::string_view name;
    };

    EnumTable(std::string_view signature, int firstValue);
    ~EnumTable();

    const std::vector<Member>& Members() const { return _members; }
    /// The member's name, or the number as text when no member has that value.
    std::string Name(int value) const;
    std::optional<int> Find(std::string_view name, bool ignoreCase = false) const;
    bool Contains(int value) const;

private:
    std::vector<Member> _members;
};

/// Names are known for the values -1 to this one. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kLastNamedValue = 160;

namespace detail {
// The compiler spells out each value that has a name, so a plain `enum class` needs no table of its own.
template <auto... Values>
constexpr const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr const char* EnumSignatureOf(std::integer_sequence<int, Offsets...>) {
    return EnumSignature<static_cast<E>(Offsets - 1)...>();
}
}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(detail::EnumSignatureOf<E>(std::make_integer_sequence<int, kLastNamedValue<E> + 2>()),
                                 -1);
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().Name(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTableOf<E>().Find(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace plexo::platform
