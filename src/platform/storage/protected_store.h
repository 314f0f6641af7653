#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plexo::platform {

/// For secrets, such as an access token. Changes are written at once, and throw when they cannot be.
class IProtectedStore {
public:
    virtual ~IProtectedStore() = default;

    /// Nothing when there is no such secret, or it has been tampered with.
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual void Set(std::string_view name, std::string_view secret) = 0;
    virtual void Delete(std::string_view name) = 0;
};

/// A sealed file for each secret, under a key made for this installation. Only the user can read either.
class FileProtectedStore final : public IProtectedStore {
public:
    explicit FileProtectedStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::string> Get(std::string_view name) const override;
    void Set(std::string_view name, std::string_view secret) override;
    void Delete(std::string_view name) override;

private:
    std::filesystem::path KeyFile() const { return _folder / "installation.key"; }
    std::filesystem::path SecretFile(std::string_view name) const;

    std::filesystem::path _folder;
};

}  // namespace plexo::platform
