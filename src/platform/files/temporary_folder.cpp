/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's inside the string itself, and
 * removes it on destruction, where errors are ignored.
 */
#include "platform/files/temporary_folder.h"

#include <cstdlib>

#include "platform/files/files.h"

namespace plexo::platform {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "plexo-XXXXXX";
    if (!mkdtemp(name.data())) throw FileError("Cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace plexo::platform
