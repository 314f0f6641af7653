#pragma once

#include "engine/graphics/sprite.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/pyramid/pyramidal_bonus_area.h"

namespace plexo::games::videobingo::pyramid {

struct MinijackpotConfig : AssetBundleSceneInfo {
    Asset<Sound> music;

    void Describe(Fields& fields) {
        AssetBundleSceneInfo::Describe(fields);
        fields.Required("music", music);
    }
};

struct VideoBingoPyramidalBonusConfiguration : VideoBingoBaseBonusConfiguration {
    PyramidShape shape;
    AssetBundleSceneInfo area;
    AssetBundleSceneInfo minijackpotMarker;
    AssetBundleSceneInfo bonusWinMarker;
    MinijackpotConfig minijackpot;
    std::vector<Asset<Sprite>> prizeSprites;
    /// What a revealed cell of each kind sounds like, and looks like unless it is a plain prize.
    std::map<CellStateType, Asset<Sound>> sounds;
    std::map<CellStateType, Asset<Sprite>> sprites;
    /// How long the player has to pick, and how long after once having let that pass.
    Float firstTimeout = 30;
    Float otherTimeouts = 30;

    void Describe(Fields& fields) {
        VideoBingoBaseBonusConfiguration::Describe(fields);
        fields.Optional("rowNumber", shape.rowNumber);
        fields.Optional("cellNumber", shape.cellNumber);
        fields.Required("area", area);
        fields.Required("minijackpotMarker", minijackpotMarker);
        fields.Required("bonusWinMarker", bonusWinMarker);
        fields.Required("minijackpot", minijackpot);
        fields.Required("prizeSprites", prizeSprites);
        fields.Required("sounds", sounds);
        fields.Required("sprites", sprites);
        fields.Optional("firstTimeout", firstTimeout);
        fields.Optional("otherTimeouts", otherTimeouts);
        shape.rowPrizeSprites = static_cast<Int>(prizeSprites.size());
    }
};

}  // namespace plexo::games::videobingo::pyramid
