#pragma once

#include <deque>

#include "tools/packer/expander.h"

namespace plexo::packer {

/// One map of sections, fully expanded.
struct Block {
    const SourceFile* file;
    /// Its own, or the one it inherits. Null for what is built in.
    Value package;
    Value sections;
    /// Above 0 for a further copy of a block whose package exists once per language.
    std::size_t language = 0;
};

/// Every file under the content folder, nearer ones first and then by name.
std::vector<std::filesystem::path> ListContent(const std::filesystem::path& folder);

/// The YAML files of a content folder. Every Place points into it.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    /// In the order of the files.
    std::vector<Block> Expand() const;

private:
    struct Document {
        const SourceFile* file;
        Value written;
        Scope scope;
    };

    void DefineShared();
    Value InheritedPackage(const SourceFile& file) const;
    std::vector<Block> Expand(const Document& document, std::size_t language) const;

    std::deque<SourceFile> _files;
    std::deque<Document> _documents;
    /// What each package.yaml says, by its folder.
    std::map<std::filesystem::path, Value> _folderPackages;
    Scope _theme;
    Expander _expander;
};

}  // namespace plexo::packer
