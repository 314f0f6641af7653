#include "server/files/unzip_adapter.h"

#include <fstream>

#include "foundation/exceptions.h"
#include "platform/files/files.h"
#include "platform/zip/zip_archive.h"

namespace plexo::server {
namespace {

namespace fs = std::filesystem;

/// For the exception being handled.
[[noreturn]] void Rethrow(RemoteFileExceptionType type, const std::string& message) {
    throw RemoteFileException(message, type, std::current_exception());
}

ZipArchive Open(const fs::path& file) {
    try {
        return ZipArchive::OpenFile(file);
    } catch (const ZipError& failure) {
        Rethrow(RemoteFileExceptionType::UnzipError, fmt::format("Unable to unzip file Message: {}", failure.what()));
    }
}

/// 0 at the entry's end.
std::size_t ReadSome(ZipStream& entry, std::span<char> buffer, bool useCrc) {
    try {
        return entry.Read(buffer);
    } catch (const ZipCrcError&) {
        if (useCrc) throw;
        return 0;
    }
}

std::string TooLargeText(std::uint64_t mostBytes) {
    return fmt::format("The archive unpacks to more than {} bytes", mostBytes);
}

/// A link that stands in the way, put there by whatever else writes to the disk, could lead the entry anywhere.
bool GoesThroughALink(const fs::path& folder, const fs::path& target) {
    fs::path step = folder;
    for (const fs::path& name : target.lexically_relative(folder)) {
        step /= name;
        if (std::error_code ignored; fs::is_symlink(step, ignored)) return true;
    }
    return false;
}

}  // namespace

Routine UnzipAdapter::DecompressAndSaveFiles(fs::path archiveFile, fs::path folder, bool useCrc,
                                             std::uint64_t mostBytes) {
    const ZipArchive archive = Open(archiveFile);
    const std::string subject = folder.string() + " " + archiveFile.stem().string();
    try {
        // What the archive says of its entries refuses most of a bomb before anything is written; what is written is
        // counted too, for an entry that says less than it holds.
        std::uint64_t budget = mostBytes > 0 ? mostBytes : UINT64_MAX;
        std::uint64_t declared = 0;
        for (const ZipEntry& entry : archive.Entries()) {
            declared += std::min(entry.size, budget - declared + 1);
            if (declared > budget) throw FileError(TooLargeText(mostBytes));
        }
        for (const ZipEntry& entry : archive.Entries()) {
            const std::optional<fs::path> target = PathInside(folder, entry.name);
            if (!target) throw FileError("The entry " + entry.name + " lies outside the folder");
            if (GoesThroughALink(folder, *target)) throw FileError("The entry " + entry.name + " meets a link");
            MakeFolders(target->parent_path());
            if (entry.IsFolder() || entry.size == 0) continue;
            // Opening a pipe to write would wait for ever for a reader; a folder or a device is no file of the game.
            if (!SetAsideUnlessFile(*target)) throw FileError("Cannot set aside what stands at " + target->string());
            co_await WriteFile(*target, archive.Open(entry), useCrc, budget);
        }
    } catch (const ZipCrcError&) {
        Rethrow(RemoteFileExceptionType::InvalidCrc, "CRC is incorrect: " + subject);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Rethrow(RemoteFileExceptionType::UnzipError, "Unzip Error HasError: " + subject);
    }
}

Routine UnzipAdapter::WriteFile(fs::path target, ZipStream entry, bool useCrc, std::uint64_t& budget) {
    // Made anew, so that it is the player's alone whoever made the one before.
    fs::remove(target);
    MakeEmptyFile(target);
    std::ofstream file(target, std::ios::binary);
    if (!file) throw FileError("Cannot create " + target.string());

    std::vector<char> buffer(_configuration->unzipBufferSize);
    bool tooLarge = false;
    while (const std::size_t size = ReadSome(entry, buffer, useCrc)) {
        tooLarge = size > budget;
        if (tooLarge || !file.write(buffer.data(), static_cast<std::streamsize>(size))) break;
        budget -= size;
        co_await Wait::NextFrame();
    }
    file.close();
    if (file && !tooLarge) co_return;

    std::error_code ignored;
    fs::remove(target, ignored);
    throw FileError(tooLarge ? "The archive unpacks to more than it said, at " + target.string()
                             : "Cannot write " + target.string());
}

}  // namespace plexo::server
