// Parsed once for the whole build. Only headers from outside the project belong here, and what they instantiate.
#pragma once

// The standard library's own stable_sort calls a function that it has deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Checking a format string at compile time instantiates most of fmt's parser: tens of milliseconds for each file that
// logs. Checking one here for each argument type that the sources format most does that once.
namespace plexo::precompiled {
template <class... Args>
inline void CheckFormat(fmt::format_string<const Args&...> format, const Args&... args) {
    static_cast<void>(format);
    static_cast<void>(fmt::make_format_args(args...));
}
inline void CheckFormats() {
    CheckFormat("{}", std::string());
    CheckFormat("{}", std::string_view());
    CheckFormat("{}", "");
    CheckFormat("{}", 0);
    CheckFormat("{}", 0L);
    CheckFormat("{}", 0UL);
    CheckFormat("{:.2f}", 0.0);
    CheckFormat("{}", false);
}
}  // namespace plexo::precompiled
#pragma clang diagnostic pop
