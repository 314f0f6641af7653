#pragma once

#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::lobby {

class IVideoBingoTutorialModel {
public:
    virtual void SetVisiblePaytableTutorial(bool visible) = 0;

protected:
    ~IVideoBingoTutorialModel() = default;
};

/// Shows the paytable's hint only at the first opening. Each video bingo room binds its own.
class VideoBingoPaytableVideoBingoTutorialModel final : public IVideoBingoTutorialModel {
public:
    void SetVisiblePaytableTutorial(bool visible) override { _updated->Fire(visible && !std::exchange(_shown, true)); }

private:
    Inject<UpdatedPaytableTutoriaVisibilityNotification> _updated;
    bool _shown = false;
};

}  // namespace plexo::lobby
