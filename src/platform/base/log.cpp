/*
 * Writes the lines that reach a process-wide threshold to one logger on standard error.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>

namespace plexo::platform {
namespace {

std::atomic<LogLevel> threshold = LogLevel::Off;

spdlog::logger MakeLogger() {
    spdlog::logger logger("plexo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    // The library's own default level would drop debug lines; the threshold does the filtering.
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T.%e %^%l%$ %v");
    return logger;
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    threshold = level;
}

bool Log::IsOn(LogLevel level) {
    // Off is ruled out by name, or it would pass a threshold of Off and index past the four levels
    // in Write.
    return level != LogLevel::Off && level >= threshold;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!IsOn(level)) return;
    static spdlog::logger logger = MakeLogger();
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels.at(static_cast<std::size_t>(level)), text);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Asked before formatting, so a silenced line costs no text.
    if (IsOn(level)) Write(level, fmt::vformat(format, args));
}

}  // namespace plexo::platform
