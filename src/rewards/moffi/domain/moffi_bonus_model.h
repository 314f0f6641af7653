#pragma once

namespace plexo::rewards {

class IMoffiBonusModel {
public:
    /// The end of every change of scene clears it.
    virtual void SetHasPendingNotification(bool pending) = 0;

protected:
    ~IMoffiBonusModel() = default;
};

}  // namespace plexo::rewards
