/*
 * Offers one call per level, each checking its format string against its arguments at compile
 * time. All of them then pass type-erased arguments to one function that is not a template, so the
 * formatting code is not repeated for each set of argument types.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace plexo::platform {

// The order counts: levels are compared with the threshold, and their numbers index the logger's
// levels.
enum class LogLevel { Debug, Info, Warning, Error, Off };

/// The process's log, on standard error. Silent until a level is set. Safe to call from any thread.
class Log {
public:
    static void SetLevel(LogLevel level);
    static bool IsOn(LogLevel level);
    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Debug(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    // The arguments are only referred to, so they must be formatted before this returns.
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace plexo::platform
