#pragma once

#include "lobby/tutorials/tutorial_model.h"

namespace plexo::lobby {

/// Tells the running tutorial's window what to show.
class TutorialModel final : public Object, public ITutorialModel {
public:
    bool IsActive() const override { return _active; }
    bool IsPaused() const override { return _paused; }
    bool IsSeen() const override { return _seen; }
    TutorialNames CurrentTutorialName() const override { return _name; }
    Int PageNum() const override { return _page; }

    void Select(TutorialNames name, bool seen);
    /// The window opens that page by itself, so nothing is fired.
    void Begin(Int page);
    /// Tells one beginning from the next.
    int Run() const { return _run; }
    void SetPageNum(Int page);
    /// Resumes on that page if paused; otherwise has the page before it do what its button does.
    void GoToPage(Int page);
    void Pause();
    void Close();
    void ResetModel();

private:
    Inject<TutorialMoveToNextStepNotification> _moveOn;
    Inject<TutorialMoveToNextStepAndCloseCurrentNotification> _turnPage;
    Inject<OnPauseTutorialNotification> _pausedNotification;

    TutorialNames _name = TutorialNames::LobbyTutorial;
    Int _page = 0;
    int _run = 0;
    bool _active = false;
    bool _paused = false;
    bool _seen = false;
};

}  // namespace plexo::lobby
