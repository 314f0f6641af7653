#include "platform/files/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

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
    return {root, root / kCache, PackedFolder()};
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace plexo::platform
