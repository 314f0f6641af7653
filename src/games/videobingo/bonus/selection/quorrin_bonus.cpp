// Quorrin's selection: an item gives away what it holds before it opens.
#include "games/videobingo/bonus/selection/selection_mediator.h"

namespace plexo::games::videobingo {

// Gives Quorrin's selection bonus its own background layers and its own order of animations. The
// mediator switches the idle and ghost layers around the playing of an item, and the item view
// plays its win or exit animation while still closed and opens afterwards. Callbacks are handed
// down to the last step, so whoever waits for an item hears of it only once it has opened.
class QuorrinBonusBackgroundView final : public BonusBackgroundView {
public:
    void Describe(Fields& fields) override {
        fields.Required("idle", _idle);
        fields.Required("ghost", _ghost);
    }

    void SetIdleActive(bool active) { _idle->SetActive(active); }
    void SetGhostActive(bool active) { _ghost->SetActive(active); }

private:
    Handle<Node> _idle;
    Handle<Node> _ghost;
};
PLEXO_COMPONENT(QuorrinBonusBackgroundView);

class QuorrinSelectionMediator final : public BonusSelectionMediator {
    void PlayItem(const ItemViewValue& item) override {
        // The layer is switched before the item starts to play. Idle and AlreadyWon items leave
        // the background as it is.
        if (item.itemState == ItemState::Exit || item.itemState == ItemState::Win) Layers().SetIdleActive(false);
        if (item.itemState == ItemState::Ghost) Layers().SetGhostActive(true);
        BonusSelectionMediator::PlayItem(item);
    }

    void AnimationEnded(const ItemViewValue& item) override {
        BonusSelectionMediator::AnimationEnded(item);
        // Only a win brings the idle layer back; after an exit it stays off.
        if (item.itemState == ItemState::Win) Layers().SetIdleActive(true);
    }

    // The scene must use this background view, as the cast to a reference throws std::bad_cast for
    // another type.
    QuorrinBonusBackgroundView& Layers() const { return dynamic_cast<QuorrinBonusBackgroundView&>(Background()); }
};
PLEXO_COMPONENT(QuorrinSelectionMediator);

class QuorrinSelectionItemBonusView final : public SelectionItemBonusView {
public:
    void Describe(Fields& fields) override {
        SelectionItemBonusView::Describe(fields);
        fields.Required("exitAnimation", _exitAnimation);
    }

private:
    void PlayWinAnimation(Callback callback) override {
        _idleAnimation->GetNode().SetActive(true);
        Celebrate([this, callback] {
            // The win state appears only after the opening has ended, and the callback comes last.
            Open([this, callback] {
                _winState->SetActive(true);
                callback();
            });
        });
    }

    void PlayExit(Callback callback) override {
        _idleAnimation->GetNode().SetActive(true);
        ShowExit();
        Run(_exitAnimation, [this, callback] { Open(callback); });
    }

    // Hides the idle animation first, so that it does not show beneath the selected one.
    void Open(Callback then) {
        _idleAnimation->GetNode().SetActive(false);
        PlaySelected(std::move(then));
    }

    Handle<AnimatorOnEndedView> _exitAnimation;
};
PLEXO_COMPONENT(QuorrinSelectionItemBonusView);

}  // namespace plexo::games::videobingo
