/*
 * Turns a catalog of declared assets into the files of a build: packages under packed/, archives
 * and loose files under server/, and the lists that name them. MakeBundles first sorts the assets
 * into bundles and packs them in parallel; Layout then gives each bundle its paths and gathers
 * everything into one batch of output files. That batch must reach the OutputFolder before the
 * lists are made, because they quote the hashes and sizes of what was written. The built-in
 * package carries those lists, so it goes out alone in a second batch.
 */
#include "tools/packer/layout.h"

#include <fmt/format.h>
#include <set>

#include "engine/packages/package_format.h"
#include "platform/text/strings.h"
#include "tools/packer/parallel.h"

namespace plexo::packer {
namespace {

namespace format = engine::package_format;
using Owner = PackageId::Owner;
using Languages = PackageId::Languages;
using Assets = std::vector<PackedAsset>;

const std::string kPackedFolder = "packed/";
const std::string kServerFolder = "server";
constexpr std::int64_t kDefaultPriority = 10;
constexpr std::array kQualities{Quality::Hd, Quality::Sd};

std::string NameOf(Quality quality) {
    return quality == Quality::Hd ? "hd" : "sd";
}

/// What goes into one package and its variants. Scenes are kept apart from other assets.
struct Bundle {
    const PackageId* id;
    const DeclaredPackage* declared;
    bool holdsScenes;
    /// One list, or one for each language.
    std::vector<Assets> assets;

    // Only the first list is searched for sprites, so one answer holds for all languages of the
    // bundle. A listed package with language variants does not vary in quality: its file name
    // already ends in a language after the dot, where the quality would go. On-demand packages put
    // the language in the path instead and can have both.
    bool VariesInQuality() const {
        const auto isSprite = [](const PackedAsset& asset) { return asset.kind == "sprite"; };
        return declared->mayVaryInQuality && (id->onDemand || id->languages != Languages::Variants) &&
               std::ranges::any_of(assets.front(), isSprite);
    }

    std::span<const Quality> Qualities() const { return std::span(kQualities).first(VariesInQuality() ? 2 : 1); }
    std::string Suffix(Quality quality) const { return VariesInQuality() ? "." + NameOf(quality) : ""; }

    /// A game's packages share a folder named after its scene, which is what a failed download clears.
    std::string Name() const {
        // A scene package named "extra", with owner "lobby" and localized assets, becomes
        // "Scenes/lobby/assets-extra-localized". An owner that is neither module nor scene gets no
        // leading folder.
        const std::string_view folder = id->ownerKind == Owner::Module  ? id->onDemand ? "OnDemand/" : "Modules/"
                                        : id->ownerKind == Owner::Scene ? "Scenes/"
                                                                        : "";
        std::string name = fmt::format("{}{}/{}", folder, id->owner, holdsScenes ? "scenes" : "assets");
        if (!id->name.empty()) name += "-" + id->name;
        if (id->languages != Languages::One)
            name += id->languages == Languages::Localized ? "-localized" : "-languages";
        return name;
    }
};

OutputFile PackageFile(std::string path, const std::string& name, bool holdsScenes, const Assets& assets,
                       Quality quality) {
    OutputFile file{std::move(path)};
    const Json manifest = Json::Object{{"name", name}, {"holdsScenes", holdsScenes}};
    file.entries.push_back({std::string(format::kManifest), Product::Of(manifest.Dump())});
    for (const PackedAsset& asset : assets) {
        file.entries.push_back(
            {format::EntryName(asset.kind, asset.name, format::kDataSuffix), Product::Of(asset.data)});
        const Product& bytes = asset.bytes[static_cast<std::size_t>(quality)];
        if (bytes.key.empty()) continue;
        file.entries.push_back({format::EntryName(asset.kind, asset.name, format::kBytesSuffix), bytes});
    }
    return file;
}

// Works in two passes: the first reserves an empty slot for every asset, the second fills the
// slots in parallel. No vector grows during the second pass and each job has its own slot, so the
// jobs need no lock. The bundles keep pointers into the catalog, which must outlive them.
std::vector<Bundle> MakeBundles(const Catalog& catalog) {
    std::vector<Bundle> bundles;
    struct Job {
        std::size_t bundle, language, index;
        const DeclaredAssets::value_type* asset;
    };
    std::vector<Job> jobs;
    for (const auto& [id, declared] : catalog.packages) {
        const bool isBuiltIn = id.ownerKind == Owner::BuiltIn;
        for (const bool holdsScenes : {false, true}) {
            Bundle bundle{&id, &declared, holdsScenes};
            bundle.assets.resize(id.languages == Languages::One ? 1 : kLanguages.size());
            const std::size_t jobsBefore = jobs.size();
            for (std::size_t language = 0; language < bundle.assets.size(); ++language) {
                for (const auto& asset : declared.assets[language]) {
                    // Scenes of the built-in package count as ordinary assets, so its scene bundle
                    // stays empty and is dropped.
                    if ((asset.first.first == "scene" && !isBuiltIn) != holdsScenes) continue;
                    // bundles.size() is the index this bundle will have once pushed. It holds
                    // because a bundle that added a job is always pushed below; one that is
                    // dropped has no job pointing at it.
                    jobs.push_back({bundles.size(), language, bundle.assets[language].size(), &asset});
                    bundle.assets[language].emplace_back();
                }
            }
            // A game with nothing in it still needs its zip.
            const bool isNeeded = !holdsScenes && (isBuiltIn || id.ownerKind == Owner::Game);
            if (isNeeded || jobs.size() > jobsBefore) bundles.push_back(std::move(bundle));
        }
    }
    ParallelFor(jobs.size(), [&](std::size_t i) {
        const auto& [key, declared] = *jobs[i].asset;
        bundles[jobs[i].bundle].assets[jobs[i].language][jobs[i].index] =
            PackAsset(key.first, key.second, declared, catalog.defs);
    });
    return bundles;
}

class Layout {
public:
    Layout(const Catalog& catalog, const BuildInfo& build, OutputFolder& output)
        : _catalog(catalog), _build(build), _output(output) {}

    // Meant to run once for each Layout, since the members it fills are not cleared. _onDemand
    // points into the local bundles, so OnDemandList has to be called before this returns.
    void Write() {
        std::vector<Bundle> bundles = MakeBundles(_catalog);
        // The built-in package sorts first, and is written last: it holds the hashes of the others.
        Assets builtIn = std::move(bundles.front().assets.front());
        for (const Bundle& bundle : std::span(bundles).subspan(1)) {
            bundle.id->onDemand ? AddOnDemand(bundle) : AddListed(bundle);
        }
        for (auto& [game, zips] : _gameZips) std::ranges::move(zips, std::back_inserter(_files));
        for (const auto& [path, picture] : _catalog.pictures) {
            _files.push_back({kServerFolder + "/" + path, PictureOf(path, picture, _catalog.defs)});
        }
        for (const auto& [name, data] : _catalog.jsonFiles) {
            const std::string path = fmt::format("{}/{}.json", kServerFolder, name);
            // The server copy gets the version as a folder: with version 1.0.0,
            // "server/text/Translations/en.json" becomes "server/text/Translations/1.0.0/en.json".
            // The built-in copy keeps the plain name.
            _files.push_back({ReplaceAll(path, "/Translations/", "/Translations/" + _build.version + "/"),
                              Product::Of(data.Dump(true))});
            builtIn.push_back(GeneratedText(name, data.Dump()));
        }
        // From here on Written knows the path of every file in the batch; called earlier, the
        // lists below would throw.
        _output.Write(_files);

        builtIn.push_back(GeneratedText("AssetBundleData", GameList().Dump()));
        builtIn.push_back(GeneratedText("AssetBundleDataOnDemand", OnDemandList().Dump()));
        builtIn.push_back(GeneratedText("AssetBundleVersion", _build.version));
        builtIn.push_back(GeneratedText("AssetBundleAndroidQuality", _build.quality));
        builtIn.push_back(GeneratedConfiguration("GeneralAssetBundleConfiguration", _owners));
        const std::string name(format::kBuiltInFile);
        _output.Write({PackageFile(kPackedFolder + name, name, false, builtIn, Quality::Hd)});
    }

private:
    static std::string GameUrl(const std::string& game, Quality quality) {
        return fmt::format("/Games/{}/{}.zip", NameOf(quality), game);
    }

    // Finds a member or adds it as null, so that nested lists can be built without first declaring
    // them. Do not keep the reference across further additions to the same map, because these may
    // move its members.
    static Json& Member(Json& map, std::string_view key) {
        const Json* const found = map.Find(key);
        return found ? const_cast<Json&>(*found) : map.Set(key, nullptr);
    }

    /// A package that the client opens because its scene or module lists it.
    void AddListed(const Bundle& bundle) {
        const PackageId& id = *bundle.id;
        // A scene can own several packages but is named here once; the set remembers which are in.
        // This comes before `lists` is taken, as adding "packedScenes" afterwards could move what
        // `lists` refers to.
        if (id.ownerKind == Owner::Scene && _packedScenes.insert(id.owner).second) {
            Member(_owners, "packedScenes").Push(id.owner);
        }
        // Everything that is not a module's lands under "scenes", a game's packages included.
        Json& lists = Member(Member(_owners, id.ownerKind == Owner::Module ? "modules" : "scenes"), id.owner);
        if (id.languages == Languages::One) {
            // The name is listed without its suffix; the list it stands in tells whether ".hd" or
            // ".sd" follows.
            Member(lists, bundle.VariesInQuality() ? "withQualityVariant" : "withoutVariant").Push(bundle.Name());
        }
        if (id.languages == Languages::Variants) Member(lists, "withLanguageVariant").Push(bundle.Name());

        for (std::size_t language = 0; language < bundle.assets.size(); ++language) {
            std::string name = bundle.Name();
            if (id.languages == Languages::Variants) name += fmt::format(".{}", kLanguages[language]);
            if (id.languages == Languages::Localized) {
                name += fmt::format("-{}", kLanguages[language]);
                Json& byLanguage = Member(lists, "byLanguage");
                // Sized for all languages at once, so that entry n belongs to kLanguages[n] and
                // later packages of this owner add to the same entries.
                if (byLanguage.IsNull()) byLanguage = Json::Array(kLanguages.size());
                Json& entry = byLanguage.AsArray()[language];
                entry.Set("language", kLanguages[language]);
                Member(entry, bundle.VariesInQuality() ? "withVariant" : "withoutVariant").Push(name);
            }
            AddVariants(bundle, name, bundle.assets[language]);
        }
    }

    void AddVariants(const Bundle& bundle, const std::string& name, const Assets& assets) {
        // The manifest repeats the full name, suffix included. A bundle without quality variants
        // uses its Hd bytes even when asked for Sd.
        const auto variant = [&](const std::string& folder, Quality quality) {
            const std::string full = name + bundle.Suffix(quality);
            return PackageFile(folder + full, full, bundle.holdsScenes, assets,
                               bundle.VariesInQuality() ? quality : Quality::Hd);
        };
        if (bundle.id->ownerKind != Owner::Game) {
            for (const Quality quality : bundle.Qualities()) {
                _files.push_back(variant(kPackedFolder + "AssetBundles/", quality));
            }
            return;
        }
        // Both archives get every bundle of the game. One that varies puts "chess/assets.hd" in
        // the first and "chess/assets.sd" in the second; one that does not puts the same
        // "chess/assets" in both.
        for (const Quality quality : kQualities) {
            OutputFile& zip = _gameZips[bundle.id->owner][static_cast<std::size_t>(quality)];
            zip.path = kServerFolder + GameUrl(bundle.id->owner, quality);
            zip.entries.push_back(variant("", quality));
        }
    }

    // Records the paths quality by quality, and language by language within each. With two
    // qualities and three languages, the sd file of the second language is at index 1 * 3 + 1 = 4,
    // and OnDemandList gives the hashes in this order.
    void AddOnDemand(const Bundle& bundle) {
        std::vector<std::string> paths;
        for (const Quality quality : bundle.Qualities()) {
            for (std::size_t language = 0; language < bundle.assets.size(); ++language) {
                std::string name = bundle.Name();
                // Only the first two characters of the language are used, so no two languages may
                // share them: OutputFolder::Write refuses a path that comes twice.
                if (bundle.assets.size() > 1) name += fmt::format("/{}", kLanguages[language].substr(0, 2));
                name += bundle.Suffix(quality);
                paths.push_back(kServerFolder + "/" + name);
                _files.push_back(PackageFile(paths.back(), name, bundle.holdsScenes, bundle.assets[language], quality));
            }
        }
        _onDemand.emplace_back(&bundle, std::move(paths));
    }

    Json OnDemandList() const {
        Json list = Json::Array();
        for (const auto& [bundle, paths] : _onDemand) {
            Json::Array hashes;
            for (const std::string& path : paths) hashes.emplace_back(_output.Written(path).hash);
            Json::Array neededBy(bundle->declared->neededBy.begin(), bundle->declared->neededBy.end());
            if (neededBy.empty()) neededBy.emplace_back(bundle->id->owner);
            list.Push(Json::Object{{"Localized", bundle->assets.size() > 1},
                                   {"QualityVariant", bundle->VariesInQuality()},
                                   {"Url", "/" + bundle->Name()},
                                   {"Hashes", std::move(hashes)},
                                   {"AssetBundleName", bundle->Name()},
                                   {"DestinationPackage", bundle->id->owner},
                                   {"DependenciesPackage", std::move(neededBy)},
                                   {"Priority", bundle->declared->priority.value_or(kDefaultPriority)},
                                   {"Loaded", false}});
        }
        return list;
    }

    Json GameList() const {
        Json list = Json::Object();
        for (const auto& [game, zips] : _gameZips) {
            const WrittenFile& sd = _output.Written(kServerFolder + GameUrl(game, Quality::Sd));
            const WrittenFile& hd = _output.Written(kServerFolder + GameUrl(game, Quality::Hd));
            list.Set(game, Json::Object{{"AssetBundleName", game},
                                        {"VersionSd", sd.hash},
                                        {"VersionHd", hd.hash},
                                        {"HdSize", hd.size},
                                        {"SdSize", sd.size},
                                        {"HdUrl", GameUrl(game, Quality::Hd)},
                                        {"SdUrl", GameUrl(game, Quality::Sd)}});
        }
        return list;
    }

    const Catalog& _catalog;
    const BuildInfo& _build;
    OutputFolder& _output;
    std::vector<OutputFile> _files;
    std::map<std::string, std::array<OutputFile, kQualities.size()>> _gameZips;
    std::vector<std::pair<const Bundle*, std::vector<std::string>>> _onDemand;
    /// The package lists of every scene and module.
    Json _owners = Json::Object();
    std::set<std::string> _packedScenes;
};

}  // namespace

void WriteContent(const Catalog& catalog, const BuildInfo& build, OutputFolder& output) {
    // Leaves the folder unfinished: the caller must still call Finish to delete outdated files and
    // save the ledger.
    Layout(catalog, build, output).Write();
}

}  // namespace plexo::packer
