/*
 * Reads assets out of a ZIP archive whose manifest names the package. The constructor reads only
 * the manifest; Contains and Names look at the entry list alone, and Read unpacks one asset's
 * entries when asked. Failures that derive from std::runtime_error leave the constructor and Read
 * as ContentError.
 */
#include "engine/packages/package.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/packages/package_format.h"

namespace plexo::engine {

using namespace package_format;

namespace {

// Far above any asset of ours; an entry that says it unpacks to more is a bomb, however little it weighs packed.
constexpr std::uint64_t kMostEntryBytes = 64 << 20;

std::string ReadEntry(const ZipArchive& archive, const ZipEntry& entry) {
    // The declared size is checked before anything is unpacked. Exactly 67,108,864 bytes still
    // pass.
    if (entry.size > kMostEntryBytes) {
        throw ZipError(fmt::format("The entry {} unpacks to {} bytes, more than the {} that an asset may take",
                                   entry.name, entry.size, kMostEntryBytes));
    }
    return archive.Read(entry);
}

std::string ReadEntry(const ZipArchive& archive, std::string_view name) {
    const ZipEntry* const entry = archive.Find(name);
    if (!entry) throw ZipError(fmt::format("The archive has no entry {}", name));
    return ReadEntry(archive, *entry);
}

}  // namespace

Package::Package(ZipArchive archive) : _archive(std::move(archive)) {
    try {
        const Json manifest = Json::Parse(ReadEntry(_archive, kManifest));
        _name = manifest.At("name").AsString();
        _holdsScenes = manifest.At("holdsScenes").AsBool();
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("Not a package: {}", error.what()));
    }
}

bool Package::Contains(std::string_view kind, std::string_view name) const {
    return _archive.Find(EntryName(kind, name, kDataSuffix)) != nullptr;
}

std::vector<std::string> Package::Names(std::string_view kind) const {
    // The slash is part of the prefix, so the kind "text" does not also match "texture/...".
    const std::string folder = EntryName(kind, "", "");
    std::vector<std::string> names;
    for (const ZipEntry& entry : _archive.Entries()) {
        if (!entry.name.starts_with(folder) || !entry.name.ends_with(kDataSuffix)) continue;
        // "text/intro.json" has 15 characters; less 5 for "text/" and 5 for ".json", the 5 of
        // "intro" remain.
        names.push_back(entry.name.substr(folder.size(), entry.name.size() - folder.size() - kDataSuffix.size()));
    }
    std::ranges::sort(names);
    return names;
}

AssetEntry Package::Read(std::string_view kind, std::string_view name) const {
    try {
        const Json stored = Json::Parse(ReadEntry(_archive, EntryName(kind, name, kDataSuffix)));
        // An asset without a bytes entry is not damaged; it gets an empty string.
        const ZipEntry* const bytes = _archive.Find(EntryName(kind, name, kBytesSuffix));
        return {.file = stored.At("file").AsString(),
                .data = stored.At("data"),
                .bytes = bytes ? ReadEntry(_archive, *bytes) : std::string()};
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("The {} '{}' in package {} is damaged: {}", kind, name, _name, error.what()));
    }
}

}  // namespace plexo::engine
