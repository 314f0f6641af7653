#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Who may read what is written. The player's files, and the folders made for them, are theirs alone whatever the
/// umask; what the tools make for everyone follows the umask.
enum class FileAccess { Everyone, OwnerOnly };

/// The file's bytes. Throws FileError, also for anything that is not a regular file (a link to one is followed), and
/// for a file of more than `mostBytes`, which is refused before anything is read.
std::string ReadFile(const std::filesystem::path& path, std::uint64_t mostBytes = UINT64_MAX);
/// Nothing when there is no such file, it is no regular file, it holds more than `mostBytes` or it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::uint64_t mostBytes = UINT64_MAX);

/// Writes beside the file and renames, so a crash leaves the old bytes or the new, never a mix. Makes missing folders.
/// Throws FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::OwnerOnly);
/// Makes an empty file where there is nothing, to be written by whoever opens it next. Throws FileError, also when
/// anything stands there.
void MakeEmptyFile(const std::filesystem::path& path, FileAccess access = FileAccess::OwnerOnly);
/// Makes the folder and those above it that are missing. Those that are there are left as they are, and so is what
/// stands where a folder should be, for the caller to meet. Throws FileError.
void MakeFolders(const std::filesystem::path& folder, FileAccess access = FileAccess::OwnerOnly);

/// Renames a damaged file to its name with ".damaged" after it, for whoever wants to rescue it. Only the latest is
/// kept, in place of any set aside before, also of those that older builds numbered on. False when that fails.
bool SetAside(const std::filesystem::path& path);
/// Sets aside whatever stands where a file should be and is none, such as a folder, a pipe or a device, so that the
/// file can be written there. True when the path is free or holds a regular file, or a link to one.
bool SetAsideUnlessFile(const std::filesystem::path& path);

/// True for one path component that names an entry of a folder: no separator, and neither "." nor "..".
bool IsPlainFileName(std::string_view name);
/// The name that SetAside or ReplaceFile made this one from: "p.json" for "p.json.damaged", for an older build's
/// "p.json.damaged2" and for "p.json.123.tmp", which a write cut short leaves behind. Any other name is its own.
std::string_view NamedAfter(std::string_view name);
/// `folder/relative` for a name from outside; nothing when it is absolute or has a step to a parent folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

/// How many entries, and how many folders deep, CloseEverythingInside goes: far more than the game keeps.
inline constexpr std::size_t kMostClosedEntries = 100'000;
inline constexpr int kMostClosedDepth = 32;

/// Which of a folder's own entries are to be closed, by name.
using NameFilter = std::function<bool(std::string_view name)>;

/// Lets only the owner into every folder below, and takes from every file below what others may do with it, whatever
/// an older build or the umask left; the folder itself is left as it is, and so are those of its own entries whose
/// names `only`, when given, does not take, with all below them. Links are never followed, and what is not a folder or
/// a regular file, or belongs to someone else, is left as it is. Throws nothing: says what stays open, a few of them at
/// most.
std::vector<std::string> CloseEverythingInside(const std::filesystem::path& folder, const NameFilter& only = {});

/// As MakeFolders, and lets only its owner into the folder, whatever the umask. Throws FileError, also when a link or a
/// file stands where the folder should be.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder);

}  // namespace plexo::platform
