// The events that follow the player from scene to scene and through each play.
#include "foundation/scenes_properties.h"
#include "marketing/base_send_event_use_case.h"
#include "marketing/live_event_size.h"

namespace plexo::marketing {
namespace {

// Keeps the world and game sessions in step with the scenes, and sends the events for entering and
// leaving them.
class SceneUseCases final : public BaseSendEventUseCase {
    void Initialize() override {
        On<SendGoToSceneEventAction>([this](SceneName scene) { GoTo(scene); });
        On<SendGameEnterEventAction>(
            [this] { SendBoth(EventsTokens::GameEnter, EventsNames::GameEnter, SkyluneSize()); });
        On<SendFirstWorldEnterEventAction>([this] {
            // The exchange sets the flag as it reads it, so a repeated action sends nothing more
            // from this object.
            if (!std::exchange(_firstWorldEnterSent, true)) SendBoth(EventsTokens::WorldEnter, EventsNames::WorldEnter);
        });
        On<SendGuestRegisterEventAction>([this] {
            // Sent at most once, and just in the first run after installation. In later runs the
            // first test returns before the flag is touched.
            if (_session->firstSessionMade || std::exchange(_guestRegisterSent, true)) return;
            Send(EventsTokens::GuestRegister, {{Parameter::Nickname, _userDetail->Nick()}});
            Send(EventsNames::GuestRegister);
        });
    }

    // A world replaces the world session and closes any game; a game replaces only the game
    // session, so its world stays open. Scenes of other types change neither.
    void GoTo(SceneName scene) {
        const SceneType type = _scenes->GetScenePropertiesByName(scene).type;
        if (type == SceneType::SlotsWorld || type == SceneType::VideobingoWorld) {
            // The exit goes out while the session still holds the world being left; NewSession
            // below replaces it.
            if (_session->world) SendBoth(EventsTokens::WorldExit, EventsNames::WorldExit);
            LeaveGame();
            _session->world = _session->NewSession(scene);
            // The new session exists either way; just the event depends on the user's id and the
            // credits being known.
            if (IsUserIdKnown() && CreditsInitialized()) SendBoth(EventsTokens::WorldEnter, EventsNames::WorldEnter);
        } else if (type == SceneType::SlotsGame || type == SceneType::VideobingoGame) {
            LeaveGame();
            _session->game = _session->NewSession(scene);
        }
    }

    void LeaveGame() {
        if (_session->game) SendBoth(EventsTokens::GameExit, EventsNames::GameExit, SkyluneSize());
        // Cleared after the event, so that leaving again without a new game sends no second exit.
        _session->game.reset();
    }

    EventParameters SkyluneSize() const {
        // Both a missing live event and one without a size end in the configured noSize.
        const std::optional<std::string> size = _liveEvent ? _liveEvent->GetSkyluneSize() : std::nullopt;
        return {{Parameter::SkyluneSize, size.value_or(_configuration->noSize)}};
    }

    Inject<ScenesPropertiesConfiguration> _scenes;
    InjectOptional<ILiveEventSize> _liveEvent;
    bool _firstWorldEnterSent = false;
    bool _guestRegisterSent = false;
};

class PlayUseCases final : public BaseSendEventUseCase {
    void Initialize() override {
        On<SendPlayEventAction>([this](const PlayEvent& play) {
            // Must come before the send: this play and the wins, jackpots and extra balls after it
            // then share one id, until the next play.
            _session->GenerateNewPlayId();
            SendBoth(EventsTokens::GamePlay, EventsNames::GamePlay,
                     {PlayId(),
                      {Parameter::Bet, play.bet},
                      {Parameter::PlayWithMaxBet, Flag(play.bet == play.maxBetAllowed)}});
        });
        On<SendGameWonEventAction>([this](const GameWonEvent& win) {
            // Free games count once, as a whole, when they end.
            const bool inFreeGames = win.world == SceneType::SlotsGame && win.hasFreeBonusGames && !win.isEndBonus;
            // In slots, a win with free games is skipped until isEndBonus is set; outside slots
            // that rule does not apply. A win below 1 is never sent.
            if (win.won >= 1 && !inFreeGames) Send(EventsTokens::GameWon, {PlayId()});
        });
        On<SendJackpotWonEventAction>(
            [this] { SendBoth(EventsTokens::JackpotWon, EventsNames::JackpotWon, {PlayId()}); });
        On<SendBuyExtraBallEventAction>([this](Long) { Send(EventsTokens::ExtraBall, {PlayId()}); });
        // A level gained also updates the profile, and a raised maximum bet adds a second event
        // under its name alone.
        On<SendLevelUpEventAction>([this](Bool raisedMaxBet) {
            SendBoth(EventsTokens::LevelUp, EventsNames::LevelUp, {{Parameter::MaxBet, Flag(raisedMaxBet)}});
            if (raisedMaxBet) Send(EventsNames::MaxBetAfterLevelup);
            _sendUserData->SetUserData({{UserProperties::UserLevel, _userDetail->Level()}});
        });
    }

    // Read anew at each send; before the first play it is "-1".
    EventParameters::value_type PlayId() const { return {Parameter::PlayId, _session->playId}; }
};

}  // namespace

void BindPlayUseCases(Container& container) {
    container.Bind<SceneUseCases>();
    container.Bind<PlayUseCases>();
}

}  // namespace plexo::marketing
