#pragma once

#include "server/rest/rest_configuration.h"

namespace plexo::platform {
class ZipStream;
}

namespace plexo::server {

/// Extracts an archive one buffer a frame, so that a large one never holds a frame up.
class UnzipAdapter final {
public:
    /// Throws RemoteFileException at the first entry that fails, that would land outside the folder or through a link,
    /// or that takes the files past `mostBytes` in all (0 for no limit). Entries that were written before stay.
    Routine DecompressAndSaveFiles(std::filesystem::path archiveFile, std::filesystem::path folder, bool useCrc,
                                   std::uint64_t mostBytes = 0);

private:
    /// Counts down what may still be written.
    Routine WriteFile(std::filesystem::path target, ZipStream entry, bool useCrc, std::uint64_t& budget);

    Inject<RestConfiguration> _configuration;
};

}  // namespace plexo::server
