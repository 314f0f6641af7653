#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace plexo::platform {

struct FacebookAccessToken {
    /// A secret of the player.
    std::string token;
    std::string userId;
    std::vector<std::string> grantedPermissions;
};

struct FacebookResult {
    /// Empty when nothing went wrong.
    std::string error;
    bool cancelled = false;
    /// Only for a query.
    Json answer;
};

/// The Facebook platform. It keeps its login from one run to the next, and every answer comes from Poll.
class IFacebook {
public:
    using Done = std::function<void(const FacebookResult&)>;

    virtual ~IFacebook() = default;

    /// Which of the applications registered with the platform this is.
    virtual void SelectApplication(int index) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Done done) = 0;
    virtual void ReportActivation() = 0;

    /// None while nobody is logged in.
    virtual std::optional<FacebookAccessToken> AccessToken() const = 0;
    /// Shows the platform's dialog.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Done done) = 0;
    virtual void RefreshAccessToken(Done done) = 0;
    virtual void LogOut() = 0;

    /// Reads from the Graph API as the user who is logged in.
    virtual void Query(const std::string& path, Done done) = 0;

    virtual void Poll() = 0;
};

}  // namespace plexo::platform
