#include "engine/core/object.h"

namespace plexo::engine {

// Out of line: handles are copied and dropped in nearly every file, and this keeps each from compiling it again.
Life::Life(const Life& other) : _state(other._state) {
    if (_state) ++_state->references;
}

Life::~Life() {
    if (_state && --_state->references == 0) delete _state;
}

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
