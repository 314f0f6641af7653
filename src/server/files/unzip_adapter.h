#pragma once

#include "server/rest/rest_configuration.h"

namespace plexo::platform {
class ZipStream;
}

namespace plexo::server {

/// Extracts an archive one buffer a frame, so that a large one never holds a frame up.
class UnzipAdapter final {
public:
    /// Throws RemoteFileException at the first entry that fails, or that would land outside the folder. Entries that
    /// were written before stay.
    Routine DecompressAndSaveFiles(std::filesystem::path archiveFile, std::filesystem::path folder, bool useCrc);

private:
    Routine WriteFile(std::filesystem::path target, ZipStream entry, bool useCrc);

    Inject<RestConfiguration> _configuration;
};

}  // namespace plexo::server
