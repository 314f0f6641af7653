/*
 * Makes a failure record out of the exception being handled, writes failures as text, tells apart
 * the two ways in which attached data can be missing, and picks the popup for a disconnection.
 */
#include "server/rest/response_error.h"

#include "engine/core/loop.h"
#include "foundation/exceptions.h"

namespace plexo::server {

// Call it from inside a catch block, as RestLink::TryMap does.
ResponseErrorDto ResponseErrorDto::FromCurrentException(std::string url) {
    const std::string text = CurrentExceptionText();
    return {.message = text, .url = std::move(url), .exception = text};
}

std::string ResponseErrorDto::ToString() const {
    // Additional data appears by type name, never by content, and "Headers" is always blank.
    return fmt::format(
        "AdditionalData: {}, ServerErrorCode: {}, NetErrorCode: {}, Message: {}, Url: {}, Headers: , Exception: {}",
        additionalData.has_value() ? TypeName(additionalData.type()) : "", serverErrorCode, netErrorCode, message, url,
        exception);
}

std::string ResponseErrorVo::ToString() const {
    return fmt::format("Server error code: {}\nNet error code: {}\nMessage: {}\nUrl: {}", serverErrorCode, netErrorCode,
                       message, url);
}

void ResponseErrorVo::ThrowWrongData(const TypeInfo& wanted) const {
    // GetAdditionalData gets the same null cast for an empty value and for another type, so the
    // two are told apart here.
    if (!additionalData.has_value()) throw DynamicGameObjectExeption("The requested poco is null");
    throw DynamicGameObjectExeption(
        fmt::format("The requested type ({}) is incorrect, the saved additionalData type is ({}) ", wanted.Name(),
                    TypeName(additionalData.type())));
}

ResponseDisconnectionErrorVo ToDisconnectionError(const ResponseErrorDto& error) {
    // A 403, a 500 or the -1 of no status keeps InternalServerError.
    RestErrorsPopup popup = RestErrorsPopup::InternalServerError;
    if (error.netErrorCode == 400) popup = RestErrorsPopup::BadRequest;
    if (error.netErrorCode == 401) popup = RestErrorsPopup::Unauthorized;
    return {error.netErrorCode, error.message, error.url, popup, error.exception};
}

}  // namespace plexo::server
