#pragma once

#include "server/rest/interactor.h"
#include "server/rest/mapping.h"
#include "server/rest/rest_request.h"

namespace plexo::server {

/// Joins an interactor to a REST service of its own: the compiled half of RestInteractor.
class RestLink final {
public:
    using WriteBody = std::function<Json()>;
    using ReadAnswer = std::function<void(const RestAnswer&)>;

    explicit RestLink(InteractorBase& interactor);
    ~RestLink();

    void Send(const RestRequestVo& request, RestFlags flags, const WriteBody& write, ReadAnswer read);
    void Abort();
    bool IsBusy() const;
    /// Runs a mapping. If it throws, reports it, raises the interactor's OnError and returns false. `ofAnAnswer` says
    /// that the server answered, so that it may have run the request whose answer cannot be mapped.
    bool TryMap(FunctionRef<void()> map, bool ofAnAnswer = false);

    static Json WithEnvelope(Json body);

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// The base of an endpoint; see docs/requests.md. The DTOs stay in the endpoint's source file, where Interact is one
/// call of Send or SendWithBody. Whatever cannot be mapped, on the way out or back, raises OnError.
template <class Request, class Response>
class RestInteractor : public Interactor<Request, Response> {
public:
    void Abort() override { _link.Abort(); }
    bool IsBusy() const override { return _link.IsBusy(); }

protected:
    /// `toVo` takes the ResponseDto and gives the Response.
    template <class ResponseDto, class ToVo>
    void Send(const RestRequestVo& request, ToVo toVo, RestFlags flags = {}) {
        _link.Send(request, flags, {}, Reader<ResponseDto>(toVo));
    }

    /// `toDto` takes the request and gives the DTO of the body.
    template <class ResponseDto, class RequestVo, class ToDto, class ToVo>
    void SendWithBody(const RequestVo& request, ToDto toDto, ToVo toVo, RestFlags flags = {}) {
        if constexpr (std::is_same_v<NothingRequestDto, std::invoke_result_t<ToDto, const RequestVo&>>) {
            return _link.Send(request, flags, {}, Reader<ResponseDto>(toVo));
        }
        const auto write = [&] {
            const auto dto = toDto(request);
            if constexpr (std::is_base_of_v<RestRequestDto, decltype(dto)>) return RestLink::WithEnvelope(ToJson(dto));
            return ToJson(dto);
        };
        _link.Send(request, flags, write, Reader<ResponseDto>(toVo));
    }

private:
    template <class ResponseDto, class ToVo>
    RestLink::ReadAnswer Reader(ToVo toVo) {
        return [this, toVo](const RestAnswer& answer) {
            std::optional<Response> response;
            const auto map = [&] {
                ResponseDto dto{};
                if constexpr (std::is_base_of_v<RestResponseDto, ResponseDto>)
                    static_cast<RestResponseDto&>(dto) = answer;
                ReadJson(answer.json, dto);
                response.emplace(toVo(dto));
            };
            if (_link.TryMap(map, true)) this->EndedHandler(*response);
        };
    }

    RestLink _link{*this};
};

// The maps of an endpoint that has nothing to say, or nothing to hear.
inline NothingRequestDto ToNothingDto(const RestRequestVo&) {
    return {};
}
inline NothingResponseVo ToNothingVo(const RestResponseDto&) {
    return {};
}

}  // namespace plexo::server
