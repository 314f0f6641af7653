/*
 * Merges declared blocks into one catalog of packages, shared definitions and JSON files. Asset
 * sections go to the block's package under its language, and the other sections fill tables that
 * the whole catalog shares. Names are checked and files composed only after the last block is in,
 * because any block may still add to them. A name declared twice is an error that gives both
 * places, so the order of blocks never silently decides which one wins.
 */
#include "tools/packer/catalog.h"

#include <fmt/format.h>

#include "platform/files/files.h"

namespace plexo::packer {
namespace {

const std::map<std::string_view, std::string> kKindOfSection{
    {"templates", "template"}, {"scenes", "scene"},       {"configurations", "configuration"},
    {"animators", "animator"}, {"skeletons", "skeleton"}, {"videos", "video"},
    {"sprites", "sprite"},     {"sounds", "sound"},       {"fonts", "font"},
    {"texts", "text"}};

[[noreturn]] void FailTwice(std::string_view what, std::string_view name, const Value& later, const Value& earlier) {
    later.Fail(fmt::format("the {} '{}' is also at {}", what, name, earlier.Where().Text()));
}

void AddNamed(NamedValues& all, Value& section, std::string_view what) {
    for (auto& [name, value] : section.Members()) {
        // When the name is taken, try_emplace leaves its argument unmoved, so the value can still
        // tell its place in the error.
        const auto [place, isNew] = all.try_emplace(name, std::move(value));
        if (!isNew) FailTwice(what, name, value, place->second);
    }
}

// Lists are joined and maps merged key by key: {"a": [1]} with {"a": [2], "b": 3} gives {"a": [1,
// 2], "b": 3}. Two plain values at one path fail even when they are equal. The path serves only
// the error message.
void MergeJson(Value& merged, Value added, const std::string& path) {
    // Null counts as not yet set, so a written null gives way to whatever is merged into it later.
    if (merged.IsNull()) {
        merged = std::move(added);
    } else if (merged.IsList() && added.IsList()) {
        std::ranges::move(added.Items(), std::back_inserter(merged.Items()));
    } else if (merged.IsMap() && added.IsMap()) {
        for (auto& [key, value] : added.Members()) MergeJson(merged.Ensure(key), std::move(value), path + "/" + key);
    } else {
        FailTwice("value", path, added, merged);
    }
}

Json TranslationsFile(const NamedValues& translations) {
    Json::Array entries;
    for (const auto& [id, texts] : translations) {
        // The first test makes sure that the value is a list or a map before its size is taken. In
        // a list the texts stand in the order of kLanguages; in a map they are found by language
        // name.
        if (!(texts.IsList() || texts.IsMap()) ||
            (texts.IsList() ? texts.Items().size() : texts.Members().size()) != kLanguages.size()) {
            texts.Fail(fmt::format("'{}' needs three texts, en_US, es_ES and pt_BR; quote those with a comma", id));
        }
        Json entry = Json::Object{{"id", id}, {"selected", false}};
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const Value& text = texts.IsList() ? texts.Items()[i] : texts.At(kLanguages[i]);
            // A text without quotes can be read as a map or a list, and is stopped here before it
            // is turned into a string.
            if (text.IsMap() || text.IsList())
                text.Fail(fmt::format("the {} text of '{}' needs quotes", kLanguages[i], id));
            if (text.ToText().empty()) texts.Fail(fmt::format("'{}' has no {} text", id, kLanguages[i]));
            entry.Set(kLanguages[i], text.ToText());
        }
        entries.push_back(std::move(entry));
    }
    return Json::Object{{"translations", std::move(entries)}};
}

std::string PlainName(const Value& name) {
    if (!IsPlainFileName(name.AsText())) name.Fail(fmt::format("'{}' cannot name a package", name.AsText()));
    return name.AsText();
}

PackageId IdOf(const Value& declaration) {
    // No declaration and the word "builtin" both mean the default id, which belongs to the
    // built-in package.
    if (declaration.IsNull() || (declaration.IsText() && declaration.AsText() == "builtin")) return {};
    declaration.AllowOnly(
        {"module", "scene", "game", "name", "onDemand", "priority", "neededBy", "quality", "localized", "languages"});
    PackageId id;
    using enum PackageId::Owner;
    for (const auto& [key, kind] : {std::pair("module", Module), std::pair("scene", Scene), std::pair("game", Game)}) {
        const Value* const owner = declaration.Find(key);
        if (!owner) continue;
        // BuiltIn doubles as "no owner found yet", so a second owner key fails here, and a
        // declaration without one fails after the loop.
        if (id.ownerKind != BuiltIn) owner->Fail("a package has one owner");
        id.ownerKind = kind;
        id.owner = PlainName(*owner);
    }
    if (id.ownerKind == BuiltIn) declaration.Fail("a package needs a module, a scene or a game");
    if (const Value* name = declaration.Find("name")) id.name = PlainName(*name);
    id.onDemand = declaration.Flag("onDemand");
    if (id.onDemand && id.ownerKind != Module) declaration.Fail("only a module's package can be on demand");
    if (declaration.Flag("languages")) id.languages = PackageId::Languages::Variants;
    // Set after "languages", so that "localized" wins when a declaration has both flags.
    if (declaration.Flag("localized")) id.languages = PackageId::Languages::Localized;
    return id;
}

}  // namespace

Catalog::Catalog(std::vector<Block> blocks) {
    for (Block& block : blocks) Add(std::move(block));
    CheckBuiltInNames();
    WriteJsonFiles();
}

void Catalog::Add(Block block) {
    DeclaredAssets& assets = PackageOf(block.package).assets[block.language];
    for (auto& [section, entries] : block.sections.Members()) {
        if (const auto kind = kKindOfSection.find(section); kind != kKindOfSection.end()) {
            for (auto& [name, value] : entries.Members()) {
                // The slot is claimed empty first, so a duplicate is found before the value is
                // moved.
                const auto [place, isNew] = assets.try_emplace({kind->second, name});
                if (!isNew) FailTwice(kind->second, name, value, place->second.value);
                const bool isOwn = value.Where().file == block.file;
                // An asset written in another file than the block's is recorded as coming from the
                // block's file "through" its own place. Braces evaluate from left to right, so the
                // place is read before the value is moved away.
                place->second = {(isOwn ? "" : block.file->name + " through ") + value.Where().Text(),
                                 std::move(value)};
            }
        } else if (block.language > 0) {
            // The shared sections count only for language 0. If they came again with a block for
            // another language, their names would fail as duplicates.
            continue;
        } else if (section == "translations") {
            AddNamed(_translations, entries, "translation");
        } else if (section == "extraTranslations") {
            AddNamed(_extraTranslations, entries, "translation");
        } else if (section == "endpoints") {
            AddNamed(_endpoints, entries, "endpoint");
        } else if (section == "defs") {
            AddNamed(defs, entries, "definition");
        } else if (section == "pictures") {
            AddNamed(pictures, entries, "picture");
        } else if (section == "json") {
            MergeJson(_json, std::move(entries), "json");
        } else {
            entries.Fail(fmt::format("there is no section '{}'", section));
        }
    }
}

// Several blocks may declare the same package. Quality, priority and neededBy are not part of the
// id, so blocks that differ only in these still meet in one package and their wishes are combined.
DeclaredPackage& Catalog::PackageOf(const Value& declaration) {
    const PackageId id = IdOf(declaration);
    DeclaredPackage& package = packages[id];
    // One block that says no settles it, since a later yes cannot turn false back to true.
    if (const Value* quality = declaration.Find("quality")) package.mayVaryInQuality &= quality->IsTrue();
    // The lowest priority wins: 5 and then 2 gives 2. Until one is given, INT64_MAX stands in, so
    // the first number is taken as it is.
    if (const Value* priority = declaration.Find("priority")) {
        if (priority->AsInteger() < 0) priority->Fail("a priority is not negative");
        package.priority = std::min(priority->AsInteger(), package.priority.value_or(INT64_MAX));
    }
    if (const Value* modules = declaration.Find("neededBy")) {
        for (const Value& module : modules->Items()) package.neededBy.insert(module.AsText());
    }
    return package;
}

void Catalog::CheckBuiltInNames() const {
    // Reading with at() creates nothing, so the built-in package has to exist by now.
    const DeclaredAssets& builtIn = packages.at({}).assets[0];
    for (const auto& [id, package] : packages) {
        if (id == PackageId()) continue;
        for (const auto& [key, asset] : package.assets[0]) {
            // The key joins kind and name, so a sprite may be called the same as a built-in sound.
            // Two packages that are not built in may also share a key, as they are not compared
            // with each other.
            const auto same = builtIn.find(key);
            if (same != builtIn.end()) FailTwice("built-in " + key.first, key.second, asset.value, same->second.value);
        }
    }
}

void Catalog::WriteJsonFiles() {
    Json::Array endpoints;
    for (const auto& [key, url] : _endpoints) endpoints.push_back(Json::Object{{"key", key}, {"url", url.AsText()}});
    jsonFiles["EndPoints"] = Json::Object{{"endpoints", std::move(endpoints)}};
    jsonFiles["Translations/Translations"] = TranslationsFile(_translations);
    jsonFiles["Translations/TranslationsExtra"] = TranslationsFile(_extraTranslations);
    for (const auto& [name, data] : _json.Members()) {
        // The name becomes a file path, so it must not lead out of its directory.
        if (!PathInside(".", name)) data.Fail(fmt::format("'{}' cannot name a file", name));
        // emplace does not replace an entry, so a json section named EndPoints fails instead of
        // displacing the file made above. This needs the three files with sections of their own to
        // be entered first.
        if (!jsonFiles.emplace(name, data.ToJson()).second) data.Fail(fmt::format("{} has a section of its own", name));
    }
}

}  // namespace plexo::packer
