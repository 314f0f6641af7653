#pragma once

#include "engine/core/async_operation.h"
#include "engine/packages/packages.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::server {

struct LocalFileRequestDto {
    enum class FileSource { Resources, Others };

    /// The name of a packed text, or a path of the file system.
    std::string path;
    FileSource fileLocation = FileSource::Resources;
};

struct LocalFileResponseDto final : AsyncOperation {
    std::string data;
};

/// Reads a whole text file; hold it as a member.
class LocalFileDeprecadedService final : public Object {
public:
    /// A file is read inside the call, and a missing one throws LocalFileServiceException. A packed text is read at the
    /// frame's end, and a missing one completes with an error.
    std::shared_ptr<LocalFileResponseDto> Send(const LocalFileRequestDto& request);

private:
    Routine ReadPacked(std::string name, std::shared_ptr<LocalFileResponseDto> response);

    Inject<Packages> _packages;
    Inject<ICoroutineManager> _coroutines;
};

}  // namespace plexo::server
