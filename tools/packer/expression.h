#pragma once

#include <array>
#include <optional>

#include "tools/packer/value.h"

namespace plexo::packer {

inline constexpr std::array<std::string_view, 3> kLanguages{"en_US", "es_ES", "pt_BR"};
inline constexpr std::array<std::string_view, 3> kAspects{"W16H9", "W3H2", "W4H3"};

/// Which of an asset's variants is being made, as indices into the lists above.
struct Variant {
    std::size_t language = 0;
    std::size_t aspect = 0;
};

/// The names that an expression can see.
struct Scope {
    const Scope* outer = nullptr;
    Variant variant;
    /// How many fragments deep this is.
    int depth = 0;
    Value values;

    Scope Inner() const { return {this, variant, depth}; }
    const Value* Find(std::string_view name) const;
};

/// Fills in a text's `$name` and `${expression}`. One that stands alone keeps its type.
Value Interpolate(const std::string& text, const Place& place, const Scope& scope);

/// The whole numbers from `first` to `last`, both included; none when `last` is the smaller.
Value Range(std::int64_t first, std::int64_t last, const Place& place);

/// Fails on an unknown name or wrong arguments.
Value CallFunction(std::string_view name, const Value::List& arguments, const Variant& variant, const Place& place);

}  // namespace plexo::packer
