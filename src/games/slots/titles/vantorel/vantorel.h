// Falling wilds. The reels first stop with low symbols in place of the wilds, or of the scatters of a bonus; a show
// drops those onto their cells; then the reels take the server's window and the spin ends as any other.
#pragma once

#include "foundation/scene_name.h"
#include "games/slots/presentation/reels/reels_window_model.h"

namespace plexo::games::slots {

struct QuelmoraShowInfo : AssetBundleSceneInfo {
    Asset<Sound> sound;

    void Describe(Fields& fields);
};

struct VantorelConfiguration {
    Int numberOfWildsToStartVantorel = 3;
    Symbols lowSymbolToSubstituteWild;
    std::string wildSymbol;
    std::string scatterWildSymbol;
    std::string scatterSymbol;
    /// Seconds between two that fall.
    Float delayTimeToShowWildSymbols = 0;
    /// A cell's number is its column times this, plus its row.
    Int numberOfRowsInGame = 3;
    QuelmoraShowInfo baseGameShow;
    QuelmoraShowInfo bonusGameShow;

    void Describe(Fields& fields);
};

// In the order of a show.
struct CreateQuelmoraBaseGameAnimationNotification : Signal<> {};
struct CreateQuelmoraBonusAnimationNotification : Signal<> {};
struct ShowVantorelAction : Signal<> {};
/// With the cells on which something falls.
struct ShowVantorelNotification : Signal<std::vector<Int>> {};
struct SetReelsReceivedFromServerAction : Signal<> {};
struct SetReelsReceivedFromServerNotification : Signal<ColumnSymbols, GameModes> {};
struct ContinueOnCompleteVantorelShowAnimationAction : Signal<> {};
struct DisableVantorelAction : Signal<> {};
struct DisableVantorelNotification : Signal<> {};

/// Answered at once by the notification, with nothing when this scene has not been played yet.
struct GetRestorationReelsAction : Signal<> {};
struct SetRestorationReelsNotification : Signal<std::optional<ColumnSymbols>> {};

class VantorelReelsWindowModel final : public ReelsWindowModel {
public:
    void SetResultPositions(const SlotsSpinResponseVo& spin, const std::string& scatterSymbol) override;

    /// The spin just planned needs the show.
    bool IsVantorel() const { return _isVantorel; }
    /// What the reels show after it.
    const ColumnSymbols& FinalWindow() const { return _targetSymbols; }

    void DoVantorelShow(GameModes gameMode);
    void ShowVantorel() const { _show->Fire(_fallingCells); }
    void SetFinalReels(GameModes gameMode) const { _setFinalReels->Fire(FinalWindow(), gameMode); }
    void DisableVantorel() const { _disable->Fire(); }

private:
    // Each changes what one cell stops on, and says whether something is to fall there.
    bool HideScatter(Int column, Int row);
    bool HideWild(Int column, Int row);
    std::string GetRandomLowSymbol();

    Inject<VantorelConfiguration> _vantorel;
    Inject<CreateQuelmoraBaseGameAnimationNotification> _createBaseGameShow;
    Inject<CreateQuelmoraBonusAnimationNotification> _createBonusShow;
    Inject<ShowVantorelNotification> _show;
    Inject<SetReelsReceivedFromServerNotification> _setFinalReels;
    Inject<DisableVantorelNotification> _disable;

    bool _isVantorel = false;
    std::vector<Int> _fallingCells;
};

/// The final window of each scene's last base spin, kept for as long as the application runs.
class VantorelRestorationModel final : public Object {
public:
    void Save(SceneName scene, ColumnSymbols window) { _windows[scene] = std::move(window); }
    void SetRestorationReels(SceneName scene) const;

private:
    Inject<SetRestorationReelsNotification> _restore;
    std::map<SceneName, ColumnSymbols> _windows;
};

}  // namespace plexo::games::slots
