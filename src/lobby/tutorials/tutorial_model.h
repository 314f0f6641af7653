#pragma once

#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::lobby {

/// The one tutorial that runs at a time. Other features hold their popups back while it is active.
class ITutorialModel {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsPaused() const = 0;
    /// Of the tutorial last asked for.
    virtual bool IsSeen() const = 0;
    virtual TutorialNames CurrentTutorialName() const = 0;
    /// From 0.
    virtual Int PageNum() const = 0;

protected:
    ~ITutorialModel() = default;
};

}  // namespace plexo::lobby
