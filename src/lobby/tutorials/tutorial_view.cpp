/*
 * The window turns the model's notifications into visible pages and removes itself when the
 * tutorial is skipped or ends. Its pages answer by firing actions, which return through the
 * controller and the model, so the window never changes the page number itself. The subclasses
 * differ only in what they do at the finish.
 */
#include "lobby/tutorials/tutorial_view.h"

namespace plexo::lobby {

namespace Funnel = marketing::FreshInstallFunnelEventValue;

PLEXO_COMPONENT(TutorialView);

void TutorialView::Awake() {
    _run = _model->Run();
    // The number is that of the page to go to: for 4, page 3 does what its button does.
    _moveOn->Add(this, [this](Int number) { Page(number - 1).NextPage(); });
    _turnPage->Add(this, &TutorialView::TurnTo);
    _paused->Add(this, &TutorialView::HidePages);
    _skipped->Add(this, [this] { Finish(true); });
    _ended->Add(this, [this] { Finish(false); });
    Page(Params()).OnInitTutorial();
}

// Left active, a tutorial would go on holding back every popup.
void TutorialView::OnDispose() {
    // If a newer tutorial has begun, the numbers differ and its state is left alone.
    if (_model->Run() == _run) _model->ResetModel();
}

void TutorialView::TurnTo(Int number) {
    HidePages();
    // With 5 pages, indexes 0 to 4 are shown and 5 means the end.
    if (number == std::ssize(_pages)) return _end->Fire();
    Page(number).Show();
}

void TutorialView::HidePages() {
    for (const Handle<TutorialPageView>& page : _pages) page->Hide();
}

void TutorialView::Finish(bool skipped) {
    OnFinished(skipped);
    GetNode().Destroy();
}

void TutorialView::OnFinished(bool skipped) {
    _askForChooserHint->Fire();
    Track(skipped ? Funnel::kTutorialLobbySkip : Funnel::kLobbyTutorialEnd);
}

namespace {

class TutorialViewSlots final : public TutorialView {
    // Replaces the base version whole, so no chooser hint is asked for here.
    void OnFinished(bool skipped) override { Track(skipped ? Funnel::kTutorialSlotsSkip : Funnel::kTutorialSlotsEnd); }
};
PLEXO_COMPONENT(TutorialViewSlots);

class TutorialViewVB final : public TutorialView {
    void OnFinished(bool skipped) override { Track(skipped ? Funnel::kTutorialVbSkip : Funnel::kTutorialVbEnd); }
};
PLEXO_COMPONENT(TutorialViewVB);

}  // namespace
}  // namespace plexo::lobby
