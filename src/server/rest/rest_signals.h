// How the road tells the whole application about the connection, whoever sent the request.
#pragma once

#include "server/rest/response_error.h"

namespace plexo::server {

struct SentRestRetrySignal : Signal<ResponseErrorDto> {};
struct RestRequestTimeoutSignal : Signal<ResponseErrorDto> {};
struct InternalErrorServiceSignal : Signal<ResponseErrorDto> {};
struct TokenExpiredEventServiceAttemptSignal : Signal<ResponseErrorDto> {};
/// An answer came, good or bad: the connection works.
struct SuccessRestSignal : Signal<> {};
struct ShowLoadingCircleSignal : Signal<Bool> {};
/// A request that has waited long already waits on, for a copy out after a refusal: its circle shows now, with its
/// animation. `ShowLoadingCircleSignal(false)` hides it.
struct ShowWaitAtOnceSignal : Signal<> {};
/// A request without a circle of its own, which showed the circle's animation as it waited after a refusal, has ended:
/// the animation goes. It raised no layer, so it lowers none: input stays as the flows hold it.
struct WaitOverSignal : Signal<> {};
/// The server refused the last copy of a request because it had run an earlier one, and did not tell what it answered
/// then: what it granted is to be asked for.
struct RanUntoldSignal : Signal<> {};

}  // namespace plexo::server
