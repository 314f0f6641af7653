/*
 * Carries out the login steps that rooms share by passing what the login brought on to the
 * injected models, and keeps nothing itself.
 */
#include "games/common/room_entry.h"

namespace plexo::games {

const std::string& RoomEntry::RoomName(SceneName scene) const {
    const std::string& room = _sceneProperties->GetScenePropertiesByName(scene).roomName;
    if (room.empty()) Log::Warning("The room of {} is not set in the scene properties", EnumName(scene));
    return room;
}

RestRequestVo RoomEntry::EventInfoRequest() const {
    // The event's name comes from the popup's model, because the event info model is filled only
    // by ShowEvent, from the answer to this request.
    return {HttpRequestMethod::Get, _endPoints->Common().events.eventsInfo, {_eventPopup->Name()}};
}

void RoomEntry::ShowEvent(const events::EventInfoResponseVo& info, SceneName world) const {
    _eventInfo->Initialize(info);
    // The prizes are read back from the event info model, so Initialize must come first.
    _bets->UpdateBetItemsWithSizes(_eventInfo->PrizesInfo());
    _eventInfo->InstantiateAndOpenEventMarker();
    // The marker shows the tier of the bet in play: a restored game keeps its own, whatever the player entered with.
    _eventInfo->BetUpdated(_bets->Stake(), true);
    _eventInfo->SetEventWorld(world);
}

void RoomEntry::OpenEventEndedPopupIfDue() const {
    if (!_eventPopup->EventEndedWhilePopupOpened()) return;
    _openEventEnded->Fire();
    // Without this the next call would open the popup again.
    _eventPopup->SetEventEndedWhilePopupOpened(false);
}

void RoomEntry::RefreshSharedViews() const {
    _settings->RefreshDefaultSettings();
    _user->NotifyBalanceUpdate();
    _user->RefreshExperienceValues();
    _powerUps->RefreshPowerUp();
    _userDetail->RefreshAvatarValuesOnGameBar();
}

}  // namespace plexo::games
