#pragma once

#include "engine/ui/button.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "marketing/funnels.h"

namespace plexo::lobby {

/// One page of a tutorial's window. As it is, its buttons turn the page; other kinds do more, or wait for the game.
class TutorialPageView : public Component {
public:
    void Describe(Fields& fields) override;

    /// The tutorial starts, or resumes after a quit, on this page.
    virtual void OnInitTutorial() { Show(); }
    void Show();
    void Hide() { GetNode().SetActive(false); }
    /// What the next buttons do.
    virtual void NextPage() { TurnPage(); }

protected:
    void Awake() override;
    virtual void OnShown() {}
    void TurnPage() const { _turnPage->Fire(); }
    void Track(const char* funnelEvent) const { _track->Fire({funnelEvent}); }

private:
    Inject<TutorialGoToNextStepAndCloseCurrentAction> _turnPage;
    Inject<SkipTutorialAction> _skip;
    Inject<marketing::TrackFreshInstallEventAction> _track;

    std::vector<Handle<Button>> _nextButtons;
    Handle<Button> _skipButton;
};

}  // namespace plexo::lobby
