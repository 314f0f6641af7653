#include "platform/files/folders.h"

#include <pwd.h>
#include <unistd.h>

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

Folders Folders::OfUser() {
    return {UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CACHE_HOME", ".cache"), PackedFolder()};
}

Folders Folders::Under(const fs::path& root) {
    return {root, root / "cache", PackedFolder()};
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace plexo::platform
