/*
 * Keeps a callable only when its name is the wanted one and the call carries no argument, then
 * hands the collected calls over by move.
 */
#include "engine/scene/methods.h"

namespace plexo::engine {

void Methods::Add(std::string_view name, std::function<void()> function) {
    if (WantsNothing(name)) Keep(std::move(function));
}

std::vector<std::function<void()>> Methods::TakeFound() {
    return std::move(_found);
}

bool Methods::WantsNothing(std::string_view name) const {
    return Wants<std::monostate>(name);
}

void Methods::Keep(std::function<void()> call) {
    _found.push_back(std::move(call));
}

}  // namespace plexo::engine
