// The requests of a video bingo room. An answer that the round could not play out ends in OnError.
#pragma once

#include "games/videobingo/round/domain/room_rules.h"
#include "server/rest/rest_interactor.h"

namespace plexo::games::videobingo {

template <class Request, class Response>
class BingoInteractor : public RestInteractor<Request, Response> {
protected:
    /// Binds the rules to a `map(dto, rules)`.
    template <class Map>
    auto Checked(Map map) const {
        return [this, map](const auto& dto) { return map(dto, *_rules); };
    }

private:
    Inject<IRoomRules> _rules;
};

struct RoomLoginRequestVo : RestRequestVo {
    std::string roomName;
};

/// The prizes of its game are not checked: the definitions come with them.
class DoRoomLoginInteractor final : public BingoInteractor<RoomLoginRequestVo, RoomLoginResponseVo> {
public:
    void Interact(const RoomLoginRequestVo& request) override;
};

class DoChangeCardsInteractor final : public BingoInteractor<RestRequestVo, CardResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Asks for the cards that hold 1 to 60 in order.
class DoDemoModeCardsInteractor final : public BingoInteractor<RestRequestVo, CardResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct PlayRequestVo : GameRestRequestVo {
    std::vector<bool> activeCards;
    /// Per card.
    Long currentBet = 0;
    Double currentDenomination = 0;
};

class DoPlayInteractor final : public BingoInteractor<PlayRequestVo, PlayResponseVo> {
public:
    void Interact(const PlayRequestVo& request) override;
};

struct DemoModePlayRequestVo : PlayRequestVo {
    /// The balls that the draw must bring.
    std::vector<Int> extraction;
};

class DoDemoModePlayInteractor final : public BingoInteractor<DemoModePlayRequestVo, PlayResponseVo> {
public:
    void Interact(const DemoModePlayRequestVo& request) override;
};

struct ExtraBallRequestVo : GameRestRequestVo {
    Int extraBallPosition = 0;
};

class GetExtraBallInteractor final : public BingoInteractor<ExtraBallRequestVo, ExtraBallResponseVo> {
public:
    void Interact(const ExtraBallRequestVo& request) override;
};

struct KwikBallRequestVo : GameRestRequestVo {
    Int wildBallNumber = 0;
};

class DoWildBallInteractor final : public BingoInteractor<KwikBallRequestVo, WildBallResponseVo> {
public:
    void Interact(const KwikBallRequestVo& request) override;
};

class DoEndOfBetInteractor final : public RestInteractor<RestRequestVo, EndOfBetResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// A GET of either jackpot endpoint, whose second parameter is always empty.
RestRequestVo JackpotRequest(std::string url, std::string roomOrJackpot);

class GetJackpotsInRoomInteractor final : public RestInteractor<RestRequestVo, JackpotsInRoomResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

class GetJackpotValueInteractor final : public RestInteractor<RestRequestVo, JackpotValueResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct GameInitializationVo {
    RoomLoginRequestVo login;
    std::string cardUrl;
    std::string jackpotsInRoomUrl;
    std::string jackpotValueUrl;
};

/// Logs in, has cards dealt if no game is under way, and fetches the room's jackpots one after the other.
class DoGameInitializationFacadeInteractor final : public Interactor<GameInitializationVo, RoomLoginResponseVo> {
public:
    void Interact(const GameInitializationVo& request) override;

private:
    using Self = DoGameInitializationFacadeInteractor;

    template <class Step, class Request, class Ended>
    void Run(Step& step, const Request& request, Ended onEnded) {
        step.Call(this, request, onEnded, &Self::RaiseError, &Self::AbortedHandler);
    }

    void OnLoggedIn(const RoomLoginResponseVo& answer);
    void OnCards(const CardResponseVo& answer);
    void FetchJackpotIds();
    void FetchNextJackpot();

    DoRoomLoginInteractor _login;
    DoChangeCardsInteractor _cards;
    GetJackpotsInRoomInteractor _jackpotsInRoom;
    GetJackpotValueInteractor _jackpotValue;
    GameInitializationVo _request;
    RoomLoginResponseVo _answer;
    std::vector<std::string> _jackpotIds;
};

}  // namespace plexo::games::videobingo
