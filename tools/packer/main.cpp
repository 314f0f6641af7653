// plexo-pack: turns content/ into packages. The format is described in docs/content.md.
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "engine/packages/package_format.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tools/packer/layout.h"

namespace plexo::packer {
namespace {

namespace fs = std::filesystem;
using engine::package_format::HashOf;

struct Options {
    fs::path content = "content";
    // If ProgramFolder() gives /opt/plexo/bin, this is /opt/plexo/content.
    fs::path out = ProgramFolder().parent_path() / "content";
    fs::path cache = Folders::OfUser().cache / "packer";
    BuildInfo build;
    std::string show;
    std::pair<std::string, fs::path> exported;
};

/// Changes whenever the content, the options or the packer itself do.
std::string InputsKey(const Options& options) {
    // The time stamp of the running executable stands for the packer itself, so a rebuilt packer
    // packs anew even when the content is the same.
    std::string inputs = fmt::format("{} {} {}", options.build.version, options.build.quality,
                                     fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    // Paths are taken relative to the content folder: moving the whole folder changes nothing,
    // while renaming, adding or editing one file does.
    for (const fs::path& file : ListContent(options.content))
        inputs += file.lexically_relative(options.content).string() + HashOf(ReadFile(file));
    return HashOf(inputs);
}

void Pack(const Options& options) {
    const std::string inputsKey = InputsKey(options);
    OutputFolder output(options.out, options.cache);
    // Returns before the content is parsed, so an unchanged run costs little more than reading and
    // hashing its files.
    if (output.IsUpToDate(inputsKey)) return;
    const Sources sources(options.content);
    WriteContent(Catalog(sources.Expand()), options.build, output);
    // Finish records the key, so a run that throws before this is not taken for a complete one.
    fmt::print("Wrote {} files\n", output.Finish(inputsKey));
}

/// Every asset of that name, in any package.
std::vector<PackedAsset> Named(const Sources& sources, const std::string& name) {
    const Catalog catalog(sources.Expand());
    std::vector<PackedAsset> assets;
    for (const auto& [id, package] : catalog.packages) {
        // Searches the first language list of each package. Assets of different kinds can share a
        // name, and the result then holds all of them.
        for (const auto& [key, declared] : package.assets[0]) {
            if (key.second == name) assets.push_back(PackAsset(key.first, name, declared, catalog.defs));
        }
    }
    if (assets.empty()) throw PackError(fmt::format("error: there is no asset '{}'", name));
    return assets;
}

void Show(const Options& options) {
    const Sources sources(options.content);
    for (const PackedAsset& asset : Named(sources, options.show)) {
        fmt::print("{} {}\n", asset.kind, Json::Parse(asset.data).Dump(true));
    }
}

void Export(const Options& options) {
    const auto& [name, file] = options.exported;
    const Sources sources(options.content);
    for (const PackedAsset& asset : Named(sources, name)) {
        // The first match that has bytes to make wins, and assets with data alone are passed over.
        // Named has already thrown if nothing has the name.
        if (asset.bytes[0].make) return ReplaceFile(fs::absolute(file), asset.bytes[0].make(), FileAccess::Everyone);
    }
    throw PackError(fmt::format("error: '{}' is neither a sprite nor a sound", name));
}

}  // namespace
}  // namespace plexo::packer

int main(int argc, char** argv) {
    using namespace plexo::packer;
    // Each SVG filter takes and frees several whole pictures; handing that memory back each time would be most of a
    // run.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Free memory at the top of the heap goes back to the system only beyond 512 MiB, and the heap
    // grows with 64 MiB to spare, which keeps system calls rare.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);

    Options options;
    CLI::App app("Packs the game's content");
    app.add_option("--content", options.content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "Where packed/ and server/ go");
    app.add_option("--cache", options.cache, "Where rendered art and sound are kept");
    app.add_option("--version", options.build.version, "The version of the build");
    app.add_option("--quality", options.build.quality, "All lets the device choose")
        ->check(CLI::IsMember({"All", "Hd", "Sd"}));
    app.add_option("--show", options.show, "Prints an asset instead of packing");
    app.add_option("--export", options.exported, "NAME FILE: writes a sprite or a sound instead of packing");
    // On a parse error or --help this macro returns from main with the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        // With both options given, --show wins and nothing is exported.
        if (!options.show.empty()) {
            Show(options);
        } else if (!options.exported.first.empty()) {
            Export(options);
        } else {
            Pack(options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
