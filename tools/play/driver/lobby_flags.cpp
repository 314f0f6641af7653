/*
 * Constructs one file-local FirstTimeFlags constant from six flag names, five about tutorials and
 * one about rating.
 */
#include "tools/play/driver/driver.h"

namespace plexo::play {
namespace {

const FirstTimeFlags kLobbyFlags{"LobbyTutorialSeen",       "SlotsTutorialSeen",       "VideoBingoTutorialSeen",
                                 "GameChooserTutorialSeen", "hasSeenSettingsTutorial", "RateAppDontShowAgain"};

}  // namespace
}  // namespace plexo::play
