/*
 * Binds the content's configuration and the parts of the events feature into one container, and
 * tells marketing which size of event is being played, read afresh from the models at each call.
 */
#include "engine/scene/installer.h"
#include "events/presentation/event_bindings.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_models.h"
#include "events/presentation/events_configuration.h"
#include "events/presentation/events_model.h"
#include "marketing/live_event_size.h"

namespace plexo::events {
namespace {

class LiveEventSize final : public marketing::ILiveEventSize {
public:
    // A size left in the info model counts only while the room is played as part of its event.
    // NoSize is answered as nothing too, so the caller never gets that name as if it were a size.
    std::optional<std::string> GetSkyluneSize() const override {
        const std::string size = _eventInfo->GetSkyluneSize();
        if (!_events->ActiveEvent() || size == EnumName(BetSizeType::NoSize)) return std::nullopt;
        return size;
    }

private:
    Inject<IEventsModel> _events;
    Inject<IEventInfoModel> _eventInfo;
};

class EventsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // The popup controllers and the events window inject this value to find their prefabs and
        // layers.
        container.BindValue(_configuration);
        container.Bind<LiveEventSize, marketing::ILiveEventSize>();
        BindEventModels(container);
        BindEventsWindow(container);
        BindEventInfoPopup(container);
        BindEventParticipation(container);
        BindEventPushes(container);
        BindEventResults(container);
    }

private:
    EventsConfiguration _configuration;
};
PLEXO_COMPONENT(EventsInstaller);

}  // namespace
}  // namespace plexo::events
