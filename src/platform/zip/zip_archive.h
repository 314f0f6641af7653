#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::platform {

struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An entry was read to its end, but is not what the archive's CRC-32 promised.
struct ZipCrcError : ZipError {
    using ZipError::ZipError;
};

struct ZipEntry {
    std::size_t index = 0;
    /// As the archive has it: pass it through PathInside before using it as a path.
    std::string name;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;

    bool IsFolder() const { return name.ends_with('/'); }
};

/// One entry's bytes, unpacked as they are read. Keeps its archive open.
class ZipStream {
public:
    /// Fills as much of the buffer as there is left; 0 at the end. Throws ZipError for damaged data, and ZipCrcError in
    /// place of the final 0, so a caller that does not mind the CRC has had every byte by then.
    std::size_t Read(std::span<char> buffer);

private:
    friend class ZipArchive;
    struct State;
    explicit ZipStream(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// A ZIP archive open for reading. Copies share it. Every failure is a ZipError.
class ZipArchive {
public:
    static ZipArchive OpenFile(const std::filesystem::path& path);
    static ZipArchive OpenBytes(std::string bytes);

    /// In the archive's order.
    const std::vector<ZipEntry>& Entries() const;
    /// Null when there is no entry of exactly that name.
    const ZipEntry* Find(std::string_view name) const;

    ZipStream Open(const ZipEntry& entry) const;
    /// A whole entry, with its CRC checked.
    std::string Read(const ZipEntry& entry) const;
    std::string Read(std::string_view name) const;

private:
    struct State;
    explicit ZipArchive(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

struct ZipContent {
    std::string name;
    std::string bytes;
    /// Off for what is packed already, such as PNG.
    bool compress = true;
    /// Zero bytes after `bytes`, made as they are packed, so that a huge entry is never held whole.
    std::uint64_t zeros = 0;
};

/// The bytes of an archive of these files. The same files always give the same bytes.
std::string MakeZip(const std::vector<ZipContent>& files);

}  // namespace plexo::platform
