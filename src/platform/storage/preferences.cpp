#include "platform/storage/preferences.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"
#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

constexpr std::size_t kLongestText = 1 << 20;
// Far above what the game keeps, a few small values, and far below what would cost a start to read.
constexpr std::uint64_t kMostFileBytes = 4 << 20;
/// The file of no values: "{}" and its line's end.
constexpr std::uint64_t kEmptyFileBytes = 3;

void RequireStorable(std::string_view text) {
    if (text.size() > kLongestText) throw PreferencesError("The text is too long for the preferences");
    if (EncodeUtf8(DecodeUtf8(text)) != text) throw PreferencesError("The preferences hold only UTF-8 text");
}

/// What a member adds to the file that Save writes: its line with its indentation and comma. Alone in an object it has
/// the same line, between the two lines of the braces.
std::uint64_t BytesOf(const Json::Member& member) {
    return Json(Json::Object{member}).Dump(true).size() - 2;
}

std::uint64_t BytesOf(const Json::Object& members) {
    std::uint64_t bytes = kEmptyFileBytes;
    for (const Json::Member& member : members) bytes += BytesOf(member);
    return bytes;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : _file(std::move(file)), _bytes(kEmptyFileBytes) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) return;
    try {
        _values = Json::Parse(ReadFile(_file, kMostFileBytes)).AsObject();
        _bytes = BytesOf(_values.AsObject());
    } catch (const std::runtime_error& error) {
        Log::Error("Setting {} aside: {}", _file.string(), error.what());
        SetAside(_file);
    }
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
                    _bytes -= BytesOf(member);
                    return true;
                }) > 0;
}

void FilePreferences::DeleteAll() {
    _values = Json::Object();
    _bytes = kEmptyFileBytes;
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
            failure = fmt::format("The preferences were not saved: {} bytes are more than a start reads", text.size());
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
    _writer.Finish();
    if (std::optional<std::string> failure = TakeFailure()) {
        _changed = true;
        throw PreferencesError(*failure);
    }
}

std::optional<std::string> FilePreferences::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

void FilePreferences::Set(std::string_view key, Json value) {
    RequireStorable(key);
    const Json* old = _values.Find(key);
    if (old && *old == value) return;
    Json::Member member{std::string(key), std::move(value)};
    const std::uint64_t oldBytes = old ? BytesOf(Json::Member{member.key, *old}) : 0;
    // What the next start would refuse to read is refused now, and the file keeps what it held.
    const std::uint64_t bytes = _bytes - oldBytes + BytesOf(member);
    if (bytes > kMostFileBytes && bytes > _bytes) {
        throw PreferencesError(fmt::format(
            "The value of {} would take the preferences past the {} bytes that a start reads", key, kMostFileBytes));
    }
    _values.Set(key, std::move(member.value));
    _bytes = bytes;
    _changed = true;
}

}  // namespace plexo::platform
