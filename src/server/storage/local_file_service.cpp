/*
 * Hands out a response object for a text, already complete for a file and completed later by a
 * coroutine for a packed text. The caller and the coroutine share ownership of it.
 */
#include "server/storage/local_file_service.h"

#include "foundation/exceptions.h"
#include "platform/files/files.h"

namespace plexo::server {

std::shared_ptr<LocalFileResponseDto> LocalFileDeprecadedService::Send(const LocalFileRequestDto& request) {
    const auto response = std::make_shared<LocalFileResponseDto>();
    if (request.fileLocation == LocalFileRequestDto::FileSource::Resources) {
        _coroutines->StartCoroutine(this, ReadPacked(request.path, response));
        return response;
    }

    std::optional<std::string> text = TryReadFile(request.path);
    if (!text) throw LocalFileServiceException("The requested file does not exist.");
    response->data = std::move(*text);
    response->Complete();
    return response;
}

// Both parameters are taken by value: the coroutine outlives Send, whose request may be gone by
// the time the name is read.
Routine LocalFileDeprecadedService::ReadPacked(std::string name, std::shared_ptr<LocalFileResponseDto> response) {
    std::optional<std::string> packed = _packages->ReadText(name);
    if (!packed) co_return response->Complete("The requested file is null.");
    response->data = std::move(*packed);
    response->Complete();
}

}  // namespace plexo::server
