#pragma once

#include "foundation/exceptions.h"
#include "plexo.h"

namespace plexo::server {

struct RemoteFileRequestVo {
    /// The file's URL.
    std::string path;
    /// The folder that it goes to.
    std::filesystem::path destination;
    std::string fileName;
    /// Without the dot. Exactly "zip" is extracted into the same folder and then deleted.
    std::string fileExtension;
    bool useCrc = false;
    /// In bytes.
    Int streamFragmentSize = 0;
    /// A longer download fails, and so does an archive that unpacks to more in all; 0 for no limit.
    Long mostBytes = 0;
    Long mostUnpackedBytes = 0;
};

struct RemoteFileResponseVo {
    Long totalBytesDownloaded = 0;
    /// Set only in the last progress, after which comes the extraction.
    bool allDataDownloaded = false;
};

/// Ends in the general error popup.
struct RemoteFileErrorSignal : Signal<RemoteFileException> {};

}  // namespace plexo::server
