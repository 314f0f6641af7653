#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plexo::platform {

/// Escapes every byte but letters, digits, "-._~" and those in `alsoKept`, with upper-case digits.
std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});
/// A "%" that begins no escape stays as it is.
std::string PercentDecode(std::string_view text);
/// As PercentDecode, and "+" is a space: for query values.
std::string QueryDecode(std::string_view text);

/// The standard alphabet, padded.
std::string Base64Encode(std::string_view bytes);
/// White space is skipped. Nothing for any other text that is not padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// Two lower-case digits a byte.
std::string HexEncode(std::string_view bytes);

}  // namespace plexo::platform
