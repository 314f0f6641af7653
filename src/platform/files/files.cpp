#include "platform/files/files.h"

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

    /// Anything else, such as a pipe, a device or a folder, may never end or may block a read for ever.
    void RequireRegular() {
        struct stat facts{};
        if (fstat(_descriptor, &facts) != 0) Fail("read");
        if (!S_ISREG(facts.st_mode)) throw FileError(fmt::format("Cannot read {}: not a regular file", _path.string()));
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return bytes;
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
    [[noreturn]] void Fail(std::string_view verb) const {
        const std::string reason = std::generic_category().message(errno);
        throw FileError(fmt::format("Cannot {} {}: {}", verb, _path.string(), reason));
    }

    fs::path _path;
    int _descriptor;
};

}  // namespace

std::string ReadFile(const fs::path& path) {
    // Not blocking, so that opening a pipe returns at once, to be refused.
    File file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular();
    return file.ReadAll();
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::error_code ignored;
    try {
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        fs::remove(draft);
        File(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666).WriteDurably(bytes);
        fs::rename(draft, path);
    } catch (const std::runtime_error& error) {
        fs::remove(draft, ignored);
        throw FileError(error.what());
    }
}

bool SetAside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    for (int number = 2; fs::exists(target, error); ++number) {
        target = fmt::format("{}.damaged{}", path.string(), number);
    }
    fs::rename(path, target, error);
    return !error;
}

bool SetAsideUnlessFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status) || !fs::exists(fs::symlink_status(path, error))) return true;
    return SetAside(path);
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
    std::error_code error;
    fs::create_directories(folder, error);
    // Through a link it would open up or close whatever folder the link names.
    if (!error && fs::symlink_status(folder, error).type() != fs::file_type::directory && !error) {
        throw FileError(fmt::format("Cannot make the folder {}: something else is there", folder.string()));
    }
    if (!error) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) throw FileError(fmt::format("Cannot make the folder {}: {}", folder.string(), error.message()));
}

}  // namespace plexo::platform
