// What the roulette's states and its views share. One spin wins a prize at each selector; their sum is multiplied.
#pragma once

#include "engine/graphics/sprite.h"
#include "games/common/full_screen_prize.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/roulette/roulette_wheel.h"

namespace plexo::games::videobingo {

enum class RouletteBonusStateType { Undefined, Intro, Idle, Spin, Summary, Exit, Prize, Multiplier };

struct PrizeViewValue {
    /// Among the selectors.
    Int index = 0;
    Long value = 0;
};

struct RouletteViewValue {
    RouletteBonusStateType state = RouletteBonusStateType::Undefined;
    /// The number of selectors.
    Int bets = 0;
    PrizeViewValue prize;
    Float spinDegrees = 0;
    Int multiplier = 1;
    /// The player's, as the bonus began.
    Long credits = 0;
};

struct MultiplierViewValue {
    Long start = 0;
    Long end = 0;
};

struct UpdateBonusStateNotification : Signal<RouletteViewValue> {};
struct StartRouletteBonusMultiplierNotification : Signal<MultiplierViewValue> {};
struct RouletteBonusNextStateAction : Signal<> {};

struct RouletteSounds {
    Asset<Sound> musicLoop;
    Asset<Sound> tutorial;
    Asset<Sound> startSpin;
    /// The wheel turns for as long as it lasts.
    Asset<Sound> spin;
    Asset<Sound> highlight;
    Asset<Sound> prize;
    Asset<Sound> maxPrize;
    Asset<Sound> addPrize;
    Asset<Sound> multiplier;
    Asset<Sound> multiplierMusic;

    void Describe(Fields& fields);
};

struct VideoBingoRouletteBonusConfiguration : VideoBingoBaseBonusConfiguration {
    RouletteWheel wheel;
    RouletteSounds sounds;
    AssetBundleSceneInfo spinner;
    AssetBundleSceneInfo presenter;
    FullScreenPrizeAnimationAssetBundleInfo multiplier;
    /// The picture of each amount.
    std::map<Long, Asset<Sprite>> prizes;
    Float prizeDelay = 0.5f;

    void Describe(Fields& fields);
};

}  // namespace plexo::games::videobingo
