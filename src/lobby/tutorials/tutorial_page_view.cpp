/*
 * Pages of a tutorial's window, each a variation on what happens when it is shown, when its next
 * button is pressed and when the tutorial starts on it. A page does not show its successor itself:
 * it fires a request to turn, and the controller, the model and the window carry that out. Pages
 * that lead into another part of the game either pause the tutorial or ignore their buttons, and
 * wait for a signal from there to move on.
 */
#include "lobby/tutorials/tutorial_page_view.h"

#include "app/popups/dynamic_game_object.h"
#include "app/popups/popup_configuration.h"
#include "games/videobingo/table/paytable_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "userzone/nick_signals.h"

namespace plexo::lobby {

namespace Funnel = marketing::FreshInstallFunnelEventValue;

PLEXO_COMPONENT(TutorialPageView);

void TutorialPageView::Describe(Fields& fields) {
    fields.Optional("nextButtons", _nextButtons);
    fields.Optional("skipButton", _skipButton);
}

void TutorialPageView::Awake() {
    // NextPage is virtual, so the same wiring serves the pages that replace what the button does.
    for (const Handle<Button>& button : _nextButtons) button->OnClick.Add(this, [this] { NextPage(); });
    if (_skipButton) _skipButton->OnClick.Add(this, [this] { _skip->Fire(); });
}

// The page is activated before OnShown because the hooks may count on it: the nick page, for one,
// drops the answer to its question while it is inactive.
void TutorialPageView::Show() {
    GetNode().SetActive(true);
    OnShown();
}

namespace {

/// Waits for something to happen in the game.
class TutorialNoNextActionPageView : public TutorialPageView {
    // Also silences TutorialGoToNextStepAction while the tutorial is not paused, since that goes
    // through NextPage. A direct request to turn the page still works.
    void NextPage() override {}
};
PLEXO_COMPONENT(TutorialNoNextActionPageView);

/// The offer that it points at is gone by the time the tutorial resumes.
class TutorialExtraBallPageView final : public TutorialNoNextActionPageView {
    void OnInitTutorial() override { TurnPage(); }
};
PLEXO_COMPONENT(TutorialExtraBallPageView);

class TutorialVBBetPageView final : public TutorialPageView {
    void NextPage() override {
        // The pay table is told to hide before the turn, so that the request goes out ahead of
        // whatever the next page does.
        _setPaytableVisible->Fire(false);
        TurnPage();
    }

    Inject<games::videobingo::SetPayTableVisibilityAction> _setPaytableVisible;
};
PLEXO_COMPONENT(TutorialVBBetPageView);

class TutorialEventsView final : public TutorialPageView {
    void OnShown() override { Track(Funnel::kTutorialEvents); }
};
PLEXO_COMPONENT(TutorialEventsView);

class TutorialTicketsAndCreditsView final : public TutorialPageView {
    void OnShown() override { Track(Funnel::kTutorialTicketsAndCredits); }
};
PLEXO_COMPONENT(TutorialTicketsAndCreditsView);

/// Opens the four-hour bonus, whose window moves the tutorial on when it closes.
class TutorialBono4HPageView final : public TutorialPageView {
    // A tutorial that resumes here goes straight to the following page, without showing this one
    // or tracking its event.
    void OnInitTutorial() override { TurnPage(); }

    void OnShown() override {
        Track(Funnel::kTutorialBono4hStarted);
        // Without the downloaded bundles the bonus window could not be opened, so the page passes
        // by itself. The started event has been tracked by then all the same.
        if (!_downloads->AreDependenciesDownloaded(ModuleType::Bonus4h)) TurnPage();
    }

    void NextPage() override {
        _openCollector->Fire();
        // Pausing makes the tutorial's window hide its pages, this one included. A next step that
        // arrives during the pause shows the following page instead of pressing this button again.
        _pause->Fire();
    }

    Inject<IAbDownloadManager> _downloads;
    Inject<rewards::OpenBono4HCollectorWindowAction> _openCollector;
    Inject<PauseTutorialAction> _pause;
};
PLEXO_COMPONENT(TutorialBono4HPageView);

/// Offers a change of nick. Its popup moves the tutorial on, changed or not.
class TutorialSetNickPageView final : public TutorialNoNextActionPageView {
public:
    void Describe(Fields& fields) override {
        // The base call keeps the next and skip buttons among the fields.
        TutorialPageView::Describe(fields);
        fields.Required("virtualFriend", _virtualFriend);
    }

private:
    void Awake() override {
        TutorialPageView::Awake();
        // The guide comes forward with the popup: when no change is allowed, the page passes unseen.
        _virtualFriend->SetActive(false);
        _mayChange->Add(this, &TutorialSetNickPageView::OpenPopup);
    }

    void OnShown() override { _askToChange->Fire(); }

    void OpenPopup(const std::string& nick) {
        // The player may have moved on while the server was asked.
        if (!IsActiveAndEnabled() || _popup) return;
        _virtualFriend->SetActive(true);
        _popup = _creator->Create(SystemPopupCreatorData(_popUps->changeNickPopup, nick, ModuleType::SystemPopup,
                                                         _popUps->popupSortingLayer));
        Track(Funnel::kTutorialChangeNick);
    }

    // Hiding the page, by a turn, a pause or the end of the tutorial, takes the popup with it, so
    // it cannot outlive its page.
    void OnDisable() override {
        if (_popup) _popup->Close();
    }

    Inject<app::PopUpConfiguration> _popUps;
    Inject<IDynamicGameObjectCreator> _creator;
    Inject<userzone::ShowChangeNickPopupAction> _askToChange;
    Inject<userzone::OpenChangeNickPopupSignal> _mayChange;
    Handle<Node> _virtualFriend;
    Handle<DynamicGameObject> _popup;
};
PLEXO_COMPONENT(TutorialSetNickPageView);

class TutorialGoToWorldsView final : public TutorialPageView {
public:
    void Describe(Fields& fields) override {
        TutorialPageView::Describe(fields);
        fields.Required("worlds", _worlds);
    }

private:
    struct World {
        SceneName scene = SceneName::SlotsWorld;
        Handle<Button> button;
        Asset<Sound> sound;

        void Describe(Fields& fields) {
            fields.Required("scene", scene);
            fields.Required("button", button);
            fields.Required("sound", sound);
        }
    };

    void Start() override {
        Track(Funnel::kTutorialChooseWorlds);
        // The handlers keep references to elements of _worlds, so the list must not change once
        // they are added.
        for (const World& world : _worlds) world.button->OnClick.Add(this, [this, &world] { Choose(world); });
    }

    /// The world behind the page is loaded again when it is the one chosen.
    void Choose(const World& world) {
        _sounds->Stop(SoundType::Music, true);
        _sounds->PlayOnce(world.sound);
        // Fired before NextPage: when this page is the last, the turn ends the tutorial and the
        // lobby window asks for the chooser hint, which waits for the new scene only if the change
        // is already under way.
        _goToWorld->Fire(world.scene);
        // After one choice all the buttons go dead, so a second press cannot ask for another world
        // or turn a further page.
        for (const World& each : _worlds) each.button->OnClick.RemoveAll(this);
        NextPage();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<GoToWorldAction> _goToWorld;
    std::vector<World> _worlds;
};
PLEXO_COMPONENT(TutorialGoToWorldsView);

}  // namespace
}  // namespace plexo::lobby
