#pragma once

#include "tools/packer/assets.h"

namespace plexo::packer {

/// A file to be written: some bytes, or a ZIP archive of further files.
struct OutputFile {
    std::string path;
    /// Without a key for an archive.
    Product bytes;
    std::vector<OutputFile> entries;
};

struct WrittenFile {
    std::string key;
    std::string hash;
    std::int64_t size = 0;
};

/// The folder that the packer fills. It remembers what each file was made from and writes only what has changed.
class OutputFolder {
public:
    OutputFolder(std::filesystem::path folder, std::filesystem::path renderCache);

    /// True when the last run had these inputs and all its files are still there.
    bool IsUpToDate(const std::string& inputsKey) const;

    void Write(const std::vector<OutputFile>& files);
    /// For a file given to Write.
    const WrittenFile& Written(const std::string& path) const { return _current.at(path); }
    /// Deletes what earlier runs wrote and this one did not. Returns how many files this one has written anew.
    std::size_t Finish(const std::string& inputsKey);

private:
    using Ledger = std::map<std::string, WrittenFile>;

    bool IsIntact(const std::string& path, const WrittenFile& file) const;
    void Render(const std::vector<const OutputFile*>& files) const;
    std::string Make(const OutputFile& file) const;

    std::filesystem::path _folder;
    std::filesystem::path _renderCache;
    std::string _earlierInputsKey;
    Ledger _earlier;
    Ledger _current;
    std::size_t _writtenCount = 0;
};

}  // namespace plexo::packer
