/*
 * Turns the answer to the lobby request into the value object that the caller's handlers work
 * with. The DTO mirrors the JSON's three sections, all optional, and the mapping in Interact
 * decides what their absence means: a missing balance fails the request, while the other two
 * sections are simply left empty.
 */
#include "lobby/worlds/load_lobby_interactor.h"

#include "server/rest/mapping.h"

namespace plexo::lobby {
namespace {

struct LobbyRestResponseDto {
    std::optional<BalanceResponseDto> balance;
    std::optional<rewards::PowerUpResponseDto> powerUp;
    std::optional<UserInfoResponseDto> userInfo;

    void Describe(JsonFields& fields) {
        fields("balance", balance);
        fields("powerUp", powerUp);
        fields("userInfo", userInfo);
    }
};

}  // namespace

void LoadLobbyInteractor::Interact(const RestRequestVo& request) {
    Send<LobbyRestResponseDto>(request,
                               [this](const LobbyRestResponseDto& dto) {
                                   // One without a balance is an error; one whose balance lacks a counter tells the
                                   // others.
                                   LobbyRestResponseVo lobby{MapBalance(Required(dto.balance))};
                                   // A power-up that names no type counts as none, so
                                   // powerUpResponse stays empty and the first scene leaves the
                                   // active one as it is.
                                   if (dto.powerUp && dto.powerUp->type)
                                       lobby.powerUpResponse = MapPowerUp(*dto.powerUp, _clock->RealTime());
                                   // Without gamificationInfo the section is dropped whole; the
                                   // first scene then falls back on the level in the player's
                                   // profile.
                                   if (dto.userInfo && dto.userInfo->gamificationInfo)
                                       lobby.userInfoResponse = MapUserInfo(*dto.userInfo);
                                   return lobby;
                               },
                               {.readsOnly = true});
}

}  // namespace plexo::lobby
