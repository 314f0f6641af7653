#pragma once

#include "platform/text/date_time.h"
#include "plexo.h"

namespace plexo::foundation {

namespace DateOperations {
/// Whole days, rounded up; beyond what an Int holds, its largest or smallest value.
Int GetDaysLeftFromMiliseconds(Long milliseconds);
}  // namespace DateOperations

namespace UnixTimeConverter {
DateTime FromUnixTime(Long seconds);
}

namespace BytesConverter {
constexpr Long BytesToKilobytes(Long bytes) {
    return bytes / 1024;
}
constexpr Long BytesToMegabytes(Long bytes) {
    return bytes / (1024 * 1024);
}
}  // namespace BytesConverter

namespace HttpUtility {
/// As the support site expects it: "+" for a space, lower-case digits, and "!'()*-._" kept.
std::string UrlEncode(std::string_view text);
}  // namespace HttpUtility

/// "GameDownload" gives "game_download".
std::string ToUnderscoreCase(std::string_view name);
/// Throws std::invalid_argument for the empty text.
std::string FirstCharToUpper(std::string_view text);

}  // namespace plexo::foundation
