/*
 * Gathers the slots constructed on a thread into its innermost scope; scopes nest, each restoring
 * the outer one when it ends.
 */
#include "engine/core/inject.h"

namespace plexo::engine::detail {
namespace {

// Set only for the length of a constructor call.
thread_local InjectScope* currentScope = nullptr;

}  // namespace

InjectScope::InjectScope() : _outer(std::exchange(currentScope, this)) {}

InjectScope::~InjectScope() {
    currentScope = _outer;
}

InjectSlot::InjectSlot(const Request& request) : _request(request) {
    if (!currentScope) {
        throw EngineError("An object that injects " + request.type->Name() + " must be created by a container");
    }
    currentScope->_slots.push_back(this);
}

InjectSlot::~InjectSlot() {
    // If a constructor throws, its finished slots are destroyed while the scope lives, and their
    // pointers must not stay listed.
    if (currentScope) std::erase(currentScope->_slots, this);
}

}  // namespace plexo::engine::detail
