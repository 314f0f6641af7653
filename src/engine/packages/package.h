#pragma once

#include "engine/content/assets.h"
#include "platform/zip/zip_archive.h"

namespace plexo::engine {

/// A packed text resource.
struct TextAsset {
    static constexpr std::string_view kKind = "text";

    explicit TextAsset(AssetEntry entry) : text(std::move(entry.bytes)) {}

    std::string text;
};

/// The assets of one package file, each read when it is first asked for. Packages opens and unloads it.
class Package final : public AssetSource {
public:
    /// Throws ContentError for an archive that is no package.
    explicit Package(ZipArchive archive);

    /// As the packer named it, variant suffixes included.
    const std::string& Name() const { return _name; }
    /// Scenes are packed apart from all other kinds.
    bool HoldsScenes() const { return _holdsScenes; }

    bool Contains(std::string_view kind, std::string_view name) const override;
    std::vector<std::string> Names(std::string_view kind) const override;

private:
    AssetEntry Read(std::string_view kind, std::string_view name) const override;

    ZipArchive _archive;
    std::string _name;
    bool _holdsScenes = false;
};

}  // namespace plexo::engine
