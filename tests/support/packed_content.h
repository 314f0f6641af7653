#pragma once

#include <filesystem>
#include <string>

#include "platform/files/folders.h"

namespace plexo::test {

/// Content written inside a test and put through the real packer, in a folder that goes with this object.
/// A test program that uses it depends on the target plexo-pack.
class PackedContent {
public:
    PackedContent();
    PackedContent(const PackedContent&) = delete;
    ~PackedContent();

    void Write(const std::string& file, std::string_view text) const;
    /// What the packer printed. Throws that text when it fails.
    std::string Pack() const;

    std::filesystem::path Out() const { return _root / "out"; }
    std::filesystem::path Cache() const { return _root / "rendered"; }
    std::filesystem::path ServerFolder() const { return Out() / "server"; }
    /// For a game that is installed with this content.
    platform::Folders GameFolders() const { return {_root / "data", _root / "cache", Out() / "packed"}; }

private:
    std::filesystem::path _root;
};

}  // namespace plexo::test
