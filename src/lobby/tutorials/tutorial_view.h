#pragma once

#include "foundation/dynamic_mono.h"
#include "lobby/tutorials/tutorial_model_impl.h"
#include "lobby/tutorials/tutorial_page_view.h"

namespace plexo::lobby {

/// The window of the running tutorial, made with the page to start on. As it is, it is the lobby's.
class TutorialView : public DynamicMono<Int, AbDynamicSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("pages", _pages); }

protected:
    /// The player has come to the end, or has skipped the rest.
    virtual void OnFinished(bool skipped);
    void Track(const char* funnelEvent) const { _track->Fire({funnelEvent}); }

private:
    void Awake() override;
    void OnDispose() override;

    TutorialPageView& Page(Int number) const { return *_pages.at(static_cast<std::size_t>(number)); }
    void TurnTo(Int number);
    void HidePages();
    void Finish(bool skipped);

    Inject<TutorialModel> _model;
    Inject<TutorialMoveToNextStepNotification> _moveOn;
    Inject<TutorialMoveToNextStepAndCloseCurrentNotification> _turnPage;
    Inject<OnPauseTutorialNotification> _paused;
    Inject<OnSkipTutorialNotification> _skipped;
    Inject<OnEndTutorialNotification> _ended;
    Inject<EndTutorialAction> _end;
    Inject<GetGameChooserTutorialDisplayedAction> _askForChooserHint;
    Inject<marketing::TrackFreshInstallEventAction> _track;

    std::vector<Handle<TutorialPageView>> _pages;
    int _run = 0;
};

}  // namespace plexo::lobby
