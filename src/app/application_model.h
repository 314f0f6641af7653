/*
 * Holds state that start-up writes and other features read through IApplicationModel. Most of it
 * is plain storage, while the two Notify methods turn stored values into signals on request.
 * Setting a value announces nothing by itself: whoever needs a signal calls the matching Notify
 * method after the setter.
 */
#pragma once

#include "app/version.h"
#include "server/rest/application_configuration.h"

namespace plexo::app {

// Fired only when a known latest version is newer than the installed one.
struct UpdateAppAvailableNotification : Signal<> {};
struct UpdateAppNotificationAlreadyInstantiatedNotification : Signal<Bool> {};

/// The few facts about this run that several features need. A restart begins them anew.
class IApplicationModel {
public:
    /// Start-up has ended.
    virtual bool IsInitialized() const = 0;
    virtual void SetInitialized(bool initialized) = 0;
    virtual bool IsRestarting() const = 0;
    virtual void SetRestarting(bool restarting) = 0;
    /// All zeros until start-up has read the file.
    virtual const ApplicationConfigurationPoco& Configuration() const = 0;
    // Replaces the whole configuration, so IsMaintenance follows the newest one given.
    virtual void SetConfiguration(const ApplicationConfigurationPoco& configuration) = 0;
    /// The file's switch. Start-up's own check reads the file as it arrives instead.
    virtual bool IsMaintenance() const = 0;

    /// None until the server has named it.
    virtual const std::optional<Version>& LatestVersion() const = 0;
    virtual void SetLatestVersion(Version version) = 0;
    /// The lobby's notice has been made in this run.
    virtual bool UpdateAppNotificationInstantiated() const = 0;
    // Goes one way: nothing here sets it back, so the mark lasts as long as the model.
    virtual void MarkUpdateAppNotificationInstantiated() = 0;
    // Needs SetLatestVersion to have been called; before that it does nothing. It keeps no memory
    // of having fired, so each call may fire again.
    virtual void NotifyUpdateAppAvailableIfNeeded() = 0;
    // Fires whether or not the notice has been made, with the answer as its value, so the asker
    // hears a false as well.
    virtual void NotifyUpdateAppNotificationAlreadyInstantiated() = 0;

protected:
    // Protected and not virtual: the model cannot be deleted through this interface, only as its
    // concrete type.
    ~IApplicationModel() = default;
};

class ApplicationModel final : public Object, public IApplicationModel {
public:
    bool IsInitialized() const override { return _initialized; }
    void SetInitialized(bool initialized) override { _initialized = initialized; }
    bool IsRestarting() const override { return _restarting; }
    void SetRestarting(bool restarting) override { _restarting = restarting; }
    const ApplicationConfigurationPoco& Configuration() const override { return _configuration; }
    void SetConfiguration(const ApplicationConfigurationPoco& configuration) override {
        _configuration = configuration;
    }

    bool IsMaintenance() const override { return _configuration.general.isMaintenance; }

    const std::optional<Version>& LatestVersion() const override { return _latestVersion; }
    void SetLatestVersion(Version version) override { _latestVersion = std::move(version); }
    bool UpdateAppNotificationInstantiated() const override { return _updateAppNotificationInstantiated; }
    void MarkUpdateAppNotificationInstantiated() override { _updateAppNotificationInstantiated = true; }
    void NotifyUpdateAppAvailableIfNeeded() override {
        // The test for a value comes first, as an empty optional must not be dereferenced.
        // Installed 1.4 against latest 1.5 fires; an equal or newer installed version does not.
        if (_latestVersion && Version::Installed() < *_latestVersion) _updateAppAvailable->Fire();
    }
    void NotifyUpdateAppNotificationAlreadyInstantiated() override {
        _alreadyInstantiated->Fire(_updateAppNotificationInstantiated);
    }

private:
    Inject<UpdateAppAvailableNotification> _updateAppAvailable;
    Inject<UpdateAppNotificationAlreadyInstantiatedNotification> _alreadyInstantiated;
    bool _initialized = false;
    bool _restarting = false;
    bool _updateAppNotificationInstantiated = false;
    std::optional<Version> _latestVersion;
    // Configuration() returns a reference to this member, so a caller that keeps the reference
    // sees later changes.
    ApplicationConfigurationPoco _configuration;
};

}  // namespace plexo::app
