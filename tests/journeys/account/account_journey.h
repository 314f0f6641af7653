#pragma once

#include "account/facebook/facebook_model.h"
#include "engine/audio/audio_source.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {

class AccountJourney : public Journey {
protected:
    static constexpr Long kStartCredits = 100'000;
    static constexpr Long kReward = 50'000;
    static constexpr char kConnectPopup[] = "FacebookRewardPopup";
    static constexpr char kErrorPopup[] = "PopupFacebookError";
    static constexpr char kGeneralError[] = "PopUpGeneralError";

    /// A player who has seen the tutorials, but is asked for consent and reminded to connect.
    void StartUnasked() {
        // The reminder is set going by the end of this hint.
        GetGame().GetEngine().Get<IPreferences>().SetInt("GameChooserTutorialSeen", 0);
        Step();
        Quit();
        Options().seasoned = false;
        Control("shared gdpr clear");
    }

    /// From the lobby's button to the answer of the test dialog.
    void Connect(std::string_view answer) {
        TapWhenReady("LinkFacebook");
        TapWhenReady(answer);
    }

    void ConnectAsAna() {
        ReachLobby();
        Connect("AsAna");
        UntilGone(kConnectPopup);
        UntilReady("LeaveFacebook");
    }

    void Relaunch() {
        Quit();
        Server().ClearRequests();
    }

    /// Whether a sound of the clip is playing.
    bool Hears(std::string_view clip) {
        return std::ranges::any_of(
            Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(),
            [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    }
    bool IsBlocked() { return Get<IUiBlockerModel>().IsEnabled(); }
    bool IsLogged() { return Get<account::IFacebookModel>().IsLogged(); }
    IUserModel& User() { return Get<IUserModel>(); }
    Json BodyOf(std::string_view key) { return Json::Parse(Requests(key).at(0).request.body); }

    /// How many calls to analytics hold the text.
    std::ptrdiff_t Tracked(std::string_view text) {
        return std::ranges::count_if(Analytics().Calls(),
                                     [&](const Json& call) { return call.Dump().find(text) != std::string::npos; });
    }
};

}  // namespace plexo::test
