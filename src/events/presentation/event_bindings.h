#pragma once

#include "plexo.h"

namespace plexo::events {

// For the project.
void BindEventsWindow(Container& container);
void BindEventInfoPopup(Container& container);
void BindEventPushes(Container& container);
void BindEventResults(Container& container);
void BindEventParticipation(Container& container);

/// For a game room's installer.
void BindRoomEvents(Container& room);

/// Handles an action that is one operation of a model and nothing more.
template <class Model, auto kOperation>
class ModelController final {
public:
    void Execute() { (*_model.*kOperation)(); }

private:
    Inject<Model> _model;
};

}  // namespace plexo::events
