/*
 * Reads and packs ZIP archives through libzip. An opened archive lives in a shared State that its
 * streams hold too, so a stream may outlive the ZipArchive it came from. Reading goes from an
 * entry to a stream and then chunk by chunk, and a whole-entry read is a loop over such a stream.
 * Packing gives libzip one callback source per file, lets the close pull the contents through them
 * into a memory buffer, and then reads that buffer back.
 */
#include "platform/zip/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

namespace plexo::platform {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive takes a share of the source.
Archive OpenSource(const Source& source, int flags, std::string_view what) {
    if (!source) throw ZipError(fmt::format("Cannot open {}", what));
    // The library's first open fills in, unguarded, what it asks of every source from then on. A thread that opens
    // while another's first open is under way may find that half written, and take a new archive for a read-only one.
    static std::mutex opening;
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(nullptr, zip_discard);
    {
        const std::scoped_lock lock(opening);
        archive.reset(zip_open_from_source(source.get(), flags, &error));
    }
    // Copied out first, because the text belongs to the error and goes with it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw ZipError(fmt::format("Cannot open {}: {}", what, reason));
    // A successful open takes over the caller's reference. This adds one back for the Source,
    // whose deleter would otherwise free what the archive still uses.
    zip_source_keep(source.get());
    return archive;
}

// The 0 tells libzip not to own the bytes, so they must stay in place for as long as the source is
// in use.
Source BufferSource(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The bytes of a file to pack, then its zeros, read as the library asks for them.
struct ContentReader {
    const ZipContent& content;
    std::uint64_t at = 0;

    std::uint64_t Size() const { return content.bytes.size() + content.zeros; }

    static zip_int64_t Serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& reader = *static_cast<ContentReader*>(self);
        switch (command) {
            // Rewound, so that a source opened a second time starts from its first byte again.
            case ZIP_SOURCE_OPEN: reader.at = 0; return 0;
            case ZIP_SOURCE_READ: {
                const std::string_view given = reader.content.bytes;
                // With 3 bytes, 5 zeros and reads of 6, the first read copies 3 and fills 3, the
                // second copies none and fills 2, and the third returns 0, which means the end.
                const std::uint64_t count = std::min<std::uint64_t>(length, reader.Size() - reader.at);
                // The start is capped at the length of the bytes, since substr throws beyond it
                // and the position does pass it while zeros are served.
                const std::size_t copied = given.substr(std::min<std::uint64_t>(reader.at, given.size()))
                                               .copy(static_cast<char*>(data), count);
                std::fill_n(static_cast<char*>(data) + copied, count - copied, '\0');
                reader.at += count;
                return static_cast<zip_int64_t>(count);
            }
            case ZIP_SOURCE_STAT: {
                auto* const stat = static_cast<zip_stat_t*>(data);
                zip_stat_init(stat);
                stat->size = reader.Size();
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(nullptr, data, length);
            // Closing and freeing need no work here, as the readers belong to the vector in
            // MakeZip.
            default: return 0;
        }
    }
};

// The message is the archive's latest error, so check a call's result here before making another
// call on the same archive.
void Require(bool succeeded, const Archive& archive, std::string_view name) {
    if (!succeeded) throw ZipError(fmt::format("{}: {}", name, zip_strerror(archive.get())));
}

}  // namespace

// Members are destroyed from last to first, so the archive is discarded before the bytes it reads
// from. The map's keys and pointers refer into the entries, which must not change once it is
// filled.
struct ZipArchive::State {
    std::string bytes;
    Archive archive{nullptr, zip_discard};
    std::vector<ZipEntry> entries;
    std::unordered_map<std::string_view, const ZipEntry*> byName;
};

// The order matters here too: the file is closed before its share of the archive is let go.
struct ZipStream::State {
    std::shared_ptr<const void> archive;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file;
    std::string name;
    std::uint64_t left;
};

std::size_t ZipStream::Read(std::span<char> buffer) {
    const zip_int64_t count = zip_fread(_state->file.get(), buffer.data(), buffer.size());
    if (count < 0) {
        zip_error_t* error = zip_file_get_error(_state->file.get());
        const std::string message = fmt::format("{}: {}", _state->name, zip_error_strerror(error));
        if (zip_error_code_zip(error) == ZIP_ER_CRC) throw ZipCrcError(message);
        throw ZipError(message);
    }
    const auto size = static_cast<std::size_t>(count);
    // Counts down from the stated size. For an entry stated as 10 bytes, a read of 8 leaves 2, and
    // a further read of 4 throws before its bytes are counted.
    if (size > _state->left) throw ZipError(fmt::format("{}: longer than the archive says", _state->name));
    _state->left -= size;
    return size;
}

ZipArchive ZipArchive::OpenFile(const std::filesystem::path& path) {
    // The library takes an empty file for an empty archive, and would wait for ever on a pipe.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        throw ZipError(fmt::format("{} is no regular file", path.string()));
    }
    // When the size cannot be had, file_size gives the largest value and not 0, so the opening
    // below gets to report the trouble.
    if (std::filesystem::file_size(path, ignored) == 0) throw ZipError(fmt::format("{} is empty", path.string()));
    auto state = std::make_shared<State>();
    const Source source(zip_source_file_create(path.c_str(), 0, -1, nullptr), zip_source_free);
    state->archive = OpenSource(source, ZIP_RDONLY, path.string());
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::OpenBytes(std::string bytes) {
    if (bytes.empty()) throw ZipError("The archive is empty");
    auto state = std::make_shared<State>();
    // Moved to their final place before the source is made, since it keeps a pointer to them.
    // Moving a short string afterwards would change its address.
    state->bytes = std::move(bytes);
    state->archive = OpenSource(BufferSource(state->bytes), ZIP_RDONLY, "the archive");
    return ZipArchive(std::move(state));
}

ZipArchive::ZipArchive(std::shared_ptr<State> state) : _state(std::move(state)) {
    const auto count = static_cast<std::size_t>(zip_get_num_entries(_state->archive.get(), 0));
    for (std::size_t index = 0; index < count; ++index) {
        zip_stat_t info;
        Require(zip_stat_index(_state->archive.get(), index, 0, &info) == 0, _state->archive, "The list of entries");
        _state->entries.push_back({index, info.name, info.size, info.crc});
    }
    // A loop of its own, because a growing vector moves its entries and would leave earlier keys
    // and pointers dangling. Of entries with the same name, emplace keeps the first, so Find gives
    // that one; the others are reached through Entries.
    for (const ZipEntry& entry : _state->entries) _state->byName.emplace(entry.name, &entry);
}

const std::vector<ZipEntry>& ZipArchive::Entries() const {
    return _state->entries;
}

const ZipEntry* ZipArchive::Find(std::string_view name) const {
    const auto found = _state->byName.find(name);
    return found == _state->byName.end() ? nullptr : found->second;
}

ZipStream ZipArchive::Open(const ZipEntry& entry) const {
    // Opened by index and not by name, so duplicates stay distinct, but the entry must come from
    // this same archive.
    ZipStream::State stream{
        _state, {zip_fopen_index(_state->archive.get(), entry.index, 0), zip_fclose}, entry.name, entry.size};
    Require(stream.file != nullptr, _state->archive, entry.name);
    return ZipStream(std::make_shared<ZipStream::State>(std::move(stream)));
}

std::string ZipArchive::Read(const ZipEntry& entry) const {
    // The stated size is trusted with an allocation only up to a bound; past that the result grows as bytes really
    // come. Up to it, the entry takes one block of its own size, not a string doubled up to twice that.
    constexpr std::uint64_t kMostReserved = 64 << 20;
    std::string bytes;
    // An entry stated as 200 MiB reserves 64 MiB at first, and one of 5 KiB reserves just that.
    bytes.reserve(static_cast<std::size_t>(std::min(entry.size, kMostReserved)));
    std::array<char, 65536> buffer;
    // A CRC mismatch throws from the loop below in place of the last 0, so the caller gets a whole
    // checked entry or an exception, not a part.
    ZipStream stream = Open(entry);
    while (const std::size_t count = stream.Read(buffer)) bytes.append(buffer.data(), count);
    return bytes;
}

std::string ZipArchive::Read(std::string_view name) const {
    if (const ZipEntry* entry = Find(name)) return Read(*entry);
    throw ZipError(fmt::format("The archive has no entry {}", name));
}

std::string MakeZip(const std::vector<ZipContent>& files) {
    // The library writes nothing at all for no files; an empty archive is just the closing record.
    if (files.empty()) return std::string("PK\5\6").append(18, '\0');

    // A DOS date holds the years since 1980 from bit 9 up, the month from bit 5 and the day below:
    // 0, 1 and 1 give 32 + 1 = 0x21. A fixed date keeps the output independent of the clock.
    constexpr zip_uint16_t kFirstOfJanuary1980 = 0x21;
    const Source target = BufferSource({});
    Archive archive = OpenSource(target, ZIP_TRUNCATE, "a new archive");
    // The library reads the files only as it closes the archive.
    std::vector<ContentReader> readers;
    // Reserved in full, as libzip keeps a pointer to each reader and a reallocation would
    // invalidate them.
    readers.reserve(files.size());
    for (const ZipContent& file : files) {
        Source source(zip_source_function(archive.get(), &ContentReader::Serve, &readers.emplace_back(file)),
                      zip_source_free);
        const zip_int64_t index = zip_file_add(archive.get(), file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        Require(index >= 0, archive, file.name);
        // A successful add takes over the source, so it must not be freed here as well. When the
        // add fails, the line above throws and the Source still frees it.
        std::ignore = source.release();
        zip_set_file_compression(archive.get(), index, file.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6);
        zip_file_set_dostime(archive.get(), index, 0, kFirstOfJanuary1980, 0);
    }
    Require(zip_close(archive.get()) == 0, archive, "A new archive");
    // A successful close has already freed the archive, and discarding it again would be a double
    // free. After a failed close it still exists, and its deleter discards it.
    std::ignore = archive.release();

    zip_stat_t info;
    // The target is still there after the close because OpenSource gave the archive a reference of
    // its own.
    if (zip_source_stat(target.get(), &info) != 0 || zip_source_open(target.get()) != 0) {
        throw ZipError("Cannot read a new archive back");
    }
    std::string bytes(info.size, '\0');
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

}  // namespace plexo::platform
