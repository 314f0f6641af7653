#pragma once

#include <compare>
#include <set>

#include "tools/packer/sources.h"

namespace plexo::packer {

/// What tells one package from another.
struct PackageId {
    enum class Owner { BuiltIn, Module, Scene, Game };
    enum class Languages { One, Variants, Localized };

    Owner ownerKind = Owner::BuiltIn;
    /// The name of the module or scene.
    std::string owner;
    std::string name;
    bool onDemand = false;
    Languages languages = Languages::One;

    auto operator<=>(const PackageId&) const = default;
};

struct DeclaredAsset {
    /// The file and line that messages at run time name.
    std::string origin;
    Value value;
};

/// By stored kind and name.
using DeclaredAssets = std::map<std::pair<std::string, std::string>, DeclaredAsset>;

struct DeclaredPackage {
    /// Only the first is filled, unless the package exists once per language.
    std::array<DeclaredAssets, kLanguages.size()> assets;
    bool mayVaryInQuality = true;
    std::optional<std::int64_t> priority;
    std::set<std::string> neededBy;
};

using NamedValues = std::map<std::string, Value, std::less<>>;

/// All that the content declares, gathered from every file and checked for clashes.
class Catalog {
public:
    explicit Catalog(std::vector<Block> blocks);

    std::map<PackageId, DeclaredPackage> packages{{PackageId(), {}}};
    NamedValues defs;
    NamedValues pictures;
    /// The merged JSON files, by name without extension.
    std::map<std::string, Json> jsonFiles;

private:
    void Add(Block block);
    DeclaredPackage& PackageOf(const Value& declaration);
    void CheckBuiltInNames() const;
    void WriteJsonFiles();

    NamedValues _translations;
    NamedValues _extraTranslations;
    NamedValues _endpoints;
    Value _json;
};

}  // namespace plexo::packer
