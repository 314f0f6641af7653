/*
 * Constructs one file-local FirstTimeFlags constant from three flag names.
 */
#include "tools/play/driver/driver.h"

namespace plexo::play {
namespace {

const FirstTimeFlags kRewardsFlags{"hasSeenBono4hTutorial", "hasSeenDailyBonusTutorial", "MoffiAddSeen"};

}  // namespace
}  // namespace plexo::play
