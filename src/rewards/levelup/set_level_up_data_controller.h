#pragma once

#include "rewards/levelup/level_up_model.h"
#include "server/session/user_model.h"

namespace plexo::rewards {

/// Each kind of room derives from it and binds that to SetLevelUpDataAction.
class SetLevelUpDataController : public Object {
public:
    void Execute(const std::optional<LevelUpDomainLayerPoco>& data);

private:
    /// A new level-up has been stored, and its popup is about to be queued.
    virtual void StopAutoPlay() = 0;

    Inject<ILevelUpModel> _levelUp;
    Inject<IUserModel> _user;
    Inject<EnqueueLevelUpPopupAction> _enqueuePopup;
};

}  // namespace plexo::rewards
