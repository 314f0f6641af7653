/*
 * Writes output files into a folder and skips those whose sources have not changed, judged by keys
 * kept in a ledger from the last run. The constructor loads that ledger, Write compares each
 * file's key with it and makes the stale ones, and Finish deletes leftovers and saves the new
 * ledger. Write may be called several times before Finish, and Written answers only for paths
 * already given to it. Rendered products go through a separate cache, so they need not be rendered
 * again when the ledger is lost.
 */
#include "tools/packer/output.h"

#include "engine/packages/package_format.h"
#include "platform/files/files.h"
#include "platform/zip/zip_archive.h"
#include "tools/packer/parallel.h"

namespace plexo::packer {
namespace {

namespace fs = std::filesystem;
using engine::package_format::HashOf;

constexpr std::string_view kLedgerFile = "ledger.json";

std::string KeyOf(const OutputFile& file) {
    if (!file.bytes.key.empty()) return file.bytes.key;
    // An archive's key comes from the paths and keys of its entries, so it changes when an entry
    // is altered, renamed or moved, and nothing has to be made to find out.
    std::string keys;
    for (const OutputFile& entry : file.entries) keys += entry.path + '\n' + KeyOf(entry);
    return HashOf(keys);
}

void CollectRendered(const OutputFile& file, std::map<std::string_view, const Product*>& products) {
    // emplace keeps the first product of a key, so one used in several files is rendered once.
    if (file.bytes.isRendered) products.emplace(file.bytes.key, &file.bytes);
    for (const OutputFile& entry : file.entries) CollectRendered(entry, products);
}

}  // namespace

OutputFolder::OutputFolder(fs::path folder, fs::path renderCache)
    : _folder(std::move(folder)), _renderCache(std::move(renderCache)) {
    try {
        const Json ledger = Json::Parse(TryReadFile(_folder / kLedgerFile).value_or(""));
        for (const auto& [path, file] : ledger.At("files").AsObject()) {
            _earlier[path] = {file.At("key").AsString(), file.At("hash").AsString(), file.At("size").AsInteger()};
        }
        _earlierInputsKey = ledger.At("inputs").AsString();
    } catch (const JsonError&) {
        // With no ledger to go by, everything is written.
    }
}

bool OutputFolder::IsIntact(const std::string& path, const WrittenFile& file) const {
    std::error_code missing;
    // A missing file yields the largest unsigned value. cmp_equal compares it as a number, where
    // == would take it for a stored -1.
    return std::cmp_equal(fs::file_size(_folder / path, missing), file.size);
}

bool OutputFolder::IsUpToDate(const std::string& inputsKey) const {
    return inputsKey == _earlierInputsKey &&
           std::ranges::all_of(_earlier, [&](const auto& file) { return IsIntact(file.first, file.second); });
}

void OutputFolder::Write(const std::vector<OutputFile>& files) {
    std::vector<const OutputFile*> stale;
    for (const OutputFile& file : files) {
        // _current spans all calls to Write, so a repeated path is caught across batches too.
        const auto [current, isNew] = _current.try_emplace(file.path, WrittenFile{KeyOf(file)});
        if (!isNew) throw PackError("error: two things are written to " + file.path);
        const auto earlier = _earlier.find(file.path);
        if (earlier != _earlier.end() && earlier->second.key == current->second.key &&
            IsIntact(file.path, earlier->second)) {
            current->second = earlier->second;
        } else {
            stale.push_back(&file);
        }
    }
    if (stale.empty()) return;

    // Comes before the ledger is removed: it fills only the cache, so a failure here leaves the
    // old ledger true.
    Render(stale);
    // A run that breaks off from here on must not leave a ledger that describes other files.
    fs::remove(_folder / kLedgerFile);
    ParallelFor(stale.size(), [&](std::size_t i) {
        const std::string bytes = Make(*stale[i]);
        ReplaceFile(_folder / stale[i]->path, bytes, FileAccess::Everyone);
        // The jobs change different entries and add none to the map, so they need no lock.
        WrittenFile& written = _current.at(stale[i]->path);
        written.hash = HashOf(bytes);
        written.size = std::ssize(bytes);
    });
    _writtenCount += stale.size();
}

void OutputFolder::Render(const std::vector<const OutputFile*>& files) const {
    std::map<std::string_view, const Product*> rendered;
    for (const OutputFile* file : files) CollectRendered(*file, rendered);
    std::vector<const Product*> missing;
    for (const auto& [key, product] : rendered) {
        if (!fs::exists(_renderCache / key)) missing.push_back(product);
    }
    ParallelFor(missing.size(), [&](std::size_t i) {
        ReplaceFile(_renderCache / missing[i]->key, missing[i]->make(), FileAccess::Everyone);
    });
}

std::string OutputFolder::Make(const OutputFile& file) const {
    // Relies on Render having put the file there.
    if (file.bytes.isRendered) return ReadFile(_renderCache / file.bytes.key);
    if (!file.bytes.key.empty()) return file.bytes.make();
    std::vector<ZipContent> contents;
    for (const OutputFile& entry : file.entries) {
        contents.push_back({entry.path, Make(entry), entry.path.ends_with(engine::package_format::kDataSuffix)});
    }
    return MakeZip(contents);
}

std::size_t OutputFolder::Finish(const std::string& inputsKey) {
    // Goes by the old ledger, so a file that it does not name is left alone.
    for (const auto& [path, file] : _earlier) {
        if (!_current.contains(path)) fs::remove(_folder / path);
    }
    Json::Object files;
    for (const auto& [path, file] : _current) {
        files.push_back({path, Json::Object{{"key", file.key}, {"hash", file.hash}, {"size", file.size}}});
    }
    // Saved last, once the files it describes are in place.
    ReplaceFile(_folder / kLedgerFile,
                Json(Json::Object{{"inputs", inputsKey}, {"files", std::move(files)}}).Dump(true),
                FileAccess::Everyone);
    return _writtenCount;
}

}  // namespace plexo::packer
