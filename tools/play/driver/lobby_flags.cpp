#include "tools/play/driver/driver.h"

namespace plexo::play {
namespace {

const FirstTimeFlags kLobbyFlags{"LobbyTutorialSeen",       "SlotsTutorialSeen",       "VideoBingoTutorialSeen",
                                 "GameChooserTutorialSeen", "hasSeenSettingsTutorial", "RateAppDontShowAgain",
                                 "hasSeenBono4hTutorial"};

}  // namespace
}  // namespace plexo::play
