#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "platform/json/json.h"

namespace plexo::engine {

class AssetLibrary;
class AssetSource;

/// Content is missing, damaged or wrongly written. The message names the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A loaded asset. It stays usable after its package is unloaded.
template <class T>
using Asset = std::shared_ptr<const T>;

/// One asset as it is stored.
struct AssetEntry {
    std::string name;
    /// The file under content/ that it was made from, for messages.
    std::string file;
    Json data;
    /// The picture, sound or font itself; empty for an asset that is all data.
    std::string bytes;
    /// Where to look up the assets that this one names.
    std::shared_ptr<const AssetSource> source;
};

/// An asset class says under which kind it is stored, and is constructed from its entry:
///
///     static constexpr std::string_view kKind = "sprite";
///     explicit Sprite(AssetEntry entry);
template <class T>
concept StoredAsset = requires { T::kKind; };

/// Any other class is a configuration, read through its Describe method.
inline constexpr std::string_view kConfigurationKind = "configuration";

namespace detail {

struct AssetType {
    const TypeInfo* type;
    std::string_view kind;
    Asset<void> (*load)(AssetEntry&&);
};

// Defined in fields.h.
template <class T>
Asset<void> LoadConfiguration(AssetEntry&& entry);

template <class T>
AssetType AssetTypeOf() {
    if constexpr (StoredAsset<T>) {
        return {&kTypeOf<T>, T::kKind,
                [](AssetEntry&& entry) -> Asset<void> { return std::make_shared<const T>(std::move(entry)); }};
    } else {
        return {&kTypeOf<T>, kConfigurationKind, &LoadConfiguration<T>};
    }
}

}  // namespace detail

/// Somewhere assets come from, as a rule a package. Each asset is loaded once and shared.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    virtual bool Contains(std::string_view kind, std::string_view name) const = 0;
    /// In alphabetical order.
    virtual std::vector<std::string> Names(std::string_view kind) const = 0;

    /// An asset of this source; null when it has none of that name and kind.
    template <class T>
    Asset<T> Load(std::string_view name) const {
        return std::static_pointer_cast<const T>(Load(detail::AssetTypeOf<T>(), name));
    }

    /// An asset that content of this source refers to: its own, else the library's. Null when there is none.
    template <class T>
    Asset<T> Find(std::string_view name) const {
        return std::static_pointer_cast<const T>(Find(detail::AssetTypeOf<T>(), name));
    }

    Asset<void> Load(const detail::AssetType& type, std::string_view name) const;
    Asset<void> Find(const detail::AssetType& type, std::string_view name) const;

    /// Changes an entry's data as it is read from now on: maps merge, a map over a list changes the items of the
    /// numbers it gives, anything else replaces. A test plays the game with one value of its content changed this way.
    void Amend(std::string_view kind, std::string_view name, Json patch);

    /// Hands the library's reference check a name that content of this source gives (see AssetLibrary).
    void NoteReference(std::string_view kind, std::string_view name, std::string_view where) const;
    bool ChecksReferences() const;

protected:
    /// Only called for what it Contains. Throws ContentError when the entry is damaged.
    virtual AssetEntry Read(std::string_view kind, std::string_view name) const = 0;

private:
    friend class AssetLibrary;

    struct Loaded {
        std::weak_ptr<const void> inUse;
        /// Saves loading it again. Assets point back at their source, so only a source in the library may keep any.
        Asset<void> kept;
    };

    void ReleaseUnused() const;

    Handle<AssetLibrary> _library;
    bool _keepsAssets = false;
    std::map<std::pair<std::string, std::string>, Json, std::less<>> _amendments;
    mutable std::map<std::pair<const TypeInfo*, std::string>, Loaded> _loaded;
};

/// An asset with the class it was loaded as.
struct NamedAsset {
    const TypeInfo* type;
    Asset<void> asset;
    std::string_view kind;
    std::string name;
};

/// Hears a name that content gives of an asset which may lie in a package that is not open when it is read, such as a
/// template or a text: where it was written ("file: field"), the kind and the name.
using ReferenceCheck = std::function<void(std::string_view where, std::string_view kind, std::string_view name)>;

/// The sources that are open: those built into the application, and the packages loaded now.
class AssetLibrary final : public Object {
    friend class AssetSource;

public:
    ~AssetLibrary() override;

    /// Runs `work`, and lists each asset that an open source gave meanwhile, once, in the order first asked for.
    std::vector<NamedAsset> Record(const std::function<void()>& work);

    void AddBuiltIn(std::shared_ptr<AssetSource> source);
    void Add(std::shared_ptr<AssetSource> source);
    void Remove(const AssetSource& source);

    /// Searches what is built in, then the packages from the newest. Null when none has it.
    template <class T>
    Asset<T> Find(std::string_view name) const {
        return std::static_pointer_cast<const T>(Find(detail::AssetTypeOf<T>(), name));
    }

    template <class T>
    Asset<T> FindBuiltIn(std::string_view name) const {
        return std::static_pointer_cast<const T>(FindBuiltIn(detail::AssetTypeOf<T>(), name));
    }

    Asset<void> Find(const detail::AssetType& type, std::string_view name) const;
    Asset<void> FindBuiltIn(const detail::AssetType& type, std::string_view name) const;
    std::vector<std::string> BuiltInNames(std::string_view kind) const;
    /// AssetSource::Amend, on the built-in source that has the entry; failing that, on every package that has it,
    /// open now or opened later, and on the first built-in source to come that has it.
    void Amend(std::string_view kind, std::string_view name, Json patch);

    /// Frees the assets that nothing refers to any more.
    void ReleaseUnused();

    /// Nothing checks such names while the game runs, since their package may come later; a check of all the content
    /// hears each one here, and finds it among all the packages.
    void SetReferenceCheck(ReferenceCheck check);

private:
    using Sources = std::vector<std::shared_ptr<AssetSource>>;

    void Adopt(Sources& sources, std::shared_ptr<AssetSource> source);

    Sources _builtIn;
    Sources _packages;
    struct Amendment {
        std::string kind;
        std::string name;
        Json patch;
    };

    std::vector<NamedAsset>* _recording = nullptr;
    ReferenceCheck _referenceCheck;
    std::vector<Amendment> _amendments;
};

}  // namespace plexo::engine
