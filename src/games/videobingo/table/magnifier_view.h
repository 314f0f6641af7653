#pragma once

#include "foundation/dynamic_mono.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/touch_area.h"

namespace plexo::games::videobingo {

/// Stands on the cell that the wild ball will mark. A touch only asks the round to confirm, as the buttons and the
/// time-out do, so the choice is made once whichever comes first.
class MagnifierView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("touch", _touch); }

private:
    void OnInjected() override;
    void Tap();

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<ForceBuyKwikBallAction> _forceBuy;
    Inject<ForceBuyKwikBallNotification> _confirmed;
    Inject<MagnifierButtonTappedAction> _tapped;
    TouchArea _touch;
};

}  // namespace plexo::games::videobingo
