// The parts of GamesCommonPresentationLayerInstaller, each beside its classes.
#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::games {

void BindBetsModel(Container& room);
void BindBetControllers(Container& room);
void BindInGameModel(Container& room);
void BindHelp(Container& room, const AssetBundleSceneInfo& window);

}  // namespace plexo::games
