// Whether the buttons that lead to a world, and the settings button beside them, may be used.
#pragma once

#include "plexo.h"

namespace plexo::lobby {

struct UpdateSlotsWorldEnabledButtonNotification : Signal<Bool> {};
struct UpdateVideoBingoWorldButtonEnabledNotification : Signal<Bool> {};
struct UpdateSettingsButtonEnabledNotification : Signal<Bool> {};

/// Off while the game leaves for a world, on again once the first scene has its data. Each change is told.
class IWorldChooserButtonsModel {
public:
    virtual bool Slots() const = 0;
    virtual void SetSlots(bool enabled) = 0;
    virtual bool VideoBingo() const = 0;
    virtual void SetVideoBingo(bool enabled) = 0;
    virtual bool Settings() const = 0;
    virtual void SetSettings(bool enabled) = 0;

protected:
    ~IWorldChooserButtonsModel() = default;
};

class WorldChooserButtonsModel final : public IWorldChooserButtonsModel {
public:
    bool Slots() const override { return _slots; }
    void SetSlots(bool enabled) override;
    bool VideoBingo() const override { return _videoBingo; }
    void SetVideoBingo(bool enabled) override;
    bool Settings() const override { return _settings; }
    void SetSettings(bool enabled) override;

private:
    Inject<UpdateSlotsWorldEnabledButtonNotification> _slotsChanged;
    Inject<UpdateVideoBingoWorldButtonEnabledNotification> _videoBingoChanged;
    Inject<UpdateSettingsButtonEnabledNotification> _settingsChanged;
    bool _slots = false;
    bool _videoBingo = false;
    bool _settings = false;
};

}  // namespace plexo::lobby
