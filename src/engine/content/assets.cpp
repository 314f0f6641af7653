/*
 * Loads assets on demand, shares them and lets tests or other callers patch their data. A source
 * caches what it loads by class and name, applies its amendments as it reads an entry, and reports
 * each asset it gives to the library's current recording. The library adopts sources, passes
 * amendments on to them and searches the built-in ones first. Strong references in the cache
 * depend on _keepsAssets, which Adopt turns on and Remove or the library's destructor turns off.
 */
#include "engine/content/assets.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <set>

namespace plexo::engine {
namespace {

// Applies a patch in place and recursively. Members that the patch does not name stay as they are.
void Merge(Json& data, const Json& patch) {
    if (patch.IsObject() && data.IsObject()) {
        JsonMemberIndex members(data);
        for (const Json::Member& member : patch.AsObject()) {
            const Json* const found = members.Find(member.key);
            if (!found) {
                members.Set(member.key, member.value);
                continue;
            }
            Json merged = *found;
            Merge(merged, member.value);
            members.Set(member.key, std::move(merged));
        }
    } else if (patch.IsObject() && data.IsArray()) {
        // The keys are item numbers from zero: {"1": 5} over [3, 4] gives [3, 5]. A list cannot
        // grow this way, and a key such as "1x" is refused because all of it must be read as a
        // number.
        for (const Json::Member& member : patch.AsObject()) {
            Json::Array& items = data.AsArray();
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(member.key.data(), member.key.data() + member.key.size(), index);
            if (error != std::errc() || end != member.key.data() + member.key.size() || index >= items.size())
                throw ContentError("no item " + member.key + " to amend");
            Merge(items[index], member.value);
        }
    } else {
        data = patch;
    }
}

}  // namespace

Asset<void> AssetSource::Load(const detail::AssetType& type, std::string_view name) const {
    if (!Contains(type.kind, name)) return nullptr;
    // A map's elements stay in place as others are added, so this reference holds even if loading
    // the asset loads more from this source.
    Loaded& loaded = _loaded[{type.type, std::string(name)}];
    Asset<void> asset = loaded.inUse.lock();
    if (!asset) {
        AssetEntry entry = Read(type.kind, name);
        if (const auto amended = _amendments.find(std::pair(std::string(type.kind), std::string(name)));
            amended != _amendments.end()) {
            Merge(entry.data, amended->second);
        }
        entry.name = name;
        entry.source = shared_from_this();
        loaded.inUse = asset = type.load(std::move(entry));
    }
    // A kept asset can own its source through the entry, and the source owns it here. That circle
    // would keep both alive, so it is allowed only while the library can break it.
    if (_keepsAssets) loaded.kept = asset;
    // Noted for cached assets as well, so a recording does not depend on what was loaded earlier.
    if (_library && _library->_recording)
        _library->_recording->push_back({type.type, asset, type.kind, std::string(name)});
    return asset;
}

Asset<void> AssetSource::Find(const detail::AssetType& type, std::string_view name) const {
    if (Asset<void> own = Load(type, name)) return own;
    return _library ? _library->Find(type, name) : nullptr;
}

void AssetSource::Amend(std::string_view kind, std::string_view name, Json patch) {
    // Replaces an earlier patch for the same entry; the two are not merged. Cached assets of this
    // name are then forgotten, so the next Load reads the entry afresh.
    _amendments[{std::string(kind), std::string(name)}] = std::move(patch);
    // What was loaded before stays as it was for those who hold it.
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.first.second == name; });
}

void AssetSource::NoteReference(std::string_view kind, std::string_view name, std::string_view where) const {
    if (_library && _library->_referenceCheck) _library->_referenceCheck(where, kind, name);
}

bool AssetSource::ChecksReferences() const {
    return _library && _library->_referenceCheck;
}

void AssetSource::ReleaseUnused() const {
    // All strong references go before any is taken again. In a single pass, an asset used only by
    // another cached one could be locked again while its user was still kept.
    for (Loaded& loaded : _loaded | std::views::values) loaded.kept.reset();
    if (!_keepsAssets) return;
    for (Loaded& loaded : _loaded | std::views::values) loaded.kept = loaded.inUse.lock();
}

AssetLibrary::~AssetLibrary() {
    for (const Sources* sources : {&_builtIn, &_packages}) {
        // Turned off first, so that ReleaseUnused drops the kept assets without taking them back.
        for (const auto& source : *sources) source->_keepsAssets = false;
    }
    ReleaseUnused();
}

std::vector<NamedAsset> AssetLibrary::Record(const std::function<void()>& work) {
    std::vector<NamedAsset> named;
    // Recordings nest: the inner one collects alone, then adds its list to the outer one. If the
    // work throws, the outer one is restored but gets nothing from the inner.
    std::vector<NamedAsset>* const outer = std::exchange(_recording, &named);
    try {
        work();
    } catch (...) {
        _recording = outer;
        throw;
    }
    _recording = outer;
    std::set<const void*> seen;
    // Compares by address and keeps the first of each: A, B, A becomes A, B.
    std::erase_if(named, [&](const NamedAsset& asset) { return !seen.insert(asset.asset.get()).second; });
    if (outer) outer->insert(outer->end(), named.begin(), named.end());
    return named;
}

void AssetLibrary::SetReferenceCheck(ReferenceCheck check) {
    _referenceCheck = std::move(check);
}

void AssetLibrary::AddBuiltIn(std::shared_ptr<AssetSource> source) {
    // The first built-in source with the entry uses the amendment up, so it no longer reaches
    // sources added later. This happens before the source can be searched.
    std::erase_if(_amendments, [&](Amendment& amendment) {
        if (!source->Contains(amendment.kind, amendment.name)) return false;
        source->Amend(amendment.kind, amendment.name, std::move(amendment.patch));
        return true;
    });
    Adopt(_builtIn, std::move(source));
}

void AssetLibrary::Add(std::shared_ptr<AssetSource> source) {
    // A package may be closed and opened again: each opening is amended.
    for (const Amendment& amendment : _amendments) {
        if (source->Contains(amendment.kind, amendment.name))
            source->Amend(amendment.kind, amendment.name, amendment.patch);
    }
    Adopt(_packages, std::move(source));
}

void AssetLibrary::Adopt(Sources& sources, std::shared_ptr<AssetSource> source) {
    source->_library = this;
    source->_keepsAssets = true;
    sources.push_back(std::move(source));
}

// Does nothing for a source that is not among the packages, built-in ones included. Dropping the
// kept assets breaks their circle with the source, which then lives on only through assets or
// others still holding it.
void AssetLibrary::Remove(const AssetSource& source) {
    const auto place = std::ranges::find(_packages, &source, &std::shared_ptr<AssetSource>::get);
    if (place == _packages.end()) return;
    (*place)->_keepsAssets = false;
    (*place)->ReleaseUnused();
    _packages.erase(place);
}

Asset<void> AssetLibrary::Find(const detail::AssetType& type, std::string_view name) const {
    if (Asset<void> asset = FindBuiltIn(type, name)) return asset;
    // Newest first, so a package opened later hides an entry of the same kind and name in an older
    // one.
    for (const auto& source : _packages | std::views::reverse) {
        if (Asset<void> asset = source->Load(type, name)) return asset;
    }
    return nullptr;
}

void AssetLibrary::Amend(std::string_view kind, std::string_view name, Json patch) {
    for (const auto& source : _builtIn) {
        if (!source->Contains(kind, name)) continue;
        // The patch is used up and not remembered, so packages with the same entry stay unchanged.
        source->Amend(kind, name, std::move(patch));
        return;
    }
    // Each package gets a copy, because the patch is still needed for the list below, even when no
    // open package has the entry.
    for (const auto& source : _packages) {
        if (source->Contains(kind, name)) source->Amend(kind, name, patch);
    }
    _amendments.push_back({std::string(kind), std::string(name), std::move(patch)});
}

Asset<void> AssetLibrary::FindBuiltIn(const detail::AssetType& type, std::string_view name) const {
    for (const auto& source : _builtIn) {
        if (Asset<void> asset = source->Load(type, name)) return asset;
    }
    return nullptr;
}

std::vector<std::string> AssetLibrary::BuiltInNames(std::string_view kind) const {
    std::vector<std::string> names;
    // Each source is sorted only within itself, so the joined list is sorted again. A name found
    // in two sources appears twice.
    for (const auto& source : _builtIn) std::ranges::move(source->Names(kind), std::back_inserter(names));
    std::ranges::sort(names);
    return names;
}

void AssetLibrary::ReleaseUnused() {
    // Packages go first, since their assets may hold built-in ones, which can then be freed in the
    // same call.
    for (const Sources* sources : {&_packages, &_builtIn}) {
        for (const auto& source : *sources) source->ReleaseUnused();
    }
}

}  // namespace plexo::engine
