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

}  // namespace plexo::server
