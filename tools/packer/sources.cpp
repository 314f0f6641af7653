/*
 * Reads the YAML files of a folder and expands their documents into blocks. The constructor parses
 * the files in parallel and then runs DefineShared, which sets up the fragments, theme, scopes and
 * folder packages that expansion needs. Expand works through the documents in parallel and puts
 * each block together with its package and its language.
 */
#include "tools/packer/sources.h"

#include "tools/packer/parallel.h"

namespace plexo::packer {
namespace {

namespace fs = std::filesystem;

// Flattens nested blocks, outer ones first. The block is passed by value, so a package set here
// reaches the blocks inside it but not its siblings.
void CollectBlocks(Value sections, Block block, std::vector<Block>& blocks) {
    if (sections.IsList()) {
        for (Value& item : sections.Items()) CollectBlocks(std::move(item), block, blocks);
        return;
    }
    if (Value* own = sections.Find("package")) block.package = std::move(*own);
    // Ensure adds a null if there is no "blocks", so there is something to move from. Both keys
    // are then erased, which leaves only sections.
    Value nested = std::move(sections.Ensure("blocks"));
    sections.Erase("package");
    sections.Erase("blocks");
    blocks.push_back(block);
    blocks.back().sections = std::move(sections);
    if (!nested.IsNull()) CollectBlocks(std::move(nested), block, blocks);
}

bool IsPerLanguage(const Block& block) {
    return block.package.Flag("localized") || block.package.Flag("languages");
}

}  // namespace

std::vector<fs::path> ListContent(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order. Fewer slashes come first, so "b/x.yaml" precedes
    // "a/b/x.yaml"; equal counts are ordered by path.
    std::ranges::sort(files, {}, [](const fs::path& path) {
        return std::pair(std::ranges::count(path.native(), '/'), std::string_view(path.native()));
    });
    return files;
}

Sources::Sources(const fs::path& folder) {
    for (const fs::path& path : ListContent(folder)) {
        if (path.extension() == ".yaml") _files.push_back({path, path.lexically_relative(folder).string()});
    }
    // Each job fills only its own slot, which needs no lock and keeps the order of the files.
    std::vector<Value::List> documents(_files.size());
    ParallelFor(_files.size(), [&](std::size_t i) { documents[i] = ReadYaml(_files[i]); });
    for (std::size_t i = 0; i < _files.size(); ++i) {
        for (Value& written : documents[i]) _documents.push_back({&_files[i], std::move(written), _theme.Inner()});
    }
    DefineShared();
}

// The order of these steps counts: fragments are defined before the theme and each "let" are
// declared, and packages are expanded last, in scopes that are complete by then.
void Sources::DefineShared() {
    const auto eachSection = [&](std::string_view name, const auto& define) {
        for (Document& document : _documents) {
            if (Value* section = document.written.Find(name)) define(*section, document);
        }
    };
    eachSection("fragments", [&](Value& fragments, Document& document) {
        for (auto& [name, definition] : fragments.Members())
            _expander.Define(name, std::move(definition), document.scope);
        // Whatever stays in the document would come out as a section. The erasing is done last, as
        // it destroys the value that fragments refers to.
        document.written.Erase("fragments");
    });
    eachSection("theme", [&](const Value& theme, Document& document) {
        _expander.Declare(theme, _theme);
        document.written.Erase("theme");
    });
    // A `let` holds for the rest of its file.
    for (std::size_t i = 0; i < _documents.size(); ++i) {
        Document& document = _documents[i];
        // Scopes are linked by address, so a third document reaches the first through the second.
        // The documents must stay where they are from here on.
        if (i > 0 && _documents[i - 1].file == document.file) document.scope.outer = &_documents[i - 1].scope;
        const Value* const let = document.written.Find("let");
        if (let && !document.written.Find("repeat")) _expander.Declare(*let, document.scope);
    }
    eachSection("package", [&](const Value& package, const Document& document) {
        const fs::path name = document.file->name;
        if (name.filename() != "package.yaml") return;
        // The first package found for a folder stays; emplace ignores a later one from the same
        // file.
        _folderPackages.emplace(name.parent_path(), _expander.Expand(package, document.scope));
    });
}

Value Sources::InheritedPackage(const SourceFile& file) const {
    // The nearest folder wins: for "a/b/x.yaml" it tries "a/b", "a" and lastly the empty path,
    // which is the content folder itself.
    for (fs::path folder = file.name; !folder.empty();) {
        folder = folder.parent_path();
        if (const auto found = _folderPackages.find(folder); found != _folderPackages.end()) return found->second;
    }
    return {};
}

std::vector<Block> Sources::Expand(const Document& document, std::size_t language) const {
    // The document's own `let` is worked out again, for this language.
    const Scope scope{document.scope.outer, {.language = language}};
    std::vector<Block> blocks;
    CollectBlocks(_expander.Expand(document.written, scope),
                  {document.file, InheritedPackage(*document.file), {}, language}, blocks);
    return blocks;
}

std::vector<Block> Sources::Expand() const {
    std::vector<std::vector<Block>> expanded(_documents.size());
    ParallelFor(_documents.size(), [&](std::size_t i) {
        expanded[i] = Expand(_documents[i], 0);
        // Further languages are worked out only if a block asks for them, and only such blocks are
        // kept from those passes. The rest would be duplicates of language 0.
        if (std::ranges::none_of(expanded[i], IsPerLanguage)) return;
        for (std::size_t language = 1; language < kLanguages.size(); ++language) {
            for (Block& block : Expand(_documents[i], language)) {
                if (IsPerLanguage(block)) expanded[i].push_back(std::move(block));
            }
        }
    });
    // Joined after the parallel part, so the order does not depend on which thread finished first.
    std::vector<Block> blocks;
    for (std::vector<Block>& some : expanded) std::ranges::move(some, std::back_inserter(blocks));
    return blocks;
}

}  // namespace plexo::packer
