// The parts of GamesCommonPresentationLayerInstaller, each beside its classes.
#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::games {

void BindBetsModel(Container& room);
void BindBetControllers(Container& room);
void BindInGameModel(Container& room);
/// The room's configurations installer binds the window's HelpAssetBundleInfo.
void BindHelp(Container& room);

}  // namespace plexo::games
