/*
 * Builds a table of value and name pairs from the text in which the compiler spells out a list of
 * enum values, and answers lookups in it. The constructor fills the table once, in order of value,
 * and the lookups only read it. The names are views into the signature, so its text must outlive
 * the table.
 */
#include "platform/base/enum_names.h"

#include <algorithm>
#include <cctype>

namespace plexo::platform {

// The signature ends "[Values = <ns::E::First, ns::E::Second, (ns::E)2, ...>]": a cast marks a value with no name.
EnumTable::EnumTable(std::string_view signature, int firstValue) {
    constexpr std::string_view kLead = "[Values = <";
    signature.remove_prefix(signature.find(kLead) + kLead.size());
    signature.remove_suffix(2);

    // The value moves on for unnamed items too: from -1, "(ns::E)-1, ns::E::First" skips the cast
    // and gives First the value 0.
    for (int value = firstValue; !signature.empty(); ++value) {
        const std::string_view item = signature.substr(0, signature.find(", "));
        // The last item has no separator after it, hence the minimum.
        signature.remove_prefix(std::min(signature.size(), item.size() + 2));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (name[0] != '-' && std::isdigit(static_cast<unsigned char>(name[0])) == 0) _members.push_back({value, name});
    }
}

EnumTable::~EnumTable() = default;

std::string EnumTable::Name(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member != _members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::Find(std::string_view name, bool ignoreCase) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // An exact match wins, so members that differ only in case stay distinct.
    auto member = std::ranges::find(_members, name, &Member::name);
    if (member == _members.end() && ignoreCase) {
        member = std::ranges::find_if(_members,
                                      [&](const Member& m) { return std::ranges::equal(m.name, name, sameLetter); });
    }
    return member != _members.end() ? std::optional(member->value) : std::nullopt;
}

bool EnumTable::Contains(int value) const {
    return std::ranges::find(_members, value, &Member::value) != _members.end();
}

}  // namespace plexo::platform
