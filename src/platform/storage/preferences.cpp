#include "platform/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>

#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

constexpr std::size_t kLongestText = 1 << 20;
// Far above what the game keeps, a few small values, and far below what would cost a start to read.
constexpr std::uint64_t kMostFileBytes = 4 << 20;
// Far above the few dozen keys that the game keeps, and few enough that a file of tiny members costs a start a few
// megabytes to read.
constexpr std::size_t kMostMembers = 1 << 14;
/// The file of no values: "{}" and its line's end.
constexpr std::uint64_t kEmptyFileBytes = 3;
// Keys that are not the game's own leave this much of both ceilings to the game's, far more than all of them take, so
// that whatever else a file holds, the game's next setting, a push token, still has room.
constexpr std::size_t kMostOtherMembers = kMostMembers - kMostMembers / 4;
constexpr std::uint64_t kMostOtherBytes = kMostFileBytes - kMostFileBytes / 4;
// Of a file that is set aside, what is kept leaves room under both ceilings for the settings that the game writes
// after it: three quarters of the members and half of the bytes stay free.
constexpr std::size_t kMostMembersKept = kMostMembers / 4;
constexpr std::uint64_t kMostBytesKept = kMostFileBytes / 2;
static_assert(kMostMembersKept <= kMostOtherMembers && kMostBytesKept <= kMostOtherBytes);

void RequireStorable(std::string_view text) {
    if (text.size() > kLongestText) throw PreferencesError("The text is too long for the preferences");
    if (EncodeUtf8(DecodeUtf8(text)) != text) throw PreferencesError("The preferences hold only UTF-8 text");
}

/// What a member adds to the file that Save writes: its line with its indentation and comma. Alone in an object it has
/// the same line, between the two lines of the braces.
std::uint64_t BytesOf(const Json::Member& member) {
    return Json(Json::Object{member}).Dump(true).size() - 2;
}

/// Takes from a file the members that the preferences hold, numbers and texts (and the other plain values), in their
/// order. A member whose value is an array or an object, which the game never stores and no getter reads, is passed
/// over as it is read, without being built, and so is every member past the most that the preferences hold, counting
/// the game's own keys apart so that none of them is passed over for others: what a start holds of a file is bounded
/// by its members, however many values the file nests in them.
class MemberReader {
public:
    MemberReader(Json& members, const FilePreferences::KeyFilter& isOwnKey) : _members(members), _isOwnKey(isOwnKey) {}

    /// Of the file's members, those that were not taken.
    std::size_t PassedOver() const { return _passedOver; }
    /// Whether the last value of a member taken was one passed over, which leaves it out.
    bool EndedPassedOver(const std::string& key) const { return _endedPassedOver.contains(key); }

    // The parser dictates these names.
    bool null() { return Take(nullptr); }
    bool boolean(bool value) { return Take(value); }
    bool number_integer(std::int64_t value) { return Take(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Take(static_cast<std::int64_t>(value))
                                                  : Take(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Take(value); }
    bool string(std::string& value) { return Take(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        if (_depth == 1) _key = std::move(key);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        // The parser's own message quotes the file, which may hold a secret.
        throw PreferencesError(fmt::format("Malformed JSON at byte {}", position));
    }

private:
    bool Take(Json value) {
        if (_depth == 0) throw PreferencesError("The file holds no object");
        // Inside a member that is passed over.
        if (_depth > 1) return true;
        // A repeated key keeps its first place and takes the last value, as the game's other JSON does.
        const bool known = _members.Find(_key) != nullptr;
        std::size_t& taken = _isOwnKey && _isOwnKey(_key) ? _takenOwn : _taken;
        if (!known && taken == kMostMembers) {
            ++_passedOver;
            return true;
        }
        taken += known ? 0 : 1;
        if (known) _endedPassedOver.erase(_key);
        _members.Set(_key, std::move(value));
        return true;
    }

    bool Open(bool object) {
        if (_depth == 0 && !object) throw PreferencesError("The file holds no object");
        if (_depth == 1) {
            ++_passedOver;
            // The last value of a repeated key is the one that counts, as everywhere else, so an earlier one goes too.
            if (_members.Find(_key)) _endedPassedOver.insert(_key);
        }
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    JsonMemberIndex _members;
    const FilePreferences::KeyFilter& _isOwnKey;
    std::size_t _depth = 0;
    std::size_t _taken = 0;
    std::size_t _takenOwn = 0;
    std::size_t _passedOver = 0;
    std::string _key;
    std::unordered_set<std::string> _endedPassedOver;
};

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file, KeyFilter isOwnKey)
    : _file(std::move(file)), _isOwnKey(std::move(isOwnKey)), _bytes(kEmptyFileBytes) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) return;
    std::optional<std::string> damage;
    try {
        damage = Read(ReadFile(_file, kMostFileBytes));
    } catch (const std::runtime_error& error) {
        _values = Json::Object();
        _bytes = kEmptyFileBytes;
        _otherMembers = 0;
        _otherBytes = 0;
        damage = error.what();
    }
    if (!damage) return;
    Log::Error("Setting {} aside: {}", _file.string(), *damage);
    SetAside(_file);
    // What was kept goes back in its place at once rather than at the first save, so that a start cut short before
    // it, by a crash or a kill, does not leave the next one with no settings and no device id.
    _changed = !_values.AsObject().empty();
    if (_changed) Save();
}

// What a start takes in, it can write back and add the game's own settings to: members that the preferences cannot
// hold, that would take the file that Save writes past what a start reads, or that leave the game's own keys no room,
// are left out, and the file is damaged. Of a damaged file the game's own keys are kept first and the others in their
// order after them, as long as they leave the game room for more.
std::optional<std::string> FilePreferences::Read(std::string_view text) {
    Json read = Json::Object();
    MemberReader reader(read, _isOwnKey);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) throw PreferencesError("Malformed JSON");
    std::size_t members = reader.PassedOver();
    std::uint64_t bytes = kEmptyFileBytes;
    std::size_t otherMembers = 0;
    std::uint64_t otherBytes = 0;
    // A member whose last value was passed over is counted among those already.
    std::erase_if(read.AsObject(), [&](const Json::Member& member) {
        if (reader.EndedPassedOver(member.key)) return true;
        ++members;
        const std::uint64_t added = BytesOf(member);
        bytes += added;
        if (!IsOwnKey(member.key)) {
            ++otherMembers;
            otherBytes += added;
        }
        return false;
    });
    // The game's own keys are counted apart as the file is read, so that together they may be more than Set would
    // ever write: such a file is set aside as well, and so is one whose other keys leave the game's no room, as the
    // file that a set-aside once left behind, with every member that a start reads.
    if (reader.PassedOver() == 0 && bytes <= kMostFileBytes && members <= kMostMembers &&
        otherMembers <= kMostOtherMembers && otherBytes <= kMostOtherBytes) {
        _values = std::move(read);
        _bytes = bytes;
        _otherMembers = otherMembers;
        _otherBytes = otherBytes;
        return std::nullopt;
    }
    // Stable, so that each part keeps the order of the file.
    std::stable_partition(read.AsObject().begin(), read.AsObject().end(),
                          [&](const Json::Member& member) { return IsOwnKey(member.key); });
    for (Json::Member& member : read.AsObject()) {
        if (_values.AsObject().size() == kMostMembersKept) break;
        const std::uint64_t added = BytesOf(member);
        if (_bytes + added > kMostBytesKept) continue;
        _bytes += added;
        if (!IsOwnKey(member.key)) {
            ++_otherMembers;
            _otherBytes += added;
        }
        _values.AsObject().push_back(std::move(member));
    }
    return fmt::format(
        "{} of its {} members could not be written back, or would leave no room for more, and only the "
        "others are kept",
        members - _values.AsObject().size(), members);
}

FilePreferences::~FilePreferences() {
    try {
        Save();
        Flush();
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

std::int64_t FilePreferences::GetInt(std::string_view key, std::int64_t fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsInteger() ? value->AsInteger() : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsNumber() && !value->IsInteger() ? static_cast<float>(value->AsNumber()) : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

bool FilePreferences::HasKey(std::string_view key) const {
    return _values.Find(key) != nullptr;
}

void FilePreferences::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw PreferencesError("The preferences hold only finite numbers");
    Set(key, ToJson(value));
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    RequireStorable(value);
    Set(key, value);
}

void FilePreferences::DeleteKey(std::string_view key) {
    _changed |= std::erase_if(_values.AsObject(), [&](const Json::Member& member) {
                    if (member.key != key) return false;
                    const std::uint64_t bytes = BytesOf(member);
                    _bytes -= bytes;
                    if (!IsOwnKey(key)) {
                        --_otherMembers;
                        _otherBytes -= bytes;
                    }
                    return true;
                }) > 0;
}

void FilePreferences::DeleteAll() {
    _values = Json::Object();
    _bytes = kEmptyFileBytes;
    _otherMembers = 0;
    _otherBytes = 0;
    _changed = true;
}

void FilePreferences::Save() {
    std::optional<std::string> failure = TakeFailure();
    _changed |= failure.has_value();
    if (_changed) {
        std::string text = _values.Dump(true) + '\n';
        if (text.size() > kMostFileBytes) {
            // Set keeps to the ceiling. A file that came past it all the same is not written over one that a start
            // reads.
            failure = fmt::format("The file would take {} bytes, more than a start reads", text.size());
        } else {
            // Forcing the file to the disk can take a long while when the disk is busy, so it is written on the
            // worker's thread, from a copy taken now. Writes land in the order they were asked for.
            _writer.Post([this, file = _file, text = std::move(text)] {
                try {
                    ReplaceFile(file, text, FileAccess::OwnerOnly);
                } catch (const FileError& error) {
                    const std::scoped_lock lock(_mutex);
                    _failure = error.what();
                }
            });
            _changed = false;
        }
    }
    if (failure) throw PreferencesError(*failure);
}

void FilePreferences::Flush() {
    AwaitWrites();
    if (std::optional<std::string> failure = TakeFailure()) {
        _changed = true;
        throw PreferencesError(*failure);
    }
}

void FilePreferences::AwaitWrites() {
    _writer.Finish();
}

std::optional<std::string> FilePreferences::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

bool FilePreferences::IsOwnKey(std::string_view key) const {
    return !_isOwnKey || _isOwnKey(key);
}

void FilePreferences::Set(std::string_view key, Json value) {
    RequireStorable(key);
    const Json* old = _values.Find(key);
    if (old && *old == value) return;
    Json::Member member{std::string(key), std::move(value)};
    const bool own = IsOwnKey(key);
    if (!old && _values.AsObject().size() >= kMostMembers) {
        throw PreferencesError(
            fmt::format("The preferences hold at most {} values, and {} would be one more", kMostMembers, key));
    }
    if (!old && !own && _otherMembers >= kMostOtherMembers) {
        throw PreferencesError(
            fmt::format("The preferences hold at most {} values beside the game's own, and {} would be one more",
                        kMostOtherMembers, key));
    }
    const std::uint64_t oldBytes = old ? BytesOf(Json::Member{member.key, *old}) : 0;
    const std::uint64_t newBytes = BytesOf(member);
    // What the next start would refuse to read whole is refused now, and the file keeps what it held.
    const std::uint64_t bytes = _bytes - oldBytes + newBytes;
    if (bytes > kMostFileBytes && bytes > _bytes) {
        throw PreferencesError(fmt::format(
            "The value of {} would take the preferences past the {} bytes that a start reads", key, kMostFileBytes));
    }
    const std::uint64_t otherBytes = own ? _otherBytes : _otherBytes - oldBytes + newBytes;
    if (otherBytes > kMostOtherBytes && otherBytes > _otherBytes) {
        throw PreferencesError(
            fmt::format("The value of {} would take the values beside the game's own past the {} bytes left to them",
                        key, kMostOtherBytes));
    }
    _values.Set(key, std::move(member.value));
    _bytes = bytes;
    _otherMembers += !old && !own ? 1 : 0;
    _otherBytes = otherBytes;
    _changed = true;
}

}  // namespace plexo::platform
