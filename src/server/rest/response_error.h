#pragma once

#include <any>

#include "plexo.h"

namespace plexo::server {

/// Why a request ended before its answer came.
enum class AbortReason {
    /// The screen that sent it stays: a second call found the first under way, or its sender let it go. Its flow must
    /// still end in a screen that can be used.
    Stopped,
    /// The screen or the account is being left: a change of scene, a restart, a login (which also refuses whatever is
    /// sent while it is under way) or maintenance. Its flow ends quietly, with no error shown or reported, and
    /// whatever leaves has taken the input over.
    Leaving,
};

/// The server code of a request that got no answer.
inline constexpr char kNoConnectionErrorCode[] = "There is no Internet connection available";

/// A failure as a service raises it.
struct ResponseErrorDto {
    /// Such as "AUT-0001", as received without the white space about it; empty when the failure is the client's own.
    std::string serverErrorCode;
    /// The HTTP status, or -1 when there is none.
    Int netErrorCode = -1;
    /// The answer's text for a server error, otherwise a description.
    std::string message;
    std::string url;
    /// The text of the exception behind it, if any.
    std::string exception;
    /// For a server error, the answer as Json.
    std::any additionalData;
    /// A copy went unheard (it failed, its answer could not be read, or it was still pending when the request decided),
    /// and the server refused another as the repeat of a copy that it ran, without telling what that answered: the
    /// request went through.
    bool ranUntold = false;
    /// The server may have run the request all the same, as after ranUntold: a copy of it went unheard, or a repeat of
    /// the run that it names was refused, or its answer could not be mapped. False where every copy was heard refused
    /// otherwise.
    bool mayHaveRun = false;

    /// For the exception being handled.
    static ResponseErrorDto FromCurrentException(std::string url = {});
    std::string ToString() const;
};

/// A failure as a controller receives it.
struct ResponseErrorVo {
    std::string serverErrorCode;
    Int netErrorCode = -1;
    std::string message;
    std::string url;
    /// Empty unless the interactor attaches something.
    std::any additionalData;
    /// As in ResponseErrorDto.
    bool ranUntold = false;
    /// As in ResponseErrorDto: where it is false, the server has not run what the player asked.
    bool mayHaveRun = false;

    /// Throws DynamicGameObjectExeption when nothing, or something else, is attached.
    template <class T>
    const T& GetAdditionalData() const {
        const T* const data = std::any_cast<T>(&additionalData);
        if (!data) ThrowWrongData(kTypeOf<T>);
        return *data;
    }
    std::string ToString() const;

private:
    [[noreturn]] void ThrowWrongData(const TypeInfo& wanted) const;
};

enum class RestErrorsPopup { InternalServerError, Unauthorized, BadRequest };

/// A failure as the disconnection popups receive it.
struct ResponseDisconnectionErrorVo {
    Int netErrorCode = -1;
    std::string message;
    std::string url;
    RestErrorsPopup restErrorsPopup = RestErrorsPopup::InternalServerError;
    std::string restException;
};

ResponseDisconnectionErrorVo ToDisconnectionError(const ResponseErrorDto& error);

}  // namespace plexo::server
