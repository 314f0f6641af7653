// One full-screen layer that swallows input. It keeps no count: the last request wins.
#pragma once

#include "app/ui_blocker/ui_blocker_model.h"

namespace plexo::app {

class IBlockingUiHelper {
public:
    static constexpr bool kLoaderVisible = true;
    static constexpr bool kLoaderNotVisible = false;

    /// The charging animation appears only if the block lasts.
    virtual void DisableUi(bool chargingAnimation) = 0;
    virtual void EnableUi() = 0;

protected:
    ~IBlockingUiHelper() = default;
};

struct EnableUiBlockerNotification : Signal<> {};
struct DisableUiBlockerNotification : Signal<> {};
struct SetUIChargingImageActiveNotificaction : Signal<Bool> {};
/// The block has lasted already: the charging animation shows now, without its wait.
struct ShowUIChargingImageAtOnceNotification : Signal<> {};

}  // namespace plexo::app
