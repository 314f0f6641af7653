/*
 * Turns two REST answers, the player's detail and the catalogue view, into the value objects that
 * callers use, and chains the two for those who want both. Each answer is read into a DTO whose
 * Describe ties JSON keys to fields, and a mapping function then makes the response from it. The
 * facade asks for the view from the detail's success callback, so the two requests run one after
 * the other, and an error or abort of either goes to the facade's own handlers.
 */
#include "userzone/user_zone_interactors.h"

#include "platform/json/json_mapping.h"

namespace plexo::userzone {
namespace {

struct UserDetailDataResponseDto {
    UserZoneInfoPoco info;
    std::optional<BalanceResponseDto> balance;

    // Some keys differ from their fields: nextNickChangeAllowed fills a time, not a flag.
    // currentXps has no key here, because it comes with the balance.
    void Describe(JsonFields& fields) {
        fields("id", info.id);
        fields("nick", info.nick);
        fields("nextNickChangeAllowed", info.nextNickChangeTimeAllowed);
        fields("level", info.level);
        fields("nextLevelXps", info.xpsToNextLevel);
        fields("balance", balance);
        fields("currentAvatar", info.avatarIndexNameId);
        fields("currentSkin", info.currentSkin);
        fields("currentFrame", info.currentFrame);
        fields("changeNickPeriod", info.changeNickPeriod);
    }
};

UserDetailDataResponseVo MapUserDetail(const UserDetailDataResponseDto& dto) {
    // One without a balance is no user detail; one whose balance lacks a counter tells the others, and the profile.
    UserDetailDataResponseVo detail{MapBalance(Required(dto.balance)), dto.info};
    // The profile's copy of the counter is filled from the mapped balance, and stays empty where
    // the balance did not tell it.
    detail.userZoneInfoPoco.currentXps = detail.balance.xps;
    return detail;
}

/// The answer also repeats the balance and the worn look, which are only ever taken from the user detail.
struct UserZoneViewDataResponseDto {
    // Optional, so that a list left out of the answer differs from an empty one: Required accepts
    // the empty list.
    std::optional<std::vector<AvatarPoco>> avatars;
    std::optional<std::vector<FrameDomainLayerPoco>> frames;

    void Describe(JsonFields& fields) {
        fields("avatars", avatars);
        fields("frames", frames);
    }
};

UserZoneCompleteDataResponseVo MapUserView(const UserZoneViewDataResponseDto& dto) {
    return {Required(dto.avatars), Required(dto.frames)};
}

}  // namespace

void UserZoneSkinsPoco::Describe(JsonFields& fields) {
    fields("skin", skin);
    fields("unlocked", unlocked);
    fields("name", name);
    fields("price", price);
    fields("notSeenElement", notSeenElement);
}

void AvatarPoco::Describe(JsonFields& fields) {
    fields("avatar", avatarId);
    fields("unlocked", unlocked);
    fields("name", name);
    fields("info", info);
    fields("price", price);
    fields("notSeenElement", notSeenElement);
    fields("skins", skins);
}

void FrameDomainLayerPoco::Describe(JsonFields& fields) {
    fields("frame", frame);
    fields("unlocked", unlocked);
    fields("price", price);
    fields("notSeenElement", notSeenElement);
}

void GetUserDetailDataInteractor::Interact(const RestRequestVo& request) {
    Send<UserDetailDataResponseDto>(request, MapUserDetail, {.readsOnly = true});
}

void GetAvatarsSkinsAndFramesDataForUserZoneInteractor::Interact(const RestRequestVo& request) {
    Send<UserZoneViewDataResponseDto>(request, MapUserView, {.readsOnly = true});
}

void GetUserDataZoneFacadeInteractor::Interact(const UserZoneDataRequestVo& request) {
    // A call made while either request is under way is dropped, and its caller gets no callback
    // for it.
    if (IsBusy()) return;
    // The view request is copied into the callback, since the reference to the whole request need
    // not outlive this call.
    _detail.Call(
        this, request.detail,
        [this, view = request.view](const UserDetailDataResponseVo& detail) { RequestView(view, detail); },
        &GetUserDataZoneFacadeInteractor::RaiseError, &GetUserDataZoneFacadeInteractor::AbortedHandler);
}

void GetUserDataZoneFacadeInteractor::RequestView(const RestRequestVo& request,
                                                  const UserDetailDataResponseVo& detail) {
    // The detail is kept by copy until the catalogue arrives, and then both are handed over as one
    // response.
    _view.Call(
        this, request,
        [this, detail](const UserZoneCompleteDataResponseVo& catalogue) { EndedHandler({detail, catalogue}); },
        &GetUserDataZoneFacadeInteractor::RaiseError, &GetUserDataZoneFacadeInteractor::AbortedHandler);
}

}  // namespace plexo::userzone
