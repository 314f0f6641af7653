/*
 * Declares the base of the extra-ball offers, which gets its values as creation parameters and
 * fills itself in when initialized. Derived offers extend that step and share the price formatting
 * and the sounds.
 */
#pragma once

#include "engine/text/text.h"
#include "foundation/dynamic_mono.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/view_values.h"

namespace plexo::games::videobingo {

/// The offer of the next extra ball, in the big ball's place.
class ExtraView : public DynamicMono<BuyExtraBallViewValue, AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnInitialize() override;
    void ShowPrice(Text& text, Long credits) const;

    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;

private:
    Inject<ZurParser> _zur;
    Handle<Node> _creditsIcon;
    Handle<Text> _creditsText;
    // Optional in the content, so it may be empty and is checked before use.
    Handle<Node> _freeText;
};

}  // namespace plexo::games::videobingo
