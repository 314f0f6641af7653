// What a feature's configuration record is made of: the names of templates and texts it gives, and its tables of
// popups. A record is a struct with a Describe method, written under `configurations:` in the feature's content and
// named by its installer's `configuration` field (docs/content.md).
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/content/fields.h"
#include "engine/graphics/sorting.h"
#include "engine/graphics/sprite.h"
#include "foundation/exceptions.h"
#include "foundation/values.h"
#include "platform/base/log.h"

namespace plexo::foundation {

/// The name of a template, which may lie in a package that is not open yet: the content check finds it among all.
struct TemplateName : std::string {
    static constexpr std::string_view kKind = "template";
    using std::string::string;
    TemplateName(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

/// The key of a text in the translations.
struct TextId : std::string {
    static constexpr std::string_view kKind = "translation";
    using std::string::string;
    TextId(std::string id) : std::string(std::move(id)) {}  // NOLINT(google-explicit-constructor)
};

/// A sound that a configuration names. Its package may open after the configuration is read, so the sound is found
/// when it is asked for.
class SoundClip {
public:
    static constexpr std::string_view kKind = "sound";

    SoundClip() = default;
    explicit SoundClip(engine::Asset<engine::Sound> sound) : _sound(std::move(sound)) {}

    const std::string& Name() const { return _name; }
    /// Throws engine::ContentError, naming the file, when no open package has it.
    engine::Asset<engine::Sound> Get() const;
    /// For a sound that may be left out: null, with the reason in the log, when no open package has it.
    engine::Asset<engine::Sound> Find() const;

    friend void ReadField(const engine::Field& field, SoundClip& value);

private:
    std::string _name;
    std::string _where;
    std::weak_ptr<const engine::AssetSource> _source;
    mutable engine::Asset<engine::Sound> _sound;
};

/// A picture that a configuration names from a package that may open after the configuration is read: it is found
/// when it is shown.
class LateSprite {
public:
    static constexpr std::string_view kKind = engine::Sprite::kKind;

    const std::string& Name() const { return _name; }
    /// Throws engine::ContentError, naming the file, when no open package has it.
    engine::Asset<engine::Sprite> Get() const;

    friend void ReadField(const engine::Field& field, LateSprite& value);

private:
    std::string _name;
    std::string _where;
    std::weak_ptr<const engine::AssetSource> _source;
    mutable engine::Asset<engine::Sprite> _sprite;
};

inline void ReadField(const engine::Field& field, TemplateName& value) {
    value = field.Reference(TemplateName::kKind);
}

inline void ReadField(const engine::Field& field, TextId& value) {
    value = field.Reference(TextId::kKind);
}

// An empty name is no default: the field names nothing until content gives it one.
inline void NoteDefaults(const engine::Field& field, TemplateName& value) {
    if (!value.empty()) field.NoteDefaultReference(TemplateName::kKind, value);
}

inline void NoteDefaults(const engine::Field& field, TextId& value) {
    if (!value.empty()) field.NoteDefaultReference(TextId::kKind, value);
}

// The endings of a failed lookup's message, which follows "popupName " and the popup's name. Each feature keeps the
// wording it has always had.
inline constexpr char kDontExitOnPopupDictionary[] = " don't exit on popup dictionary";
inline constexpr char kDontExistOnPopupDictionary[] = " don't exist on popup dictionary";

/// One popup of a feature whose popups share the record's sorting layer.
template <class Names>
struct PopupEntry {
    Names popupName{};
    TemplateName prefabName;

    void Describe(engine::Fields& fields) {
        fields.Required("popupName", popupName);
        fields.Required("prefabName", prefabName);
    }
};

/// One popup that has its own sorting layer.
template <class Names>
struct LayeredPopupEntry {
    Names popupName{};
    TemplateName prefabName;
    engine::SortingLayer sortingLayer = engine::SortingLayer::Popup;

    void Describe(engine::Fields& fields) {
        fields.Required("popupName", popupName);
        fields.Required("prefabName", prefabName);
        fields.Required("sortingLayer", sortingLayer);
    }
};

// The messages of a popup table's failures, made here once rather than in each table.
std::string MissingPopupMessage(std::string_view name, std::string_view missing);
std::string RepeatedPopupMessage(std::string_view name);
/// Fails the field of a list's entry that names a popup already listed.
[[noreturn]] void FailRepeatedPopup(const engine::Field& list, std::size_t index, std::string_view name);
void LogPopupMissing(std::string_view what, const char* error);

/// The popups of the lobby's small features, each of which lists its own in a table of PopupConfiguration.
enum class PopupNames { LevelUp, Support, FreePlay, NewGameAvailable };

/// A list of popup entries, written as a list in content, and the dictionary by name that the first lookup builds
/// from it and keeps. The record's GetPopupConfiguration, in the record's source file so that its readers do not
/// compile the lookup, asks it with the exception and wording of its feature:
///
///     const Entry& Record::GetPopupConfiguration(PopupNames name) const {
///         return popups.Get<UserZoneException>(name, kDontExitOnPopupDictionary); }
template <class Entry>
class PopupTable {
public:
    using Names = decltype(Entry::popupName);

    PopupTable() = default;
    PopupTable(std::vector<Entry> entries) : _entries(std::move(entries)) {}  // NOLINT(google-explicit-constructor)

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Throws Error with "popupName <name><missing>" when no entry has the name. An empty dictionary is built again
    /// first, so a table that was empty fails every time. Two entries of one name stop the building at the second,
    /// with BaseException; those added before it are found from then on, and those after it are missing.
    template <class Error>
    const Entry& Get(Names name, std::string_view missing) const {
        if (_byName.empty()) Build();
        const auto found = _byName.find(name);
        if (found == _byName.end()) throw Error(MissingPopupMessage(platform::EnumName(name), missing));
        return found->second;
    }

    /// The entry of that name, or null.
    const Entry* Find(Names name) const {
        const auto found = std::ranges::find(_entries, name, &Entry::popupName);
        return found != _entries.end() ? &*found : nullptr;
    }

private:
    void Build() const {
        for (const Entry& entry : _entries) {
            if (!_byName.emplace(entry.popupName, entry).second) {
                throw BaseException(RepeatedPopupMessage(platform::EnumName(entry.popupName)));
            }
        }
    }

    std::vector<Entry> _entries;
    mutable std::map<Names, Entry> _byName;
};

using PopupConfiguration = PopupEntry<PopupNames>;

/// The record's entry of that name, or null with the lookup's error in the log: a feature whose popup content lacks
/// goes on without it. `what` names the popup in the log.
template <class Record, class Names>
auto PopupOrLog(const Record& record, Names name, std::string_view what)
    -> decltype(&record.GetPopupConfiguration(name)) {
    try {
        return &record.GetPopupConfiguration(name);
    } catch (const BaseException& error) {
        LogPopupMissing(what, error.what());
        return nullptr;
    }
}

template <class Entry>
void NoteDefaults(const engine::Field& field, PopupTable<Entry>& table) {
    std::vector<Entry> entries = table.Entries();
    engine::NoteDefaults(field, entries);
}

/// Strict: two entries of one name are an error that names the file.
template <class Entry>
void ReadField(const engine::Field& field, PopupTable<Entry>& table) {
    std::vector<Entry> entries;
    engine::ReadField(field, entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].popupName == entries[i].popupName) {
                FailRepeatedPopup(field, i, platform::EnumName(entries[i].popupName));
            }
        }
    }
    table = PopupTable<Entry>(std::move(entries));
}

}  // namespace plexo::foundation

template <>
struct fmt::formatter<plexo::foundation::TemplateName> : fmt::formatter<std::string_view> {};
template <>
struct fmt::formatter<plexo::foundation::TextId> : fmt::formatter<std::string_view> {};
