/*
 * Constructs one file-local FirstTimeFlags constant from a single flag name.
 */
#include "tools/play/driver/driver.h"

namespace plexo::play {
namespace {

const FirstTimeFlags kEventFlags{"hasEventsInfoBefore"};

}  // namespace
}  // namespace plexo::play
