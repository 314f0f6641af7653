#pragma once

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "lobby/chooser/game_chooser_layout.h"
#include "managers/sound/button_sound.h"

namespace plexo::lobby {

/// The padlock and the price over a game that has not been bought.
class LockedGameButtonView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked(bool isLocked, Long price);
    void PlayUnlockAnimation();

private:
    Inject<ZurParser> _zur;
    Inject<ISoundManagerForViews> _sounds;
    Handle<Text> _price;
    Handle<Animator> _unlockAnimator;
    Asset<Sound> _unlockSound;
};

/// One game's tile. Its node takes the name of the game's scene.
class GameChooserGameRowCell final : public DynamicScrollRowCell {
public:
    void Describe(Fields& fields) override;

    void UnlockGame() { _lock->PlayUnlockAnimation(); }

private:
    void OnDataSetted() override;
    void ButtonWasClicked() override;
    void OnDestroy() override { _pressSound.Dispose(); }
    const GameChooserItemPoco& Item() const { return std::any_cast<const GameChooserItemPoco&>(GetData()->poco); }

    ButtonSound _pressSound;
    /// Its node holds all that is seen.
    Handle<Animator> _pressAnimator;
    Handle<LockedGameButtonView> _lock;
    Handle<Node> _newBadge;
    Handle<Node> _comingSoon;
    Handle<Node> _needsUpdate;
    Handle<Node> _eventsBadge;
};

}  // namespace plexo::lobby
