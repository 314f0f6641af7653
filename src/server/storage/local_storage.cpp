/*
 * Turns exceptions from the underlying stores into StorageError values, and gives typed access to
 * the same preferences through two classes. Changes in both go through Attempt;
 * PlayerPrefStorageInteractor adds an error report in Write and sends one key to the protected
 * store, while LocalStorageServiceOld leaves it at the log. Apart from that credential, a key
 * written through one class can be read through the other.
 */
#include "server/storage/local_storage.h"

#include "platform/base/numbers.h"

namespace plexo::server {
namespace {

/// Gives `message`, or without one the failure's own, if the change throws.
StorageError Attempt(const std::function<void()>& change, std::optional<std::string> message = {}) {
    try {
        change();
        return std::nullopt;
    } catch (const std::exception& failure) {
        // The log gets both texts, the caller one: with "Could not save: " and a failure "disk
        // full", the log reads "Could not save: disk full" and the result is "Could not save: ".
        Log::Error("{}{}", message.value_or(""), failure.what());
        return message.value_or(failure.what());
    }
}

// Integers are stored with 64 bits, so a value may not fit an Int. Such a value gives the fallback
// instead of a truncated number: 5000000000 written by SetLong reads as 0 through GetInt(key).
Int ReadInt(const IPreferences& preferences, std::string_view key, Int fallback) {
    return TryCast<Int>(preferences.GetInt(key, fallback)).value_or(fallback);
}

/// As the messages name a setting's type.
template <class T>
constexpr std::string_view kStoredType = "String";
template <>
constexpr std::string_view kStoredType<bool> = "Boolean";
template <>
constexpr std::string_view kStoredType<Int> = "Int32";
template <>
constexpr std::string_view kStoredType<Float> = "Single";

}  // namespace

Int PlayerPrefStorageInteractor::GetInt(std::string_view key, Int fallback) const {
    return ReadInt(*_preferences, key, fallback);
}

Long PlayerPrefStorageInteractor::GetLong(std::string_view key, Long fallback) const {
    return _preferences->GetInt(key, fallback);
}

Float PlayerPrefStorageInteractor::GetFloat(std::string_view key, Float fallback) const {
    return _preferences->GetFloat(key, fallback);
}

bool PlayerPrefStorageInteractor::GetBool(std::string_view key, bool fallback) const {
    // The fallback travels as 1 or 0, so an absent key gives it back unchanged. A stored 2 is
    // false here even with a fallback of true.
    return _preferences->GetInt(key, fallback) == 1;
}

std::string PlayerPrefStorageInteractor::GetString(std::string_view key, std::string_view fallback) const {
    try {
        // The same test on the key stands in SetString and Delete. The three must agree, or the
        // credential would be sought in a store that does not hold it.
        if (key == kFacebookTokenKey) return _secrets->Get(key).value_or(std::string(fallback));
        return _preferences->GetString(key, fallback);
    } catch (const std::exception& failure) {
        _report->Fire({ReportErrorExceptionTypes::kPlayerPrefsError,
                       fmt::format("Error getting player prefs key: {}. Message: {}", key, failure.what())});
        return std::string(fallback);
    }
}

StorageError PlayerPrefStorageInteractor::SetInt(std::string_view key, Int value) {
    return Write(key, [&] { _preferences->SetInt(key, value); });
}

StorageError PlayerPrefStorageInteractor::SetLong(std::string_view key, Long value) {
    return Write(key, [&] { _preferences->SetInt(key, value); });
}

StorageError PlayerPrefStorageInteractor::SetFloat(std::string_view key, Float value) {
    return Write(key, [&] { _preferences->SetFloat(key, value); });
}

StorageError PlayerPrefStorageInteractor::SetString(std::string_view key, std::string_view value) {
    if (key == kFacebookTokenKey) return Write(key, [&] { _secrets->Set(key, value); });
    return Write(key, [&] { _preferences->SetString(key, value); });
}

StorageError PlayerPrefStorageInteractor::Delete(std::string_view key) {
    // Without a message of its own, Attempt returns the failure's text. Deleting and saving log a
    // failure but fire no report, unlike Write.
    if (key == kFacebookTokenKey) return Attempt([&] { _secrets->Delete(key); });
    return Attempt([&] { _preferences->DeleteKey(key); });
}

StorageError PlayerPrefStorageInteractor::Save() {
    return Attempt([&] { _preferences->Save(); });
}

StorageError PlayerPrefStorageInteractor::Write(std::string_view key, const std::function<void()>& write) {
    const StorageError cause = Attempt(write, "Error setting LocalStorage: ");
    if (!cause) return std::nullopt;
    const std::string message = fmt::format("Error saving on player prefs the key: {}. Message: {}", key, *cause);
    _report->Fire({ReportErrorExceptionTypes::kPlayerPrefsError, message});
    return message;
}

template <class T>
std::optional<T> LocalStorageServiceOld<T>::Get(std::string_view key) const {
    // A preference read without this check could not tell an absent key from a stored default.
    if (!_preferences->HasKey(key)) {
        Log::Warning("{} key {} not found in LocalStorage.", kStoredType<T>, key);
        return std::nullopt;
    }
    if constexpr (std::same_as<T, bool>) {
        return _preferences->GetInt(key) != 0;
    } else if constexpr (std::same_as<T, Int>) {
        // The key exists here, so a number too large for Int gives 0, not an empty result.
        return ReadInt(*_preferences, key, 0);
    } else if constexpr (std::same_as<T, Float>) {
        return _preferences->GetFloat(key);
    } else {
        return _preferences->GetString(key);
    }
}

template <class T>
StorageError LocalStorageServiceOld<T>::Set(std::string_view key, const T& value) {
    const auto write = [&] {
        // std::integral holds for bool as well as Int, so true is stored as 1 and false as 0.
        if constexpr (std::integral<T>) {
            _preferences->SetInt(key, value);
        } else if constexpr (std::same_as<T, Float>) {
            _preferences->SetFloat(key, value);
        } else {
            _preferences->SetString(key, value);
        }
    };
    return Attempt(write, fmt::format("Error setting System.{} LocalStorage: ", kStoredType<T>));
}

template <class T>
StorageError LocalStorageServiceOld<T>::Delete(std::string_view key) {
    return Attempt([&] { _preferences->DeleteKey(key); }, fmt::format("Could not delete key {}", key));
}

template <class T>
StorageError LocalStorageServiceOld<T>::Save() {
    return Attempt([&] { _preferences->Save(); }, "Problem saving LocalStorage to disk: ");
}

// The member templates are defined in this source file, so other sources can link only against the
// types listed here. A further type needs its line, fitting branches in Get and Set, and a
// kStoredType name.
template class LocalStorageServiceOld<bool>;
template class LocalStorageServiceOld<Int>;
template class LocalStorageServiceOld<Float>;
template class LocalStorageServiceOld<std::string>;

}  // namespace plexo::server
