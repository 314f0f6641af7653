// Small values that last between runs. Both roads share the preferences, where a bool is the integer 1 or 0.
#pragma once

#include "foundation/error_report.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"

namespace plexo::server {

/// Why a change was not stored; nothing when it was. It has been logged already.
using StorageError = std::optional<std::string>;

/// The store that features use. It answers inside the call, and never throws. Changes reach the disk at Save, when the
/// application goes to the background, and at exit.
class PlayerPrefStorageInteractor final {
public:
    /// A credential: its text goes to the protected store, never to the preferences.
    static constexpr char kFacebookTokenKey[] = "FacebookToken";

    Int GetInt(std::string_view key, Int fallback = 0) const;
    /// The same integer setting, all 64 bits of it: for identifiers of the server.
    Long GetLong(std::string_view key, Long fallback = 0) const;
    Float GetFloat(std::string_view key, Float fallback = 0) const;
    /// Only a stored 1 is true.
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    StorageError SetInt(std::string_view key, Int value);
    StorageError SetLong(std::string_view key, Long value);
    StorageError SetFloat(std::string_view key, Float value);
    StorageError SetBool(std::string_view key, bool value) { return SetInt(key, value); }
    StorageError SetString(std::string_view key, std::string_view value);

    StorageError Delete(std::string_view key);
    StorageError Save();

private:
    StorageError Write(std::string_view key, const std::function<void()>& write);

    Inject<IPreferences> _preferences;
    Inject<IProtectedStore> _secrets;
    Inject<DoAnErrorReportSignal> _report;
};

/// The road of the user's settings, for bool, Int, Float and std::string; hold it as a member. It tells an absent key
/// from a default, and takes any integer but 0 as true.
template <class T>
class LocalStorageServiceOld final {
public:
    std::optional<T> Get(std::string_view key) const;
    StorageError Set(std::string_view key, const T& value);
    StorageError Delete(std::string_view key);
    StorageError Save();

private:
    Inject<IPreferences> _preferences;
};

}  // namespace plexo::server
