#include "platform/facebook/test_facebook.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "platform/base/log.h"
#include "platform/files/files.h"

namespace plexo::platform {
namespace {

// A user id and the permissions that were granted.
constexpr std::uint64_t kMostFileBytes = 64 << 10;

}  // namespace

TestFacebook::TestFacebook(std::filesystem::path file) : _file(std::move(file)) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) return;
    try {
        std::istringstream words(ReadFile(_file, kMostFileBytes));
        _login.assign(std::istream_iterator<std::string>(words), {});
    } catch (const FileError& error) {
        // No file, or one too large to read, which would cost every start: the player is not connected.
        Log::Error("The test login cannot be read, and is set aside: {}", error.what());
        SetAside(_file);
    }
}

void TestFacebook::Initialize(Done done) {
    _initialized = true;
    Answer(std::move(done));
}

std::optional<FacebookAccessToken> TestFacebook::AccessToken() const {
    if (_login.empty()) return std::nullopt;
    FacebookAccessToken access{.token = "test-token|" + _login.front(), .userId = _login.front()};
    if (!_script.withholdsPermissions) access.grantedPermissions.assign(_login.begin() + 1, _login.end());
    return access;
}

void TestFacebook::LogIn(const std::vector<std::string>& readPermissions, Done done) {
    Cancel();
    _askedPermissions = readPermissions;
    _dialog = std::move(done);
}

void TestFacebook::RefreshAccessToken(Done done) {
    Answer(std::move(done), {.error = _script.refreshError});
}

void TestFacebook::LogOut() {
    _login.clear();
    if (std::error_code error; !std::filesystem::remove(_file, error) && error) {
        Log::Error("The test login could not be forgotten: {}", error.message());
    }
}

void TestFacebook::Query(const std::string& path, Done done) {
    const auto user = _login.empty() ? _users.end() : std::ranges::find(_users, _login.front(), &User::id);
    if (!_script.queryError.empty()) return Answer(std::move(done), {.error = _script.queryError});
    if (user == _users.end() || !path.starts_with("/me")) return Answer(std::move(done), {.error = "Nothing is there"});

    Answer(std::move(done),
           {.answer = Json::Object{{"id", user->id},
                                   {"first_name", user->firstName},
                                   {"last_name", user->lastName},
                                   {"name", user->firstName + " " + user->lastName},
                                   {"email", user->id + "@mail.example"},
                                   {"picture", Json::Object{{"data", Json::Object{{"url", user->pictureUrl}}}}}}});
}

void TestFacebook::Poll() {
    // What these answers ask for is answered the next time.
    for (std::size_t waiting = _answers.size(); waiting > 0; --waiting) {
        const std::function<void()> answer = std::move(_answers.front());
        _answers.pop_front();
        answer();
    }
}

void TestFacebook::Accept(const std::string& userId) {
    if (!IsAsking()) return;
    std::vector<std::string> login = _askedPermissions;
    login.insert(login.begin(), userId);
    // The next start reads the file back word by word, and no further than its ceiling: a login that would not read
    // back as it is fails now.
    const std::string text = fmt::format("{}\n", fmt::join(login, " "));
    const bool readsBack = text.size() <= kMostFileBytes && std::ranges::none_of(login, [](const std::string& word) {
                               return word.empty() || word.find_first_of(" \t\n\v\f\r") != std::string::npos;
                           });
    if (!readsBack) {
        Log::Error("The test login of {} bytes cannot be kept as it is", text.size());
        return Dismiss({.error = "The test login cannot be kept"});
    }
    try {
        ReplaceFile(_file, text);
    } catch (const FileError& error) {
        // A login that the next start would not know of fails now, as the dialog's own failure does.
        Log::Error("The test login cannot be kept: {}", error.what());
        return Dismiss({.error = "The test login cannot be kept"});
    }
    _login = std::move(login);
    Dismiss({});
}

void TestFacebook::Dismiss(FacebookResult result) {
    if (IsAsking()) Answer(std::exchange(_dialog, nullptr), std::move(result));
}

void TestFacebook::Answer(Done done, FacebookResult result) {
    _answers.emplace_back([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace plexo::platform
