/*
 * Hands each profile request to the REST base together with functions that map between the
 * caller's value objects and the JSON DTOs declared here. The DTOs stay inside this file. A
 * refused nick takes a second path: the base parses the error first, and the nick suggestions are
 * then attached to its result.
 */
#include "userzone/domain/profile_interactors.h"

#include "foundation/error_codes.h"

namespace plexo::userzone {
namespace {

struct UserZoneResponseDto {
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) { fields("balance", balance); }
};

UnlockItemUserZoneResponseVo MapUnlock(const UserZoneResponseDto& dto) {
    // One without a balance is an error.
    return {MapBalance(Required(dto.balance))};
}

struct UserZoneNickChangeRequestDto {
    std::string newNick;

    void Describe(JsonFields& fields) { fields("newNick", newNick); }
};

UserZoneNickChangeRequestDto MapNickChange(const UserZoneNickChangeRequestVo& request) {
    return {request.newNick};
}

struct UserZoneNickChangeResponseDto {
    std::vector<std::string> suggestions;

    void Describe(JsonFields& fields) { fields("suggestions", suggestions); }
};

/// The nick is taken all the same when they cannot be read.
UserZoneNickChangeErrorResponseVo MapSuggestions(const Json* answer) {
    UserZoneNickChangeResponseDto dto;
    try {
        // A null answer skips the read and leaves the list empty.
        if (answer) ReadJson(*answer, dto);
    } catch (const JsonError& error) {
        Log::Warning("Unreadable nick suggestions: {}", error.what());
        // Returns a fresh value, because a read that threw may have left `dto` half filled.
        return {};
    }
    std::erase(dto.suggestions, "");
    return {std::move(dto.suggestions)};
}

}  // namespace

void UnlockItemInteractor::Interact(const RestRequestVo& request) {
    Send<UserZoneResponseDto>(request, MapUnlock);
}

void SetAvatarDefaultsInteractor::Interact(const RestRequestVo& request) {
    Send<NothingRestResponseDto>(request, ToNothingVo);
}

void UserZoneNickChangeInteractor::Interact(const UserZoneNickChangeRequestVo& request) {
    SendWithBody<NothingRestResponseDto>(request, MapNickChange, ToNothingVo);
}

ResponseErrorVo UserZoneNickChangeInteractor::ParseResponseError(const ResponseErrorDto& error) {
    ResponseErrorVo parsed = RestInteractor::ParseResponseError(error);
    if (error.serverErrorCode == ErrorCodes::UserZone::kNickAlreadyRegistered) {
        // Given a pointer, any_cast yields null instead of throwing when the data holds no Json,
        // and MapSuggestions accepts null.
        parsed.additionalData = MapSuggestions(std::any_cast<Json>(&error.additionalData));
    }
    return parsed;
}

}  // namespace plexo::userzone
