#pragma once

#include <deque>
#include <filesystem>

#include "platform/facebook/facebook.h"

namespace plexo::platform {

/// The desktop's Facebook. It reaches nobody: a login waits until somebody picks one of a few made-up users, whose
/// tokens only the development server accepts.
class TestFacebook final : public IFacebook {
public:
    struct User {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string pictureUrl;
    };

    /// Trouble to arrange beforehand.
    struct Script {
        bool neverInitializes = false;
        bool withholdsPermissions = false;
        std::string refreshError;
        std::string queryError;
    };

    /// The file remembers who is logged in.
    explicit TestFacebook(std::filesystem::path file);

    void SelectApplication(int index) override { _application = index; }
    bool IsInitialized() const override { return _initialized && !_script.neverInitializes; }
    void Initialize(Done done) override;
    void ReportActivation() override { ++_activations; }
    std::optional<FacebookAccessToken> AccessToken() const override;
    void LogIn(const std::vector<std::string>& readPermissions, Done done) override;
    void RefreshAccessToken(Done done) override;
    void LogOut() override;
    void Query(const std::string& path, Done done) override;
    void Poll() override;

    Script& Scripted() { return _script; }
    std::vector<User>& Users() { return _users; }
    std::optional<int> Application() const { return _application; }
    int Activations() const { return _activations; }

    /// A login waits for one of the next three.
    bool IsAsking() const { return static_cast<bool>(_dialog); }
    void Accept(const std::string& userId);
    void Cancel() { Dismiss({.cancelled = true}); }
    void Fail() { Dismiss({.error = "The test login failed"}); }

private:
    void Dismiss(FacebookResult result);
    void Answer(Done done, FacebookResult result = {});

    const std::filesystem::path _file;
    Script _script;
    std::vector<User> _users;
    std::optional<int> _application;
    int _activations = 0;
    bool _initialized = false;
    /// The user's id and then the permissions that were granted; empty while nobody is logged in.
    std::vector<std::string> _login;
    std::vector<std::string> _askedPermissions;
    Done _dialog;
    std::deque<std::function<void()>> _answers;
};

}  // namespace plexo::platform
