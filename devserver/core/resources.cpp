// The resource server: the files of one folder, as they are.

#include "devserver/core/server.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace plexo::devserver {
namespace {

// The comparison is exact, so ".PNG" or ".jpeg" is sent as plain bytes.
std::string_view ContentType(const std::filesystem::path& extension) {
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg") return "image/jpeg";
    if (extension == ".zip") return "application/zip";
    return "application/octet-stream";
}

Response ServeFile(Call& call) {
    const std::filesystem::path& folder = call.server.Options().resources;
    // The parameters are already decoded, so one step may hold a slash or "..". PathInside
    // therefore judges the joined path, not the separate steps.
    const auto file = platform::PathInside(folder, platform::Join(call.Params(), "/"));
    // Without a resources folder every request ends as 404. Bytes exist only if `file` does, which
    // the last line relies on.
    auto bytes = file && !folder.empty() ? platform::TryReadFile(*file) : std::nullopt;
    if (!bytes) return {404, "No such file"};
    return {200, std::move(*bytes), ContentType(file->extension())};
}

const Feature kResources([](Routes& routes) { routes.Get("/resources", ServeFile).Public(); });

}  // namespace
}  // namespace plexo::devserver
