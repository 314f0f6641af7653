#pragma once

namespace plexo::foundation {

/// What the player is being shown about a slow connection.
class IRestErrorPopupsModel {
public:
    /// Closes the disconnection icon.
    virtual void HideAllErrorPopups() = 0;

    virtual bool ShowingWifiDisconectionPopup() const = 0;
    virtual void SetShowingWifiDisconectionPopup(bool showing) = 0;
    virtual bool ShowingLoadingCircle() const = 0;
    virtual void SetShowingLoadingCircle(bool showing) = 0;

protected:
    ~IRestErrorPopupsModel() = default;
};

}  // namespace plexo::foundation
