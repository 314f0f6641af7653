#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/worker.h"
#include "platform/json/json.h"

namespace plexo::platform {

struct PreferencesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Small values that last between runs. A key that is absent, or holds another kind, reads as the fallback.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // A value that cannot be stored (not finite, not UTF-8, over a megabyte, one that would take the file past what a
    // start reads, a new key past the most that they hold, or a key not the game's own past the room that those leave
    // to the game's) throws PreferencesError, and the value held before stays.
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes what has changed, perhaps after the call returns. Throws PreferencesError for an earlier write that
    /// failed, and tries that again.
    virtual void Save() = 0;
};

/// Preferences in one JSON file, which is replaced atomically on a thread of its own, and also saved when this object
/// goes, which waits for the writes.
class FilePreferences final : public IPreferences {
public:
    /// Tells the keys that the game writes from any others. Without one, every key is the game's own.
    using KeyFilter = std::function<bool(std::string_view key)>;

    /// A file that cannot be understood is set aside and the preferences start empty. One that holds what they could
    /// not write back, such as an array or more than a start reads once written, or whose other keys leave the game's
    /// own no room, is set aside too, and of the rest the members under the game's own keys are kept first, then the
    /// others, as long as what is kept leaves room below the ceilings for the game's later settings; it is written
    /// again at once.
    explicit FilePreferences(std::filesystem::path file, KeyFilter isOwnKey = {});
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;
    ~FilePreferences() override;

    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    /// Waits for the writes that Save has handed over. Throws PreferencesError if one failed.
    void Flush();
    /// Waits for the writes that Save has handed over, and leaves a failure among them for the next Save to report.
    void AwaitWrites();

    /// Everything held, as one object.
    const Json& Values() const { return _values; }

private:
    /// Says why the file is damaged, if it is.
    std::optional<std::string> Read(std::string_view text);
    void Set(std::string_view key, Json value);
    bool IsOwnKey(std::string_view key) const;
    std::optional<std::string> TakeFailure();

    std::filesystem::path _file;
    KeyFilter _isOwnKey;
    Json _values = Json::Object();
    /// Of the file that Save would write now.
    std::uint64_t _bytes;
    /// Of the members under keys that are not the game's own, which leave room to the game's.
    std::size_t _otherMembers = 0;
    std::uint64_t _otherBytes = 0;
    bool _changed = false;
    std::mutex _mutex;
    /// Why the last write failed, until Save or Flush reports it.
    std::optional<std::string> _failure;
    /// Last, so that it finishes its writes while the rest is still there.
    Worker _writer;
};

}  // namespace plexo::platform
