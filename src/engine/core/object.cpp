#include "engine/core/object.h"

namespace plexo::engine {

Object::Object() {
    _life._state = new Life::State;
}

Object::~Object() {
    MarkFreed();
}

void Object::MarkDestroyed() {
    if (_life.IsAlive()) _life._state->stage = Life::Stage::Destroyed;
}

void Object::MarkFreed() {
    _life._state->stage = Life::Stage::Freed;
}

void detail::ThrowUnusable(const TypeInfo& type, bool wasSet) {
    throw EngineError(type.Name() + (wasSet ? " was used after it was freed" : " was used before it was set"));
}

}  // namespace plexo::engine
