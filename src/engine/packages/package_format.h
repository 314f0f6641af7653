// How a package is stored. The packer writes what Package reads.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/crypto.h"
#include "platform/text/encoding.h"

namespace plexo::engine::package_format {

/// A package is a ZIP archive with this entry, {"name", "holdsScenes"}, and one or two more for each asset.
inline constexpr std::string_view kManifest = "package";
/// "<kind>/<name>.json" holds {"file", "data"}.
inline constexpr std::string_view kDataSuffix = ".json";
/// "<kind>/<name>.bin" holds the bytes of an asset that has any.
inline constexpr std::string_view kBytesSuffix = ".bin";

/// The package of built-in assets, in the packed folder.
inline constexpr std::string_view kBuiltInFile = "builtin";

inline std::string EntryName(std::string_view kind, std::string_view name, std::string_view suffix) {
    return std::string(kind).append("/").append(name).append(suffix);
}

/// 32 hexadecimal digits that identify a package's bytes.
inline std::string HashOf(std::string_view bytes) {
    return platform::HexEncode(platform::Sha256(bytes).substr(0, 16));
}
inline std::string HashOf(platform::Sha256Stream& bytes) {
    return platform::HexEncode(bytes.Finish().substr(0, 16));
}

}  // namespace plexo::engine::package_format
