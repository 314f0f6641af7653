#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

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

    // A value that cannot be stored (not finite, not UTF-8, over a megabyte) throws PreferencesError.
    virtual void SetInt(std::string_view key, std::int64_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes what has changed. Throws PreferencesError, and tries again at the next call.
    virtual void Save() = 0;
};

/// Preferences in one JSON file, which is replaced atomically, and also saved when this object goes.
class FilePreferences final : public IPreferences {
public:
    /// A file that cannot be understood is set aside and the preferences start empty.
    explicit FilePreferences(std::filesystem::path file);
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

    /// Everything held, as one object.
    const Json& Values() const { return _values; }

private:
    void Set(std::string_view key, Json value);

    std::filesystem::path _file;
    Json _values = Json::Object();
    bool _changed = false;
};

}  // namespace plexo::platform
