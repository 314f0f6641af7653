/*
 * Plays a prize over the room: one routine counts the amount up, and another closes the view when
 * its time is up. The two run side by side from OnInitialize and share only the configured times.
 * The timer, a skip, a button and the disposal of the view all end in Close, where only the first
 * call has an effect. The cancelable view adds the skip and the buttons and leaves the rest to its
 * base.
 */
#include "games/common/full_screen_prize.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace plexo::games {

void FullScreenPrizeAnimationAssetBundleInfo::Describe(Fields& fields) {
    AssetBundleSceneInfo::Describe(fields);
    fields.Optional("textDelay", textDelay);
    fields.Optional("timeToShowCloseButton", timeToShowCloseButton);
    fields.Optional("timeToForceClose", timeToForceClose);
    fields.Optional("enabledCloseButton", enabledCloseButton);
    fields.Optional("delayToClose", delayToClose);
}

void PrizeFullScreenAnimationView::Describe(Fields& fields) {
    fields.Optional("text", _text);
}

void PrizeFullScreenAnimationView::Close() {
    // Marked as closed before the node is destroyed, because the destruction leads to OnDispose,
    // which calls Close again.
    if (std::exchange(_closed, true)) return;
    GetNode().Destroy();

    const bool roomRemains = !GetContainer().IsDestroyed();
    if (roomRemains) _finished->Fire();
    if (Params().sound) Params().sound->Stop(roomRemains);
}

void PrizeFullScreenAnimationView::OnInitialize() {
    // The text is optional: without it nothing is counted, but the timer and both signals work as
    // usual.
    if (_text) StartRoutine(Count());
    StartRoutine(WaitAndClose());
    _started->Fire();
}

void PrizeFullScreenAnimationView::OnDispose() {
    Close();
}

Routine PrizeFullScreenAnimationView::Count() {
    const FullScreenPrizeAnimationAssetBundleInfo& times = Configuration();
    _text->SetEnabled(false);
    Show(Params().start);
    co_await Wait::Seconds(times.textDelay);

    // The text already holds the start amount, so no other text is seen when it appears.
    _text->SetEnabled(true);
    // The count starts after textDelay, so delayToClose has to be at least as long for it to
    // finish. With a delay of 1, a close at 10 and a delayToClose of 3, it runs from second 1 to
    // second 8, and the final amount stands for 2 seconds.
    _tweens->Count(this, Params().start, Params().end, times.timeToForceClose - times.delayToClose,
                   [this](Long amount) { Show(amount); });
}

Routine PrizeFullScreenAnimationView::WaitAndClose() {
    co_await Wait::Seconds(Configuration().timeToForceClose);
    // Called only when the time has run out, not after a skip, a button or a disposal.
    OnClose();
    Close();
}

void PrizeFullScreenAnimationView::Show(Long amount) const {
    _zur->SetFormattedText(*_text, amount, _zur->Types().videoBingo.game.fullScreenAnimations);
}

PLEXO_COMPONENT(PrizeFullScreenAnimationView);

/// The room can cut it short at any time and the player, once its buttons have appeared.
class PrizeFullScreenAnimationCancelableView final : public PrizeFullScreenAnimationView {
public:
    void Describe(Fields& fields) override {
        PrizeFullScreenAnimationView::Describe(fields);
        fields.Required("closeButtons", _closeButtons);
    }

private:
    void Awake() override {
        _skipped->Add(this, &PrizeFullScreenAnimationView::Close);
        for (const Handle<Button>& button : _closeButtons) {
            button->OnClick.Add(this, &PrizeFullScreenAnimationView::Close);
        }
    }

    void OnInitialize() override {
        // The flag governs only the buttons; the room's skip signal works either way.
        if (Configuration().enabledCloseButton) StartRoutine(ShowCloseButtons());
        PrizeFullScreenAnimationView::OnInitialize();
    }

    Routine ShowCloseButtons() {
        co_await Wait::Seconds(Configuration().timeToShowCloseButton);
        for (const Handle<Button>& button : _closeButtons) button->GetNode().SetActive(true);
    }

    Inject<FullScreenPrizeAnimationClosedNotification> _skipped;
    std::vector<Handle<Button>> _closeButtons;
};
PLEXO_COMPONENT(PrizeFullScreenAnimationCancelableView);

}  // namespace plexo::games
