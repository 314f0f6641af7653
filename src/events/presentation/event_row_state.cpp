/*
 * Remembers whether the chooser's event row is open and turns the row's actions into notifications
 * for its views. All traffic goes through signals, which Initialize subscribes to, so nothing is
 * answered before it has run.
 */
#include "engine/scene/installer.h"
#include "events/presentation/event_row_signals.h"

namespace plexo::events {
namespace {

class EventsOnGameChooserModel final : public Object, public IInitializable {
public:
    void Initialize() override {
        // Serves the closed width too, which is the same signal under another name. The width is
        // passed on and not remembered.
        _updateWidth->Add(this, [this](Float width) { _sizeUpdated->Fire(width); });
        _open->Add(this, [this] { SetSkyluneIsOpened(true); });
        _close->Add(this, [this] { SetSkyluneIsOpened(false); });
        _getState->Add(this, [this] { _state->Fire(_isSkyluneOpened); });
        // The row starts closed next time; no notification is sent for this.
        _chooserDestroyed->Add(this, [this] { _isSkyluneOpened = false; });
    }

private:
    void SetSkyluneIsOpened(bool opened) {
        // Stored before notifying, so a listener that asks for the state in its handler gets the
        // new one.
        _isSkyluneOpened = opened;
        opened ? _opened->Fire() : _closed->Fire();
    }

    Inject<UpdateSkyluneOpenedWidthAction> _updateWidth;
    Inject<UpdateSkyluneOpenedStateAction> _open;
    Inject<UpdateSkyluneClosedStateAction> _close;
    Inject<GetSkyluneOpenedStateAction> _getState;
    Inject<GameChooserDestroyedAction> _chooserDestroyed;
    Inject<SkyluneSizeUpdatedNotification> _sizeUpdated;
    Inject<OpenedSkyluneScrollNotification> _opened;
    Inject<ClosedSkyluneScrollNotification> _closed;
    Inject<UpdateSkyluneStateOnGameChooserEventRowCellNotification> _state;
    bool _isSkyluneOpened = false;
};

class EventsOnGameChooserInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<EventsOnGameChooserModel>(); }
};
PLEXO_COMPONENT(EventsOnGameChooserInstaller);

}  // namespace
}  // namespace plexo::events
