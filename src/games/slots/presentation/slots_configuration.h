// How a title is tuned. Its scene's SlotsConfigurationsInstaller binds each of these; see docs/slots.md.
#pragma once

#include "engine/audio/sound.h"
#include "engine/graphics/sorting.h"
#include "engine/graphics/sprite.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "games/common/help_model.h"

namespace plexo::games::slots {

/// The symbols, by the names the server sends.
enum class SlotsSymbols {
    S01,
    S02,
    S03,
    S04,
    S05,
    S06,
    S07,
    S08,
    S09,
    S10,
    S11,
    S12,
    S13,
    S14,
    S02x2,
    S02x5,
    S02x4,
    SS1,
    SS2,
    SW1,
    SW2,
    SWS,
    SW3,
    SW4,
    SW5,
    SW1x1,
    SW1x2,
    SW1x4,
    SW1x8,
    SW2x2,
    SW2x3,
};

struct SlotsGeneralGameConfiguration {
    /// With the hidden one.
    Int reelsWindowAllRows = 4;
    Int reelsWindowVisibleRows = 3;
    Int reelsWindowColumns = 5;
    /// The filler that scrolls past before a reel's result.
    Int reelRandomSymbolsCount = 5;
    /// Seconds for a reel to move by one symbol, and for each half of its bounce.
    Float reelSpinDuration = 0.07f;
    Float stopSpinBounceDuration = 0.07f;
    Float timePressingPlayButtonToEnterInAutoPlay = 0.4f;
    std::vector<bool> activeReelsWhileBonus = std::vector<bool>(5, true);
    SlotsSymbols baseGameScatterSymbol = SlotsSymbols::S03;
    SlotsSymbols freeGameScatterSymbol = SlotsSymbols::S01;
    Int minimumScattersToStartBonus = 3;
    AssetBundleSceneInfo forcePrizesCanvas{"ForcePrizesSlotsCanvas", AssetBundleTypes::WithoutVariant, false, true};
    /// The number of lines played: a spin costs the bet times this.
    Int lineGroup = 50;
    Int lineAnimationRepetitions = 1;
    Int scatterAnimationRepetitions = 3;
    TemplateName reelSymbolAnimatorPrefab;

    /// The scatters' names, as the server's symbols are compared with them.
    std::string BaseGameScatterSymbolString() const;
    std::string FreeGameScatterSymbolString() const;
    void Describe(Fields& fields);
};

struct SymbolData {
    Asset<Sprite> sprite;
    /// Empty for a symbol that has no win animation.
    std::string animationName;

    bool IsAnimated() const { return !animationName.empty(); }
    void Describe(Fields& fields);
};

/// By the server's symbol id.
template <class T>
using BySymbol = std::map<std::string, T, std::less<>>;

/// The look of each symbol, in the base game and in the bonus.
struct SymbolsConfiguration {
    BySymbol<SymbolData> base;
    BySymbol<SymbolData> bonus;

    /// From the table asked for or, failing that, from the other. Throws SlotsException when neither has it.
    const SymbolData& Find(std::string_view symbolId, bool inBonus) const;
    void Describe(Fields& fields);
};

struct SlotsAudioConfiguration {
    /// One for each interval of SlotsPrizeIntervalsConfiguration. A recount lasts as long as its clip.
    std::vector<Asset<Sound>> normalCollectSounds;
    std::vector<Asset<Sound>> freeGamesCollectSounds;
    std::vector<Asset<Sound>> lastFreeGamesCollectSounds;
    Asset<Sound> rollerStart;
    Asset<Sound> normalRollerStop;
    Asset<Sound> bonusRollerStop;
    /// For the first reel that shows a scatter, the second, and so on.
    std::vector<Asset<Sound>> scatterRollerStop;
    Asset<Sound> startBonusSound;
    Asset<Sound> freeGamesTitle;
    Asset<Sound> freeGamesLoop;
    /// Only a title with respins needs it.
    Asset<Sound> respin;
    BySymbol<Asset<Sound>> symbolSounds;
    BySymbol<Asset<Sound>> bonusSymbolSounds;

    /// What a winning symbol plays; null when it is silent.
    Asset<Sound> FindSymbolSound(std::string_view symbolId, bool inBonus) const;
    void Describe(Fields& fields);
};

/// Upper bounds of the win divided by the bet per line.
struct SlotsPrizeIntervalsConfiguration {
    std::vector<Long> normalGameAudioIntervalsMax;
    std::vector<Long> freeGameAudioIntervalsMax;
    std::vector<Long> lastFreeGameAudioIntervalsMax;
    /// Of a plain win, a small one and a medium one.
    std::array<Long, 3> bigWinIntervalsMax{};

    void Describe(Fields& fields);
};

/// The name of a sprite that the room's package holds. That package opens after the record is read, so the sprite is
/// looked up when it is shown; the content check finds each name among all packages.
struct SpriteName : std::string {
    static constexpr std::string_view kKind = engine::Sprite::kKind;
    using std::string::string;
    SpriteName(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

inline void ReadField(const engine::Field& field, SpriteName& value) {
    value = field.Reference(SpriteName::kKind);
}

struct FreeGamesMarkerConfiguration : AssetBundleSceneInfo {
    /// The sprites of the digits 0 to 9.
    std::array<SpriteName, 10> numbers = {"FreeGamesNum0", "FreeGamesNum1", "FreeGamesNum2", "FreeGamesNum3",
                                          "FreeGamesNum4", "FreeGamesNum5", "FreeGamesNum6", "FreeGamesNum7",
                                          "FreeGamesNum8", "FreeGamesNum9"};

    void Describe(Fields& fields);
};

struct SlotsGamePopupsConfiguration {
    FreeGamesMarkerConfiguration freeGamesMarker;
    TemplateName paytableHelpPrefabId;
    std::vector<TemplateName> paytableHelpPagesPrefabsIds;
    /// The paytable window's.
    SortingLayer windowSortingLayer = SortingLayer::Default;

    void Describe(Fields& fields);
};

struct SlotsHelpConfiguration {
    HelpAssetBundleInfo helpConfiguration;

    void Describe(Fields& fields);
};

/// Bound only in a title with respins.
struct SlotsExpansionConfiguration {
    AssetBundleSceneInfo respinTransition;

    void Describe(Fields& fields);
};

}  // namespace plexo::games::slots
