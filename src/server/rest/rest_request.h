// A request and its answer as the REST service sees them, and the bases of the DTOs.
#pragma once

#include <span>

#include "platform/json/json_mapping.h"
#include "server/rest/rest_request_vo.h"

namespace plexo::server {

/// How a request is treated. The defaults are those of most endpoints.
struct RestFlags {
    /// A login may abort it. Only a restart or maintenance ends one that is not.
    bool isAbortable = true;
    /// Its retries are shown to the player, and it gives up after the time-out. Without this it never does.
    bool showsDisconectionPopups = true;
    bool showsLoadingCircle = false;
    /// A silent server gets another copy at each interval. A copy that fails is always sent again.
    bool retries = true;
    /// The error codes with which the server refuses a copy because it has already run an earlier one. Like any
    /// refusal, such an answer waits while another copy may still bring the real one. It is the run's only where a copy
    /// went unheard; where it carries the member "answer" (what the server answered when it ran the request), that is
    /// then read as the answer.
    std::span<const std::string_view> alreadyDone;
    /// The request carries what tells its run apart (a purchase's token, a gift's id), so that the server knows a
    /// repeat even of one sent before a restart: its refusal may be that of a run of before, whose answer is read if it
    /// tells. Otherwise a repeat's refusal heard on every copy is a refusal of the player's own, which the player must
    /// see.
    bool namesItsRun = false;
    /// Where the road cannot tell a repeat's refusal from the run's (it fires `RanUntoldSignal`), the flow settles it
    /// itself, asking whether the run went through, or the balance once the gift is collected: the road asks nothing.
    bool settlesItsRun = false;
    /// The server changes nothing for it: it only reads, as a user detail does. The server may have run it before or
    /// after a copy that was out at the same time, so the balance that it tells never outdates what that copy told.
    bool readsOnly = false;
};

struct RestRequest {
    HttpRequestMethod method = HttpRequestMethod::Get;
    std::string url;
    WwwHeaders headers;
    /// Only a POST carries it.
    std::string body;
    RestFlags flags;
    /// As in RestRequestVo.
    std::string secretPathStep;

    bool IsRefreshingToken() const;
    HttpRequest ToHttpRequest() const;
};

/// A body whose DTO derives from this ends in "Headers": null and "Body": null, as the server has always had it.
struct RestRequestDto {
    void Describe(JsonFields&) {}
};

/// The record of a request that carries nothing: a POST of it goes with an empty body.
struct NothingRequestDto {
    void Describe(JsonFields&) {}
};

/// The base of an answer's DTO. The road fills these two; Describe lists only the JSON members.
struct RestResponseDto {
    /// By lower-case name. The values of a repeated header are joined.
    std::map<std::string, std::string, std::less<>> headers;
    /// The answer's text, trimmed; "{}" when it was empty.
    std::string body;

    void Describe(JsonFields&) {}

    /// Throws MapperException when the answer lacks it.
    const std::string& Header(std::string_view name) const;
    /// The two session headers, both required.
    GameResponseVo GameHeaders() const;
};
using NothingRestResponseDto = RestResponseDto;

/// A good answer, not yet read into its DTO.
struct RestAnswer : RestResponseDto {
    /// Null when the text is no JSON object, which leaves a DTO at its defaults.
    Json json;
};

}  // namespace plexo::server
