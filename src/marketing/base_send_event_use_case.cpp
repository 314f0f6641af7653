/*
 * Completes each event with the parameters that all events share and passes it to the attribution
 * sender, the data sender or both. The parameters are gathered at the moment of the call, so an
 * event that the data sender holds back keeps the time, sequence number and balances it was sent
 * with.
 */
#include "marketing/base_send_event_use_case.h"

#include "foundation/global_constants.h"

namespace plexo::marketing {

void BaseSendEventUseCase::Send(EventsTokens token, const EventParameters& own,
                                std::optional<AttributionEvent::Revenue> revenue) {
    _marketingEventSender.Send(token, WithCommonParameters(_session->GetMarketingEventSequence(), own),
                               std::move(revenue));
}

void BaseSendEventUseCase::Send(EventsNames name, const EventParameters& own) {
    _dataEventSender->Send(name, WithCommonParameters(_session->GetDataEventSequence(), own));
}

// Each half draws from its own service's sequence. If the first send throws, the second does not
// run.
void BaseSendEventUseCase::SendBoth(EventsTokens token, EventsNames name, const EventParameters& own) {
    Send(token, own);
    Send(name, own);
}

// Cut down to whole milliseconds, then shifted by the local offset for that very moment. The
// result is a wall-clock reading for display, not to be compared with the clock's Now.
DateTime BaseSendEventUseCase::LocalTime() const {
    const DateTime now = std::chrono::floor<std::chrono::milliseconds>(_clock->Now());
    return now + LocalOffset(now);
}

EventParameters BaseSendEventUseCase::WithCommonParameters(Int sequenceNumber, const EventParameters& own) const {
    using enum EventParametersNames;
    const std::string& deviceId = _device->GetDeviceInfo().deviceId;
    EventParameters all{{AppVersion, GlobalConstants::kApplicationVersion},
                        {DeviceId, deviceId == DeviceInfo::kNotInitialized ? "" : deviceId},
                        {SessionId, _session->sessionId},
                        {EventSequenceNumber, sequenceNumber},
                        {EventTime, FormatDateTime(LocalTime(), _configuration->eventDateFormat)}};
    const auto addIf = [&all](bool present, const EventParameters& some) {
        if (present) all.insert(all.end(), some.begin(), some.end());
    };
    // Tests the session before building the list: arguments are evaluated before addIf looks at
    // its flag, so passing the test to addIf would still read through an empty session.
    const auto addSession = [&](const auto& session, Parameter id, Parameter scene) {
        if (session) addIf(true, {{id, session->id}, {scene, EnumName(session->scene)}});
    };

    const Long credits = _user->Credits();
    const Long tickets = _user->Tickets();
    const bool ticketsKnown = tickets != IUserModel::kValueNotInitialized;
    addSession(_session->world, WorldSid, World);
    addIf(IsUserIdKnown(), {{UserId, _userDetail->UserId()}});
    addIf(CreditsInitialized() || ticketsKnown, {{Credits, credits},
                                                 {Tickets, tickets},
                                                 {Vips, _user->Vips()},
                                                 {Experience, _user->Xps()},
                                                 {Level, _user->Level()}});
    addSession(_session->game, GameSid, Game);
    all.emplace_back(FirstSession, Flag(!_session->firstSessionMade));
    // These flags are left out when they do not apply, unlike FirstSession, which is sent as 1 or
    // 0. The limits come from the configuration, not from the names. With a low limit of 100, 99
    // tickets add TicketsLt100 and 100 do not, whereas a balance equal to the "no" limit does
    // count.
    addIf(ticketsKnown && tickets < _configuration->lowTicketsLimit, {{TicketsLt100, 1}});
    addIf(ticketsKnown && tickets <= _configuration->noTicketsLimit, {{TicketsLeq0, 1}});
    addIf(CreditsInitialized() && credits < _configuration->lowCreditsLimit, {{CreditsLt100000, 1}});
    addIf(CreditsInitialized() && credits <= _configuration->noCreditsLimit, {{CreditsLeq500, 1}});
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

}  // namespace plexo::marketing
