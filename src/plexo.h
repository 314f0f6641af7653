// What every file of the game starts from: the engine's core, and the namespaces that all features share.
#pragma once

#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/values.h"
#include "platform/base/log.h"

namespace plexo {

namespace foundation {}
namespace app {}
namespace server {}
namespace managers {}

// The ground that features stand on is written without qualification; features name each other in full.
using namespace engine;
using namespace foundation;
using namespace app;
using namespace server;
using namespace managers;

}  // namespace plexo
