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

}  // namespace

Routine UnzipAdapter::DecompressAndSaveFiles(fs::path archiveFile, fs::path folder, bool useCrc) {
    const ZipArchive archive = Open(archiveFile);
    const std::string subject = folder.string() + " " + archiveFile.stem().string();
    try {
        for (const ZipEntry& entry : archive.Entries()) {
            const std::optional<fs::path> target = PathInside(folder, entry.name);
            if (!target) throw FileError("The entry " + entry.name + " lies outside the folder");
            fs::create_directories(target->parent_path());
            if (!entry.IsFolder() && entry.size > 0) co_await WriteFile(*target, archive.Open(entry), useCrc);
        }
    } catch (const ZipCrcError&) {
        Rethrow(RemoteFileExceptionType::InvalidCrc, "CRC is incorrect: " + subject);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Rethrow(RemoteFileExceptionType::UnzipError, "Unzip Error HasError: " + subject);
    }
}

Routine UnzipAdapter::WriteFile(fs::path target, ZipStream entry, bool useCrc) {
    std::ofstream file(target, std::ios::binary);
    if (!file) throw FileError("Cannot create " + target.string());

    std::vector<char> buffer(_configuration->unzipBufferSize);
    while (const std::size_t size = ReadSome(entry, buffer, useCrc)) {
        if (!file.write(buffer.data(), static_cast<std::streamsize>(size))) break;
        co_await Wait::NextFrame();
    }
    file.close();
    if (file) co_return;

    std::error_code ignored;
    fs::remove(target, ignored);
    throw FileError("Cannot write " + target.string());
}

}  // namespace plexo::server
