#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace plexo::platform {

/// Stands for a type at run time. There is one object per type, so its address is the type's identity.
struct TypeInfo {
    const char* signature;

    /// The name without namespaces, for messages and content: "RestService<LoginDto>".
    std::string Name() const;
};

namespace detail {
template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}
}  // namespace detail

template <class T>
inline constexpr TypeInfo kTypeOf{detail::TypeSignature<T>()};

template <class T>
std::string TypeName() {
    return kTypeOf<T>.Name();
}

/// The name, without namespaces, of a type known only at run time: `TypeName(typeid(*view))`.
std::string TypeName(const std::type_info& type);

}  // namespace plexo::platform
