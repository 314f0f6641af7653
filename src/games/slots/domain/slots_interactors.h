// The requests of a slot room. An answer that lacks what the room needs ends in OnError.
#pragma once

#include "games/slots/domain/slots_records.h"
#include "games/slots/presentation/slots_configuration.h"
#include "server/rest/rest_interactor.h"

namespace plexo::games::slots {

/// Cell numbers in answers are read against the configured window, not the answer's own.
template <class Request, class Response>
class SlotsInteractor : public RestInteractor<Request, Response> {
protected:
    /// Binds the configuration to a `map(dto, configuration)`.
    template <class Map>
    auto Configured(Map map) const {
        return [this, map](const auto& dto) { return map(dto, *_configuration); };
    }

private:
    Inject<SlotsGeneralGameConfiguration> _configuration;
};

struct SlotsRoomRequestVo : RestRequestVo {
    std::string token;
    std::string roomName;
};

class DoSlotsRoomLoginInteractor final : public SlotsInteractor<SlotsRoomRequestVo, RoomLoginResponseVo> {
public:
    void Interact(const SlotsRoomRequestVo& request) override;
};

struct SlotsSpinRequestVo : GameRestRequestVo {
    /// Per line.
    Long bet = 0;
    Int lineGroup = 0;
};

class DoSlotsSpinInteractor final : public SlotsInteractor<SlotsSpinRequestVo, SlotsSpinResponseVo> {
public:
    void Interact(const SlotsSpinRequestVo& request) override;
};

struct SlotsDemoSpinRequestVo : SlotsSpinRequestVo {
    /// The first five are sent.
    std::vector<Int> resultPositions;
};

class SlotsDemoSpinInteractor final : public SlotsInteractor<SlotsDemoSpinRequestVo, SlotsSpinResponseVo> {
public:
    void Interact(const SlotsDemoSpinRequestVo& request) override;
};

class DoSlotsBonusRequestInteractor final : public SlotsInteractor<RestRequestVo, SlotsBonusResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct StartBonusRequestVo {
    GameResponseVo session;
    std::string bonusId;
    std::string reelsUrl;
    std::string prizeTableUrl;
    std::string reelsWindowUrl;
};

/// Fetches a bonus's reels, prize table and window in turn, each with the session values of the answer before.
class SlotsStartBonusInteractor final : public Interactor<StartBonusRequestVo, StartBonusResponseVo> {
public:
    void Interact(const StartBonusRequestVo& request) override;
    bool IsBusy() const override { return _step.IsBusy(); }

private:
    enum class Piece { Reels, PrizeTable, ReelsWindow };

    struct StepRequest : GameRestRequestVo {
        Piece piece = Piece::Reels;
        std::string bonusId;
        /// What the steps before have brought.
        SlotMachinePoco machine;
    };

    class Step final : public SlotsInteractor<StepRequest, StartBonusResponseVo> {
    public:
        void Interact(const StepRequest& request) override;
    };

    void Fetch(Piece piece, const StartBonusResponseVo& soFar);

    Step _step;
    StartBonusRequestVo _request;
};

}  // namespace plexo::games::slots
