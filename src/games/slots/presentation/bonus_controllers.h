#pragma once

#include "games/slots/domain/slots_interactors.h"
#include "games/slots/presentation/slots_controller.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/end_points.h"

namespace plexo::games::slots {

/// Plays one free spin or respin. It changes no balance: the bonus is paid at its end.
class SlotsSpinBonusController : public SlotsController {
public:
    virtual void Execute();

private:
    void OnSpun(const SlotsBonusResponseVo& answer);
    void OnFailed(const ResponseErrorVo& error);

    DoSlotsBonusRequestInteractor _request;
    Inject<IEndPointsModel> _endPoints;
    Inject<IRestServiceManager> _requests;
    Inject<SlotsRespinModel> _respin;
    Inject<SlotsRejoinAction> _rejoin;
};

}  // namespace plexo::games::slots
