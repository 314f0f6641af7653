/*
 * Sends the requests for an event's description, for entering it and for leaving it, each with the
 * function that maps its answer. Only entering has a body, built by ToDto from the name and the
 * bet.
 */
#include "events/domain/event_interactors.h"

#include "events/data/event_dtos.h"

namespace plexo::events {
namespace {

/// Both are sent as the scene changes, which must not stop them.
constexpr RestFlags kNotAbortable{.isAbortable = false};

struct EventLoginRestRequestDto : RestRequestDto {
    std::string name;
    Long bet = 0;

    void Describe(JsonFields& fields) {
        fields("name", name);
        fields("bet", bet);
    }
};

EventLoginRestRequestDto ToDto(const EventLoginRestRequestVo& request) {
    return {.name = request.name, .bet = request.bet};
}

}  // namespace

void DoEventInfoInteractor::Interact(const RestRequestVo& request) {
    // The clock is read while the answer is mapped, not at sending, because the draw delays count
    // from the answer.
    Send<EventInfoResponseDto>(request, [this](const auto& dto) { return MapEventInfo(dto, _clock->Time()); });
}

void EventLoginInteractor::Interact(const EventLoginRestRequestVo& request) {
    SendWithBody<NothingRestResponseDto>(request, ToDto, ToNothingVo, kNotAbortable);
}

void DoEventLogoutInteractor::Interact(const RestRequestVo& request) {
    Send<NothingRestResponseDto>(request, ToNothingVo, kNotAbortable);
}

}  // namespace plexo::events
