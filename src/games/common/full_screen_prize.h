// A big win, counted up over the whole room:
//
//     FromSceneAssetBundles<BasePrizeFullScreenAnimationView> _prizes;
//     _prizes.Create(BasePrizeFullScreenAnimationView::Parameters{0, won, music}, _configuration->bigWin);
#pragma once

#include "engine/animation/tweens.h"
#include "foundation/dynamic_mono.h"
#include "foundation/zur_parser.h"
#include "games/common/room_signals.h"
#include "managers/sound/sound.h"

namespace plexo::games {

/// The times are seconds of game time from the view's start.
struct FullScreenPrizeAnimationAssetBundleInfo : AssetBundleSceneInfo {
    Float textDelay = 0;
    Float timeToShowCloseButton = 3;
    Float timeToForceClose = 10;
    bool enabledCloseButton = false;
    /// How much shorter the count is than the whole.
    Float delayToClose = 0;

    void Describe(Fields& fields);
};

struct PrizeFullScreenAnimationParameters {
    Long start = 0;
    Long end = 0;
    /// Already playing, or none. The view stops it, with its end callback, when it closes.
    SoundPtr sound;
};

class BasePrizeFullScreenAnimationView
    : public DynamicMono<PrizeFullScreenAnimationParameters, FullScreenPrizeAnimationAssetBundleInfo> {
public:
    using Parameters = PrizeFullScreenAnimationParameters;
};

/// Fires StartFullScreenPrizeAnimationAction, counts, and closes by itself. However it ends, it fires
/// FinishedFullScreenPrizeAnimationAction once; only when it goes with its room does it tell nobody.
class PrizeFullScreenAnimationView : public BasePrizeFullScreenAnimationView {
public:
    void Describe(Fields& fields) override;
    void Close();

protected:
    void OnInitialize() override;
    void OnDispose() override;
    /// Its time is up, and it is about to close.
    virtual void OnClose() {}

private:
    Routine Count();
    Routine WaitAndClose();
    void Show(Long amount) const;

    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Inject<StartFullScreenPrizeAnimationAction> _started;
    Inject<FinishedFullScreenPrizeAnimationAction> _finished;
    Handle<Text> _text;
    bool _closed = false;
};

}  // namespace plexo::games
