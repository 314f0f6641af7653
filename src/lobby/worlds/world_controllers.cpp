// What fills a world with data once its scene is there.
#include "account/facebook/facebook_signals.h"
#include "app/popups/popup_models.h"
#include "app/startup/steps.h"
#include "app/system_actions.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "events/domain/room_interactors.h"
#include "foundation/error_codes.h"
#include "foundation/error_report.h"
#include "lobby/chooser/game_chooser_model.h"
#include "lobby/lobby_bindings.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/worlds/load_lobby_interactor.h"
#include "lobby/worlds/room_list.h"
#include "lobby/worlds/world_chooser_buttons_model.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/funnels.h"
#include "marketing/marketing_signals.h"
#include "rewards/levelup/level_up_model.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "shop/shop_signals.h"
#include "social/friends_zone_model.h"
#include "userzone/user_detail_model.h"

namespace plexo::lobby {
namespace {

/// A world that cannot get its data stays behind its loader, so the player needs a way out.
class FirstLoadFailure {
public:
    void Show(const ResponseErrorVo& error) const {
        // The general error is held back in two cases: the server reported maintenance, or the
        // system popup already holds the only way on.
        const bool hasOwnWayOut = error.serverErrorCode == ErrorCodes::ServerError::kMaintenanceGeneralError ||
                                  _systemPopup->HoldsTheOnlyWayOn();
        if (!hasOwnWayOut) _showGeneralError->Fire();
    }

private:
    Inject<ISystemPopupModel> _systemPopup;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
};

// First step of the first scene. It asks for the lobby, spreads the answer over the user, level-up
// and power-up models, and ends through EndedHandler or ErrorHandler; one of them has to be
// reached, or the sequence stays where it is.
class InitializeFirstSceneController final : public SequentialController<> {
public:
    void Execute() override {
        _settings->RefreshDefaultSettings();
        _setPrizeForConnect->Fire(std::nullopt);
        // Turns on again what GoToWorldController turned off. This comes before the request, so
        // the buttons do not depend on how it goes.
        _buttons->SetSettings(true);
        _buttons->SetSlots(true);
        _buttons->SetVideoBingo(true);
        // Both ways of failing lead to OnFailed, so either one shows the popup and ends the step.
        _loadLobby.Call(this, {HttpRequestMethod::Get, _endPoints->Casino().lobby},
                        &InitializeFirstSceneController::OnLoaded, &InitializeFirstSceneController::OnFailed,
                        &InitializeFirstSceneController::OnFailed);
    }

private:
    void OnLoaded(const LobbyRestResponseVo& lobby) {
        // A counter that the answer leaves out waits for the balance asked for.
        _user->TakeBalance(lobby.balanceResponse);
        _user->NotifyBalanceUpdate();
        // The counters that did arrive are already taken and announced, so the bar need not wait
        // for the full balance.
        if (!lobby.balanceResponse.IsWhole()) _askBalance->Fire();
        // Gamification info from the answer takes precedence. The profile's level is used only
        // while the user model has none and the profile's is above zero, so a level already known
        // is not overwritten.
        if (lobby.userInfoResponse) {
            SetLevel(lobby.userInfoResponse->gamificationInfoResponse);
        } else if (_user->Level() == IUserModel::kValueNotInitialized && _userDetail->Level() > 0) {
            // The profile, read at start-up, knows it too.
            _user->SetLevel(_userDetail->Level());
            _user->RefreshExperienceValues();
        }
        _powerUps->RefreshPowerUp();
        _userDetail->RefreshAvatarValuesOnGameBar();
        if (lobby.powerUpResponse) _powerUps->SetActivePowerUp(*lobby.powerUpResponse);
        _guestRegistered->Fire();
        _firstWorldEntered->Fire();
        // Comes last, so that the next step starts with the models filled in.
        EndedHandler(lobby);
    }

    // What the answer leaves out stays as the game knows it.
    void SetLevel(const GamificationInfoResponseVo& info) {
        // Each missing limit is replaced by the user's present one before anything is stored. If
        // the answer tells only the video bingo limit and the user's slots limit is 500, both the
        // level-up model and the user get 500 for slots.
        const Long maxBetSlots = info.maxBetSlots.value_or(_user->MaxBetSlots());
        const Long maxBetVideoBingo = info.maxBetVideoBingo.value_or(_user->MaxBetVideoBingo());
        _levelUp->SetData(info.levelUp, maxBetSlots, maxBetVideoBingo);
        // Fired after SetData, so that the level-up data is in place when the popup is queued.
        _enqueueLevelUpPopup->Fire();
        _user->SetMaxBetSlots(maxBetSlots);
        _user->SetMaxBetVideoBingo(maxBetVideoBingo);
        // The present experience is passed back unchanged, as the answer is not asked for it; only
        // the distance to the next level and the level itself can come from there.
        _user->SetExperienceValues(_user->Xps(), info.xpsToNextLevel.value_or(_user->XpsToNextLevel()),
                                   info.currentLevel.value_or(KnownLevel()));
        _user->RefreshExperienceValues();
    }

    /// The bar's, or else the one that the profile read at start-up told.
    Long KnownLevel() const {
        // With no level on the bar and 7 in the profile this gives 7. With 0 in the profile it
        // gives kValueNotInitialized, so that zero is not taken for a level.
        if (_user->Level() != IUserModel::kValueNotInitialized) return _user->Level();
        return _userDetail->Level() > 0 ? _userDetail->Level() : IUserModel::kValueNotInitialized;
    }

    void OnFailed(const ResponseErrorVo& error) {
        // The popup comes first, because ErrorHandler ends the step.
        _failure.Show(error);
        ErrorHandler(error);
    }

    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<IUserSettingsModel> _settings;
    Inject<IWorldChooserButtonsModel> _buttons;
    Inject<rewards::ILevelUpModel> _levelUp;
    Inject<rewards::IPowerUpsModel> _powerUps;
    Inject<userzone::IUserDetailModel> _userDetail;
    Inject<rewards::EnqueueLevelUpPopupOnLobbyAction> _enqueueLevelUpPopup;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<account::SetPrizeForConnectAction> _setPrizeForConnect;
    Inject<marketing::SendGuestRegisterEventAction> _guestRegistered;
    Inject<marketing::SendFirstWorldEnterEventAction> _firstWorldEntered;
    LoadLobbyInteractor _loadLobby;
    FirstLoadFailure _failure;
};

// Shared course of loading a world's room list. RequestRooms marks the list as on its way, and
// each of the three outcomes goes through EndRoomList to one of the virtual handlers, which the
// derived classes extend with what is particular to a first load or a refresh.
class InitializeWorldAbstractController : public SequentialController<GameTypeQueryString> {
protected:
    void RequestRooms(GameTypeQueryString world) {
        // Kept for the handlers, since the answer is passed to them without the world that it was
        // asked for.
        _gameType = world;
        // Must come before the call, so that the mark is set before any outcome can clear it.
        _chooser->RoomListAskedFor();
        _rooms.Call(
            this, world, [this](const RoomsResponseVo& rooms) { EndRoomList([&] { OnRooms(rooms); }); },
            [this](const ResponseErrorVo& error) { EndRoomList([&] { OnRoomsError(error); }); },
            [this](AbortReason reason) { EndRoomList([&] { OnAborted(reason); }); });
    }

    // Brings the game bar up to date and ends the step. Both overrides call this first, so
    // whatever they add, storing the list included, runs after EndedHandler.
    virtual void OnRooms(const RoomsResponseVo& rooms) {
        _settings->RefreshDefaultSettings();
        _user->RefreshExperienceValues();
        _userDetail->RefreshAvatarValuesOnGameBar();
        _user->NotifyBalanceUpdate();
        _powerUps->RefreshPowerUp();
        EndedHandler(rooms);
    }

    virtual void OnRoomsError(const ResponseErrorVo& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kGameChooserError, "Error receiving game list data " + error.ToString()});
        ErrorHandler(error);
    }

    // Ends nothing by itself: a derived class has to decide whether an abort must still finish the
    // step or give the input back.
    virtual void OnAborted(AbortReason) {}

    /// The list is no longer on its way once its handler has stored it, so that whoever waits for its end finds it.
    template <class Handle>
    void EndRoomList(const Handle& handle) {
        // The request is marked as ended even if a handler throws; otherwise the chooser would go
        // on taking the list for one under way. The exception itself is passed on.
        try {
            handle();
        } catch (...) {
            _chooser->RoomListRequestEnded();
            throw;
        }
        _chooser->RoomListRequestEnded();
    }

    Inject<IGameChooserModel> _chooser;
    events::DoGameChooserInfoFacadeInteractor _rooms;
    GameTypeQueryString _gameType = GameTypeQueryString::slot;

private:
    Inject<IUserModel> _user;
    Inject<IUserSettingsModel> _settings;
    Inject<rewards::IPowerUpsModel> _powerUps;
    Inject<userzone::IUserDetailModel> _userDetail;
    Inject<DoAnErrorReportSignal> _report;
};

// Loads a world's rooms for the first time after its scene has come up. It serves as a step of the
// first-scene sequence for slots, and as the handler of InitializeWorldAction for the video bingo
// world.
class InitializeWorldController final : public InitializeWorldAbstractController {
public:
    void Execute(const GameTypeQueryString& world) override { RequestRooms(world); }

private:
    void OnRooms(const RoomsResponseVo& rooms) override {
        InitializeWorldAbstractController::OnRooms(rooms);
        _consumePendingPurchases->Fire();
        _chooser->SetRoomListItems(rooms);
        // The slots world is released by the first-scene sequence; the other has none.
        if (_gameType == GameTypeQueryString::slot)
            return _track->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToSlotWorld});
        _track->Fire({marketing::FreshInstallFunnelEventValue::kFirstAccessToVbWorld});
        // Follows SetRoomListItems, so that the world is declared ready with its games already in
        // the chooser.
        _scenes->SetDataReady();
    }

    void OnRoomsError(const ResponseErrorVo& error) override {
        // Shown before the base class reports the error and ends the step, as the player is still
        // behind the loader.
        _failure.Show(error);
        InitializeWorldAbstractController::OnRoomsError(error);
    }

    void OnAborted(AbortReason reason) override {
        // What leaves (a restart, maintenance) has the input now; a world loaded again asks for its list anew.
        if (reason == AbortReason::Leaving) return;
        // Nothing else ends the world's first step, and its loader holds the input until it ends.
        OnRoomsError(AbortedError());
    }

    Inject<IScenesManager> _scenes;
    Inject<shop::ConsumePendingPurchasesAction> _consumePendingPurchases;
    Inject<marketing::TrackFreshInstallEventAction> _track;
    FirstLoadFailure _failure;
};

// Fetches the rooms again while the player is in a world. Input is blocked on each call and
// released in Finish, after the last request needed. Calls that arrive during a request are folded
// into a single further one, and calls during a scene change wait for the scene.
class RefreshGameChooserDataController final : public InitializeWorldAbstractController {
public:
    void Execute(const GameTypeQueryString& world) override {
        // A change of scene holds the input until it has ended, and the list is asked for once it has.
        if (_scenes->IsChanging()) return RefreshOnceLoaded();
        _disableUi->Fire(false);
        // The answer under way may be older than what this call is about.
        if (_rooms.IsBusy()) {
            // Only the latest call is kept. If vb and then slot are asked for while a request
            // runs, one more request follows, for slot.
            _askedMeanwhile = world;
        } else {
            RequestRooms(world);
        }
    }

private:
    void OnRooms(const RoomsResponseVo& rooms) override {
        InitializeWorldAbstractController::OnRooms(rooms);
        // Stored even if another request is waiting, so the chooser shows this answer until the
        // newer one replaces it.
        _chooser->SetRoomListItems(rooms);
        Finish();
    }

    void OnRoomsError(const ResponseErrorVo& error) override {
        InitializeWorldAbstractController::OnRoomsError(error);
        // A failed refresh finishes like a successful one; without this the input would stay
        // blocked and a waiting request would never start.
        Finish();
    }

    void OnAborted(AbortReason reason) override {
        // Cleared before Finish is called, which would otherwise start the waiting request instead
        // of giving the input back.
        _askedMeanwhile.reset();
        // Nothing else takes over the input when the request was merely stopped, so it is released
        // here. For the other reasons only the end of the refresh is told.
        if (reason == AbortReason::Stopped) return Finish();
        // What leaves (a login, a change of scene) holds the input now, and gives it back when it ends.
        _refreshEnded->Fire();
    }

    void RefreshOnceLoaded() {
        // Removing the former listener first means that several calls during one scene change lead
        // to a single refresh.
        _scenes->OnSceneLoaded.RemoveAll(this);
        _scenes->OnSceneLoaded.Add(this, [this] {
            _scenes->OnSceneLoaded.RemoveAll(this);
            // The scene that was really loaded decides which rooms are fetched, not the world that
            // the call named. In a scene that is no world there is no chooser to refresh, and the
            // call lapses.
            const SceneName scene = _scenes->GetCurrentScene();
            if (scene == SceneName::SlotsWorld || scene == SceneName::VideoBingoWorld) Execute(WorldOf(scene));
        });
    }

    void Finish() {
        // The exchange empties the field before the new request starts, so its own Finish does not
        // repeat it. The input stays blocked in between, as EnableUiAction is not fired on this
        // path.
        if (_askedMeanwhile) return RequestRooms(*std::exchange(_askedMeanwhile, std::nullopt));
        _enableUi->Fire();
        _refreshEnded->Fire();
    }

    Inject<IScenesManager> _scenes;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
    Inject<GameChooserRefreshEndedNotification> _refreshEnded;
    std::optional<GameTypeQueryString> _askedMeanwhile;
};

// Prepares the lobby for leaving, then asks for the scene. The buttons go off before
// LoadSceneAction is fired, so that a second press cannot start another change of scene.
class GoToWorldController final : public Object {
public:
    void Execute(SceneName world) {
        // The model is asked first because toggling a hidden friends zone would open it.
        if (_friendsZone->IsShowed()) _friendsZone->ToggleVisibility();
        _buttons->SetSlots(false);
        _buttons->SetSettings(false);
        _buttons->SetVideoBingo(false);
        _loadScene->Fire(world);
    }

private:
    Inject<social::IFriendsZoneModel> _friendsZone;
    Inject<IWorldChooserButtonsModel> _buttons;
    Inject<LoadSceneAction> _loadScene;
};

}  // namespace

// Registers the models, steps and handlers of the worlds. InitializeWorldController is bound
// twice: as a step with slot as its fixed argument, and as a handler that takes the world from the
// signal.
void BindWorlds(Container& container) {
    container.Bind<EventWindowGamesListModel, IEventWindowGamesListModel>();
    container.Bind<WorldChooserButtonsModel, IWorldChooserButtonsModel>();
    BindStep<InitializeFirstSceneController>(container, FirstSceneStep::InitializeFirstScene);
    BindStep<InitializeWorldController>(container, FirstSceneStep::InitializeWorld, GameTypeQueryString::slot);
    container.BindHandler<InitializeWorldAction, InitializeWorldController>();
    container.BindHandler<RefreshGameChooserDataAction, RefreshGameChooserDataController>();
    container.BindHandler<GoToWorldAction, GoToWorldController>();
}

}  // namespace plexo::lobby
