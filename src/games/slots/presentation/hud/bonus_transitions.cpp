// Into the free games and a respin: the screens that announce them, the room's decoration and its music.
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "foundation/dynamic_mono.h"
#include "foundation/exceptions.h"
#include "foundation/view_factory.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/scenes/task_manager.h"
#include "managers/sound/sound.h"

namespace plexo::games::slots {
namespace {

// Shows a count with up to three images: one digit uses its own image, two digits use the left and
// right pair.
class FreeGamesTransitionDigitsView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("one", _one);
        fields.Required("left", _left);
        fields.Required("right", _right);
    }

    /// A count that does not fit two digits is not shown.
    void Configure(Int count, const FreeGamesMarkerConfiguration& marker) const {
        if (count < 0 || count > 99) return;
        // The tens and units index the asset names. A count of 12 puts numbers[1] on the left and
        // numbers[2] on the right, while 7 puts numbers[7] on the single image. The list therefore
        // needs ten entries, in the order of the digits.
        if (count >= 10) Show(*_left, marker.numbers[count / 10]);
        Show(count >= 10 ? *_right : *_one, marker.numbers[count % 10]);
    }

private:
    // All digits start hidden, so Configure has to turn on just those it needs. It must run after
    // this, or its digits disappear again.
    void OnEnable() override {
        for (const Handle<Image>& digit : {_one, _left, _right}) digit->GetNode().SetActive(false);
    }

    void Show(Image& digit, const std::string& name) const {
        digit.SetSprite(_packages->GetAssetFromSceneAssetBundle<Sprite>(AssetBundleTypes::WithQuallityVariant, name));
        // The sprite is checked before the node is activated, so a missing asset raises an error
        // that names it and no empty image appears.
        if (!digit.GetSprite()) throw PresentationLayerException(name + " don't exist on AssetBundle");
        digit.GetNode().SetActive(true);
    }

    Inject<IAssetBundleManager> _packages;
    Handle<Image> _one;
    Handle<Image> _left;
    Handle<Image> _right;
};

/// Announces the free games won, for as long as its animation lasts.
class FreeGamesTransitionView final : public DynamicMono<Int, FreeGamesMarkerConfiguration> {
public:
    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("digits", _digits);
    }

private:
    void OnInitialize() override {
        _sounds->PlayOnce(_audio->freeGamesTitle);
        StartRoutine(WaitAndEnd());
        // This comes last because it can throw on a missing digit. By then the routine that ends
        // the transition has been started.
        _digits->Configure(Params(), Configuration());
    }

    Routine WaitAndEnd() const {
        // The screen lasts as long as the animator's current state, so a longer clip lengthens the
        // pause without a change here.
        co_await Wait::Seconds(_animator->CurrentState().length);
        // The marker does not destroy itself. It stays until TransitionBonusView is told to hide
        // it.
        _tasks->ExecuteTaskInmediately(SignalContainer(_ended));
        _tasks->ExecuteTaskInmediately(SignalContainer(_hidePays), true);
    }

    Inject<SlotsAudioConfiguration> _audio;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ITaskManager> _tasks;
    Inject<SlotEndTransitionBonusAction> _ended;
    Inject<DisableAllGamePaysLineTextAction> _hidePays;

    Handle<Animator> _animator;
    Handle<FreeGamesTransitionDigitsView> _digits;
};

// Keeps the free games marker and the room's decoration in step with the notifications of the
// bonus.
class TransitionBonusView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("bonusElements", _bonusElements);
        fields.Required("normalElements", _normalElements);
    }

private:
    void Awake() override {
        _show->Add(this, &TransitionBonusView::ShowMarker);
        _hide->Add(this, &TransitionBonusView::HideMarker);
        _decorate->Add(this, &TransitionBonusView::Decorate);
    }

    void ShowMarker(Int freeGames) {
        // Removes a marker that is still up, so that two are not shown over each other and the
        // handle to the old one is not lost.
        HideMarker();
        _marker = _markers.Create(freeGames, _configuration->freeGamesMarker);
    }

    void HideMarker() const {
        if (_marker) _marker->GetNode().Destroy();
    }

    void Decorate(bool forBonus) const {
        // The two sets are opposites: entering the bonus shows the first and hides the second, and
        // leaving it does the reverse.
        for (const Handle<Node>& element : _bonusElements) element->SetActive(forBonus);
        for (const Handle<Node>& element : _normalElements) element->SetActive(!forBonus);
    }

    Inject<SlotsGamePopupsConfiguration> _configuration;
    Inject<ShowSlotsTransitionBonusNotification> _show;
    Inject<HideSlotsTransitionBonusNotification> _hide;
    Inject<SlotsEnableBonusElementsNotification> _decorate;
    FromSceneAssetBundles<FreeGamesTransitionView> _markers;

    std::vector<Handle<Node>> _bonusElements;
    std::vector<Handle<Node>> _normalElements;
    Handle<FreeGamesTransitionView> _marker;
};

class SlotsFreeGamesBackgroundMusicView final : public Object, public IInitializable, public IDisposable {
public:
    void Initialize() override {
        // The sound is made before the subscription, so the handler finds it from the first
        // notification on. Nothing plays until then.
        _music = _sounds->Create(_audio->freeGamesLoop, SoundType::Music, false);
        _play->Add(this, [this](bool plays) { plays ? _music->Play(true) : _music->Stop(true); });
    }

    void Dispose() override {
        // The test covers a Dispose without an earlier Initialize, when there is no sound to
        // release.
        if (_music) _music->Dispose();
    }

private:
    Inject<SlotsAudioConfiguration> _audio;
    Inject<ISoundManagerForViews> _sounds;
    Inject<PlayBonusBackgroundMusicNotification> _play;
    SoundPtr _music;
};

// Reports the end of its animation with false on the same action that SlotsEndGameController fires
// with true to begin the transition.
class RespinTransitionView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("animator", _animator); }

private:
    void OnInitialize() override { StartRoutine(WaitAndEnd()); }

    Routine WaitAndEnd() const {
        co_await Wait::Seconds(_animator->CurrentState().length);
        _transition->Fire(false);
    }

    Inject<SlotsRespinTransitionAction> _transition;
    Handle<Animator> _animator;
};

class SlotsTransitionRespinView final : public Object, public IInitializable {
public:
    void Initialize() override {
        _enable->Add(this, [this](bool shown) { shown ? Show() : Hide(); });
    }

private:
    void Show() {
        // A room without an expansion configuration has no screen to show. It reports the end at
        // once, as otherwise nothing here would and the respin would wait.
        if (!_expansion) return _transition->Fire(false);
        _view = _views.Create(_expansion->respinTransition);
        // Tested once the view exists, so the view that ends the transition is already made when
        // this throws.
        if (!_audio->respin)
            throw PresentationLayerException("_slotsAudioConfiguration.Respin is null on SlotsTransitionRespinView");
        _sounds->PlayOnce(_audio->respin);
    }

    void Hide() const {
        // Nothing was created if the expansion is absent, so the handle may be empty here.
        if (_view) _view->GetNode().Destroy();
    }

    InjectOptional<SlotsExpansionConfiguration> _expansion;
    Inject<SlotsAudioConfiguration> _audio;
    Inject<ISoundManagerForViews> _sounds;
    Inject<SlotsEnableRespinTransitionNotification> _enable;
    Inject<SlotsRespinTransitionAction> _transition;
    FromSceneAssetBundles<RespinTransitionView> _views;
    Handle<RespinTransitionView> _view;
};

}  // namespace

PLEXO_COMPONENT(FreeGamesTransitionDigitsView);
PLEXO_COMPONENT(FreeGamesTransitionView);
PLEXO_COMPONENT(TransitionBonusView);
PLEXO_COMPONENT(RespinTransitionView);

// Binds the two plain objects. The components above are registered through the macro instead.
void BindBonusViews(Container& room) {
    room.Bind<SlotsFreeGamesBackgroundMusicView>();
    room.Bind<SlotsTransitionRespinView>();
}

}  // namespace plexo::games::slots
