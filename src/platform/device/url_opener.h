#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plexo::platform {

/// Hands a link to the system.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Links come from downloaded files, so only http, https and the store's page of an application are opened.
    /// False when the link is refused or nothing could be started.
    bool Open(std::string_view url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// Starts the desktop's opener with the link as its one argument, never through a shell.
class SystemUrlOpener final : public IUrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

private:
    bool Launch(const std::string& url) override;

    std::string _program;
    std::vector<int> _children;
};

class RecordingUrlOpener final : public IUrlOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    bool Launch(const std::string& url) override;

    std::vector<std::string> _opened;
};

}  // namespace plexo::platform
