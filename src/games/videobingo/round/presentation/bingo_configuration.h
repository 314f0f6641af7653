// How a title is tuned. Its scene's VideoBingoConfigurationsInstaller binds each of these; see docs/bingo.md.
// Times are in seconds.
#pragma once

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"
#include "games/common/full_screen_prize.h"
#include "games/common/help_model.h"

namespace plexo::engine {
class Sprite;
}

namespace plexo::games::videobingo {

struct VideoBingoGeneralConfiguration {
    /// A play costs the bet times this.
    Int cards = 4;
    Int baseBalls = 30;
    Int extraBalls = 10;
    /// Between two balls, while no cell is near a prize.
    Float extractionInterval = 0.04f;
    Float bigBallExtraBallDelay = 0.4f;
    /// After which the wild ball is bought where the magnifier stands.
    Float kwikBallTimeout = 30;
    Float buyExtraDelay = 0.5f;
    Float showDrumDelay = 5;
    Int hidePaytableTutorialDelay = 3;
    Float paytableShowAnimationTime = 0.4f;
    Float paytableHideAnimationDistance = 3;
    /// A near win of a prize worth this many bets turns the offer into the uncover.
    Long uncoverVisibleMinimumPrizeValue = 1500;
    Float nearBonusBlinkTime = 0.8f;
    std::string nearBonusText = "BONUS";

    void Describe(Fields& fields);
};

struct JackpotAssetBundleInfo : AssetBundleSceneInfo {
    /// The server's name for the jackpot.
    std::string id;

    void Describe(Fields& fields);
};

struct VideoBingoPrefabsConfiguration {
    using enum AssetBundleTypes;

    AssetBundleSceneInfo canal{"Canal", WithoutVariant, true};
    AssetBundleSceneInfo canalExtra{"CanalExtra", WithoutVariant, true};
    AssetBundleSceneInfo extraBall{"Extra", WithoutVariant};
    AssetBundleSceneInfo uncover{"Uncover", WithoutVariant};
    AssetBundleSceneInfo magnifier{"Magnifier", WithoutVariant};
    AssetBundleSceneInfo kwikBall{"BigKwikBall", WithoutVariant};
    AssetBundleSceneInfo kwikBallCanalExtra{"KwikBallCanalExtra", WithoutVariant, true};
    AssetBundleSceneInfo kwikBallFullScreenAnimation{"KwikBallFullScreen", WithoutVariant};
    AssetBundleSceneInfo nearHigh{"NearHigh", WithoutVariant};
    AssetBundleSceneInfo nearMedium{"NearMedium", WithoutVariant};
    AssetBundleSceneInfo nearLow{"NearLow", WithoutVariant};
    AssetBundleSceneInfo paytable{"Paytable", WithoutVariant, true};
    HelpAssetBundleInfo help{{"", WithoutVariant, false, true}};
    std::vector<JackpotAssetBundleInfo> jackpotInGame{{{"JackpotInGame", WithoutVariant, false, true}, "BASE30"}};

    /// The first of that id. Throws PresentationLayerException when there is none.
    const JackpotAssetBundleInfo& GetJackpotConfiguration(std::string_view jackpotId) const;
    void Describe(Fields& fields);
};

/// The index of a ball's sprite in each list of them.
enum class BallColor { Blue, Red, Yellow, Green };

/// The balls from one number to another, both included.
struct BallColorConfiguration {
    Int from = 0;
    Int to = 0;
    BallColor backgroundBallColor = BallColor::Blue;
    Color textColor;

    void Describe(Fields& fields);
};

struct VideoBingoBallsConfiguration {
    std::vector<BallColorConfiguration> ballColorsConfiguration{
        {1, 23, BallColor::Blue},
        {24, 45, BallColor::Red},
        {46, 68, BallColor::Yellow, {84 / 255.f, 66 / 255.f, 56 / 255.f}},
    };
    std::vector<Asset<Sprite>> smallBallSprites;
    std::vector<Asset<Sprite>> bigBallSprites;
    std::vector<Asset<Sprite>> extraBallSprites;
    Asset<Sprite> kwikBallBackgroundSprite;

    /// Null for a number in no range.
    const BallColorConfiguration* FindBallColor(Int number) const;
    void Describe(Fields& fields);
};

struct CellsConfiguration {
    Color idleColor;
    /// Each sprite may be left out.
    Asset<Sprite> idleSprite;
    Color markedColor;
    Asset<Sprite> markedSprite;
    Color prizeBackgroundColor{1, 0, 0};
    Color prizeTextColor{0, 0, 0};

    void Describe(Fields& fields);
};

struct VideoBingoCardsConfiguration {
    /// By the bet's index; never empty.
    std::vector<Color> colors = DefaultColors();
    CellsConfiguration cellsConfiguration;

    /// The last one serves every higher bet.
    Color ColorOfBet(Int betIndex) const;
    void Describe(Fields& fields);

private:
    static std::vector<Color> DefaultColors();
};

enum class PrizeAnimationType { None, Card, BigBall, FullScreen, CardAndBigBall, CardAndFullScreen };

struct PrizePattern {
    PrizeAnimationType prizeAnimation = PrizeAnimationType::None;
    AssetBundleSceneInfo cardPrizeAnimation;
    AssetBundleSceneInfo bigBallPrizeAnimation;
    FullScreenPrizeAnimationAssetBundleInfo fullScreenPrizeAnimation;

    void Describe(Fields& fields);
};

struct PrizeConfiguration {
    /// The server's name for the prize or the jackpot.
    std::string id;
    Asset<Sound> sound;
    Float endDelay = 0;
    bool isJackpot = false;
    bool isMistery = false;
    /// As many as the server has, in its order.
    std::vector<PrizePattern> patterns;

    void Describe(Fields& fields);
};

struct VideoBingoPrizesConfiguration {
    /// In the paytable's order.
    std::vector<PrizeConfiguration> prizes;
    std::string oneToJackpotId = "OneToJackpot";
    std::string oneToBingoId = "OneToBingo";

    /// Null when there is none.
    const PrizeConfiguration* FindPrize(std::string_view id) const;
    void Describe(Fields& fields);
};

enum class RecountAnimationType { None, Small, Medium, Large };

struct RecountAnimationStep {
    RecountAnimationType animationType = RecountAnimationType::None;
    /// In bets per card. A win must be above it.
    Long minPrizeToPlay = 0;
    Asset<Sound> recountSound;

    void Describe(Fields& fields);
};

struct VideoBingoRecountConfiguration {
    /// Ascending; never empty.
    std::vector<RecountAnimationStep> steps{{RecountAnimationType::None, 0},
                                            {RecountAnimationType::Small, 20},
                                            {RecountAnimationType::Medium, 350},
                                            {RecountAnimationType::Large, 1500}};

    /// The last step that the win exceeds, or the first.
    const RecountAnimationStep& StepFor(Long normalizedWin) const;
    void Describe(Fields& fields);
};

struct VideoBingoAudioConfiguration {
    Asset<Sound> extractBall;
    /// By the number of near cells. Their count is also that of the draw's speeds; at least two.
    std::vector<Asset<Sound>> markNears = std::vector<Asset<Sound>>(6);
    Asset<Sound> showCanalExtra;
    Asset<Sound> extraBallLoop;
    Asset<Sound> freeExtraBall;
    Asset<Sound> buyExtraBall;
    Asset<Sound> showClamp;
    Asset<Sound> uncoverIn;
    Asset<Sound> uncoverLoop;
    Asset<Sound> kwikBallSelection;
    Asset<Sound> kwikBallAnimation;
    Asset<Sound> kwikBallIn;
    Asset<Sound> kwikBallLoop;
    Asset<Sound> kwikBallOut;
    Asset<Sound> oneForBingo;

    void Describe(Fields& fields);
};

}  // namespace plexo::games::videobingo
