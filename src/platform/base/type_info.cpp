/*
 * Gives types readable names without their namespaces. The text comes either from a signature the
 * compiler spelled out or from demangling a std::type_info, and both ways end in the same filter.
 */
#include "platform/base/type_info.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace plexo::platform {
namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Namespaces are lower case and classes are not, so the outer class of a nested one is kept.
std::string WithoutNamespaces(std::string_view name) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string result;
    while (!name.empty()) {
        if (name.starts_with(kAnonymous)) {
            name.remove_prefix(kAnonymous.size());
            continue;
        }
        // Takes a whole identifier, or else a single character such as '<' or a space.
        // "ns::RestService<ns::LoginDto>" so becomes "RestService<LoginDto>", as each "ns" is
        // dropped with the "::" after it.
        std::size_t length = 1;
        while (IsNameCharacter(name[0]) && length < name.size() && IsNameCharacter(name[length])) ++length;
        const bool isNamespace =
            name.substr(length).starts_with("::") && (name[0] == '_' || (name[0] >= 'a' && name[0] <= 'z'));
        if (!isNamespace) result += name.substr(0, length);
        name.remove_prefix(isNamespace ? length + 2 : length);
    }
    return result;
}

}  // namespace

std::string TypeInfo::Name() const {
    constexpr std::string_view kLead = "[T = ";
    std::string_view text = signature;
    text.remove_prefix(text.find(kLead) + kLead.size());
    // Drops the closing bracket.
    text.remove_suffix(1);
    return WithoutNamespaces(text);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it is released with free. It gives null
    // when it fails, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return WithoutNamespaces(name ? name.get() : type.name());
}

}  // namespace plexo::platform
