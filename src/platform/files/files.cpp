#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

namespace fs = std::filesystem;

/// What a set-aside copy and a draft add to the name of their file.
constexpr std::string_view kSetAside = ".damaged";
constexpr std::string_view kDraft = ".tmp";

/// An open file whose failures throw.
class File {
public:
    File(fs::path path, int flags, mode_t mode = 0)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, mode)) {
        if (_descriptor < 0) Fail("open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(_descriptor); }

    /// Anything else, such as a pipe, a device or a folder, may never end or may block a read for ever. A file larger
    /// than the ceiling is refused by what it says of its size, before anything is read.
    void RequireRegular(std::uint64_t mostBytes) {
        struct stat facts{};
        if (fstat(_descriptor, &facts) != 0) Fail("read");
        if (!S_ISREG(facts.st_mode)) throw FileError(fmt::format("Cannot read {}: not a regular file", _path.string()));
        if (static_cast<std::uint64_t>(facts.st_size) > mostBytes) FailTooLarge(mostBytes);
    }

    /// Counted as it is read too, for a file that grows meanwhile.
    std::string ReadAll(std::uint64_t mostBytes) {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) Fail("read");
            if (bytes.size() > mostBytes) FailTooLarge(mostBytes);
        }
        return bytes;
    }

    /// Whatever the umask, which can only take permissions away.
    void Grant(FileAccess access) {
        if (access == FileAccess::OwnerOnly && fchmod(_descriptor, S_IRUSR | S_IWUSR) != 0) Fail("protect");
    }

    void WriteDurably(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) Fail("write");
        }
        if (fdatasync(_descriptor) != 0) Fail("write");
    }

private:
    [[noreturn]] void FailTooLarge(std::uint64_t mostBytes) const {
        throw FileError(fmt::format("Cannot read {}: it holds more than {} bytes", _path.string(), mostBytes));
    }
    [[noreturn]] void Fail(std::string_view verb) const {
        const std::string reason = std::generic_category().message(errno);
        throw FileError(fmt::format("Cannot {} {}: {}", verb, _path.string(), reason));
    }

    fs::path _path;
    int _descriptor;
};

mode_t ModeOf(FileAccess access) {
    return access == FileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
}

[[noreturn]] void FailFolder(const fs::path& folder, std::string_view reason) {
    throw FileError(fmt::format("Cannot make the folder {}: {}", folder.string(), reason));
}

/// Not through a link, which would lead anywhere.
void LetOnlyTheOwnerIn(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        // Asking for a folder, a link is refused as no folder before it is refused as a link.
        struct stat facts{};
        const bool link =
            (error == ELOOP || error == ENOTDIR) && lstat(folder.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
        FailFolder(folder, link               ? "it is a link, and the folder that it leads to is left as it is"
                           : error == ENOTDIR ? "something else is there"
                                              : std::generic_category().message(error));
    }
    const bool changed = fchmod(descriptor, S_IRWXU) == 0;
    const int error = errno;
    close(descriptor);
    if (!changed) FailFolder(folder, std::generic_category().message(error));
}

/// Walks what lies in a folder, closing it to others as it goes. Each folder below is closed before what is in it is
/// looked at, so that nobody else can put a link in place of an entry between its look and its change; the folder at
/// the top is the caller's.
class Closer {
public:
    Closer(std::vector<std::string>& troubles, const NameFilter& only) : _troubles(troubles), _only(only) {}

    void Close(int folder, const fs::path& path, int depth) {
        const int copy = dup(folder);
        DIR* listing = copy < 0 ? nullptr : fdopendir(copy);
        if (!listing) {
            Trouble(path, std::generic_category().message(errno));
            if (copy >= 0) close(copy);
            return;
        }
        while (const dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            if (depth == 1 && _only && !_only(name)) continue;
            if (_left == 0) {
                Trouble(path, fmt::format("more than {} entries, and those after them are left as they are",
                                          kMostClosedEntries));
                break;
            }
            --_left;
            CloseEntry(folder, path / name, depth);
        }
        closedir(listing);
    }

private:
    void CloseEntry(int folder, const fs::path& path, int depth) {
        const fs::path file = path.filename();
        const char* name = file.c_str();
        struct stat facts{};
        if (fstatat(folder, name, &facts, AT_SYMLINK_NOFOLLOW) != 0) return;
        // Links, pipes and the like are no file of the game, and their readers set them aside.
        if (!S_ISREG(facts.st_mode) && !S_ISDIR(facts.st_mode)) return;
        if (facts.st_uid != geteuid()) return Trouble(path, "it belongs to someone else");
        if (S_ISREG(facts.st_mode)) {
            // Not through a link, which may have taken its place meanwhile in a folder that is not closed.
            if ((facts.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
                fchmodat(folder, name, facts.st_mode & S_IRWXU, AT_SYMLINK_NOFOLLOW) != 0)
                Trouble(path, std::generic_category().message(errno));
            return;
        }
        const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) return Trouble(path, std::generic_category().message(errno));
        if ((facts.st_mode & 07777) != S_IRWXU && fchmod(inner, S_IRWXU) != 0) {
            Trouble(path, std::generic_category().message(errno));
        } else if (depth >= kMostClosedDepth) {
            Trouble(path,
                    fmt::format("more than {} folders deep, and what is inside is left as it is", kMostClosedDepth));
        } else {
            Close(inner, path, depth + 1);
        }
        close(inner);
    }

    void Trouble(const fs::path& path, std::string_view reason) {
        if (_troubles.size() < kMostTroubles)
            _troubles.push_back(fmt::format("{} stays open: {}", path.string(), reason));
    }

    static constexpr std::size_t kMostTroubles = 8;
    std::vector<std::string>& _troubles;
    const NameFilter& _only;
    std::size_t _left = kMostClosedEntries;
};

/// What older builds added to the name: 2, 3 and on, never with a leading zero.
bool IsOlderCopyNumber(std::string_view number) {
    return !number.empty() && number.front() != '0' && number != "1" &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

/// Those that older builds numbered on from 2, whatever is missing from the row: only the names they made, beside the
/// file, go. A link goes, and what it leads to stays.
void RemoveNumberedCopies(const fs::path& path) {
    const std::string numbered = fmt::format("{}{}", path.filename().string(), kSetAside);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::vector<fs::path> copies;
    std::error_code ignored;
    std::size_t left = kMostClosedEntries;
    for (fs::directory_iterator entry(folder, ignored), end; entry != end && left > 0;
         entry.increment(ignored), --left) {
        const std::string name = entry->path().filename().string();
        const std::string_view number = std::string_view(name).substr(std::min(name.size(), numbered.size()));
        if (name.starts_with(numbered) && IsOlderCopyNumber(number)) copies.push_back(entry->path());
    }
    for (const fs::path& copy : copies) fs::remove_all(copy, ignored);
}

}  // namespace

std::string ReadFile(const fs::path& path, std::uint64_t mostBytes) {
    // Not blocking, so that opening a pipe returns at once, to be refused.
    File file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular(mostBytes);
    return file.ReadAll(mostBytes);
}

std::optional<std::string> TryReadFile(const fs::path& path, std::uint64_t mostBytes) {
    try {
        return ReadFile(path, mostBytes);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path draft = fmt::format("{}.{}{}", path.string(), gettid(), kDraft);
    std::error_code ignored;
    try {
        if (path.has_parent_path()) MakeFolders(path.parent_path(), access);
        fs::remove(draft);
        File file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, ModeOf(access));
        file.Grant(access);
        file.WriteDurably(bytes);
        fs::rename(draft, path);
    } catch (const std::runtime_error& error) {
        fs::remove(draft, ignored);
        throw FileError(error.what());
    }
}

void MakeEmptyFile(const fs::path& path, FileAccess access) {
    if (path.has_parent_path()) MakeFolders(path.parent_path(), access);
    File(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, ModeOf(access)).Grant(access);
}

void MakeFolders(const fs::path& folder, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? S_IRWXU : 0777;
    int made = mkdir(folder.c_str(), mode);
    if (made != 0 && errno == ENOENT && folder.has_parent_path() && folder.parent_path() != folder) {
        MakeFolders(folder.parent_path(), access);
        made = mkdir(folder.c_str(), mode);
    }
    if (made == 0) {
        if (access == FileAccess::OwnerOnly) LetOnlyTheOwnerIn(folder);
    } else if (errno != EEXIST) {
        FailFolder(folder, std::generic_category().message(errno));
    }
}

bool SetAside(const fs::path& path) {
    // One more copy for every start that finds the file damaged again would have no end.
    const fs::path target = fmt::format("{}{}", path.string(), kSetAside);
    std::error_code error;
    fs::rename(path, target, error);
    if (error == std::errc::is_a_directory || error == std::errc::not_a_directory ||
        error == std::errc::directory_not_empty || error == std::errc::file_exists) {
        // A folder set aside before in place of a file now, or the other way round.
        fs::remove_all(target, error);
        if (!error) fs::rename(path, target, error);
    }
    if (error) return false;
    RemoveNumberedCopies(path);
    return true;
}

bool SetAsideUnlessFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status) || !fs::exists(fs::symlink_status(path, error))) return true;
    return SetAside(path);
}

std::string_view NamedAfter(std::string_view name) {
    const auto digits = [](std::string_view text) {
        return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.ends_with(kDraft)) {
        const std::string_view numbered = name.substr(0, name.size() - kDraft.size());
        const std::size_t dot = numbered.rfind('.');
        if (dot != numbered.npos && dot > 0 && dot + 1 < numbered.size() && digits(numbered.substr(dot + 1)))
            return name.substr(0, dot);
    }
    const std::size_t copy = name.rfind(kSetAside);
    if (copy != name.npos && copy > 0 && digits(name.substr(copy + kSetAside.size()))) return name.substr(0, copy);
    return name;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    const auto staysInside = [](const std::string& step) {
        return step.empty() || step == "." || IsPlainFileName(step);
    };
    if (!std::ranges::all_of(Split(relative, '/'), staysInside)) return std::nullopt;
    return folder / relative;
}

void MakeOwnerOnlyFolder(const fs::path& folder) {
    MakeFolders(folder, FileAccess::OwnerOnly);
    // Through a link it would open up or close whatever folder the link names.
    LetOnlyTheOwnerIn(folder);
}

std::vector<std::string> CloseEverythingInside(const fs::path& folder, const NameFilter& only) {
    std::vector<std::string> troubles;
    // The folder itself may be a link, to wherever the player chose to keep the game's data.
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        if (errno != ENOENT)
            troubles.push_back(
                fmt::format("{} cannot be closed: {}", folder.string(), std::generic_category().message(errno)));
        return troubles;
    }
    Closer(troubles, only).Close(opened, folder, 1);
    close(opened);
    return troubles;
}

}  // namespace plexo::platform
