/*
 * Checks a link and then starts a separate program to show it. Open is the gate that every link
 * passes before the private Launch of a subclass sees it.
 */
#include "platform/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/base/log.h"
#include "platform/http/http_message.h"
#include "platform/text/encoding.h"

namespace plexo::platform {
namespace {

bool IsStoreLink(std::string_view url) {
    constexpr std::string_view kLead = "market://details?id=";
    if (!url.starts_with(kLead)) return false;
    const std::string_view packageId = url.substr(kLead.size());
    // An id that percent-encoding would change is refused, so it cannot carry a further query
    // parameter.
    return !packageId.empty() && PercentEncode(packageId) == packageId;
}

}  // namespace

bool IUrlOpener::Open(std::string_view url) {
    if (WebUrl::Parse(url) || IsStoreLink(url)) return Launch(std::string(url));
    Log::Warning("Refused to open a link that leads neither to the web nor to the store");
    return false;
}

// A child for which waitpid returns 0 is still running and stays in the list for a later call.
bool SystemUrlOpener::Launch(const std::string& url) {
    // An opener may run for as long as the browser does, so earlier ones are collected without waiting.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string argument = url;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value here, not errno.
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start {}: {}", _program, std::generic_category().message(error));
        return false;
    }
    _children.push_back(child);
    // True means the program was started, not that it showed the page.
    return true;
}

bool RecordingUrlOpener::Launch(const std::string& url) {
    _opened.push_back(url);
    return true;
}

}  // namespace plexo::platform
