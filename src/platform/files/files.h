#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plexo::platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Everyone, OwnerOnly };

/// The file's bytes. Throws FileError, also for anything that is not a regular file (a link to one is followed).
std::string ReadFile(const std::filesystem::path& path);
/// Nothing when there is no such file, it is no regular file or it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so a crash leaves the old bytes or the new, never a mix. Makes missing folders.
/// Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Renames a damaged file to a free name beside it, for whoever wants to rescue it. False when that fails.
bool SetAside(const std::filesystem::path& path);
/// Sets aside whatever stands where a file should be and is none, such as a folder, a pipe or a device, so that the
/// file can be written there. True when the path is free or holds a regular file, or a link to one.
bool SetAsideUnlessFile(const std::filesystem::path& path);

/// True for one path component that names an entry of a folder: no separator, and neither "." nor "..".
bool IsPlainFileName(std::string_view name);
/// `folder/relative` for a name from outside; nothing when it is absolute or has a step to a parent folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

/// Makes the folder and those above it that are missing, and lets only its owner in, whatever the umask. Throws
/// FileError, also when a link or a file stands where the folder should be.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder);

}  // namespace plexo::platform
