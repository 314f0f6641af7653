/*
 * Writes content into a temporary folder of its own and runs the real packer on it as a separate
 * process.
 */
#include "tests/support/packed_content.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/files/files.h"

namespace plexo::test {

using namespace platform;

PackedContent::PackedContent() {
    // Not const, because mkdtemp replaces the X's in place with the name it made.
    std::string pattern = std::filesystem::temp_directory_path() / "plexo-content-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FileError("Cannot make " + pattern);
    _root = pattern;
}

PackedContent::~PackedContent() {
    // The overload with an error code does not throw for a failed removal, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void PackedContent::Write(const std::string& file, std::string_view text) const {
    ReplaceFile(_root / "content" / file, text);
}

std::string PackedContent::Pack() const {
    const std::string command =
        fmt::format("cd '{}' && '{}/plexo-pack' --content content --out out --cache rendered > log 2>&1",
                    _root.string(), ProgramFolder().string());
    const int status = std::system(command.c_str());
    // Read before the status is looked at, since the text is either the result or the error's
    // message.
    std::string printed = ReadFile(_root / "log");
    if (status != 0) throw std::runtime_error(printed);
    return printed;
}

}  // namespace plexo::test
