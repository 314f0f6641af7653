#include "platform/files/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

#include "platform/files/files.h"

namespace plexo::platform {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw FileError("The user has no home folder");
}

fs::path UserFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    return (chosen && *chosen == '/' ? fs::path(chosen) : Home() / underHome) / "plexo";
}

fs::path PackedFolder() {
    return ProgramFolder().parent_path() / "content" / "packed";
}

}  // namespace

bool Folders::IsKeptInData(std::string_view name) {
    const std::string_view origin = NamedAfter(name);
    constexpr std::array<std::string_view, 8> kKept{kPreferences,    kProtected, kCache,        kPackages,
                                                    kInstallationId, kTestStore, kTestFacebook, kServerDatabase};
    if (std::ranges::find(kKept, origin) != kKept.end()) return true;
    // The database's log of writes, its index of shared memory and the journal of a transaction.
    constexpr std::string_view kDatabase = kServerDatabase;
    constexpr std::array<std::string_view, 3> kBeside{"-wal", "-shm", "-journal"};
    return origin.starts_with(kDatabase) &&
           std::ranges::find(kBeside, origin.substr(kDatabase.size())) != kBeside.end();
}

Folders Folders::OfUser() {
    return {UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache"), PackedFolder()};
}

Folders Folders::Under(const fs::path& root) {
    return {root, root / kCache, PackedFolder(), true};
}

std::vector<std::string> Folders::CloseWhatTheGameKeeps() const {
    std::vector<std::string> troubles;
    // A data folder that the player named and that is there keeps what they gave it: what they keep beside the game's
    // files may be shared with their group or served to everyone through it, and each of the game's own names there is
    // closed by itself. One behind a link is left as it is in any case, which is said.
    std::error_code ignored;
    const bool theirs = dataNamed && fs::is_directory(fs::symlink_status(data, ignored));
    std::vector<fs::path> folders{data / kProtected, cache};
    if (!theirs) folders.insert(folders.begin(), data);
    for (const fs::path& folder : folders) {
        try {
            MakeOwnerOnlyFolder(folder);
        } catch (const FileError& error) {
            troubles.emplace_back(error.what());
        }
    }
    std::ranges::move(CloseEverythingInside(data, IsKeptInData), std::back_inserter(troubles));
    // A cache of its own is the game's all through; one that is the data folder itself is not.
    const fs::path cacheInData = cache.lexically_relative(data);
    const std::string first = cacheInData.empty() ? ".." : cacheInData.begin()->string();
    if (first != "." && (first == ".." || !IsKeptInData(first))) {
        std::ranges::move(CloseEverythingInside(cache), std::back_inserter(troubles));
    }
    return troubles;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace plexo::platform
