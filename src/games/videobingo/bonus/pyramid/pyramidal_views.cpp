/*
 * Draws the pyramid and passes the player's touches on. The mediator creates the area view and
 * connects it to the signals; each new board goes from the area to its rows and from each row to
 * its cells, which redraw themselves completely. A touch travels back as the cell's position in
 * its row. A cell that has just been picked plays its reveal and fires the shared end signal
 * afterwards, which for a mini-jackpot waits for a celebration with its own music.
 */
#include "app/ui/base_buttons.h"
#include "engine/graphics/groups.h"
#include "engine/graphics/image.h"
#include "games/videobingo/bonus/pyramid/pyramidal_configuration.h"

namespace plexo::games::videobingo::pyramid {

/// Counts the mini-jackpot up, and lasts as long as its music.
class MinijackpotView final : public DynamicMono<Long, MinijackpotConfig> {
public:
    // Fires when the music ends or another sound cuts it short, but not when the view is disposed
    // of first: ViewSound::Stop tells nobody.
    Event<> OnMinijackpotEnded;

    void Describe(Fields& fields) override { fields.Required("value", _valueText); }

private:
    static constexpr Float kCountShare = 0.8f;

    void OnInitialize() override {
        const Asset<Sound>& music = Configuration().music;
        // Has to come before PlayOnce: stopping the channel afterwards would end this view's own
        // music and, with it, the view.
        _sounds->Stop(SoundType::Music, true);
        _music.PlayOnce(music, this, [this] {
            GetNode().Destroy();
            OnMinijackpotEnded.Fire();
        });
        _valueText->SetText("0");
        // A music of 10 seconds gives a count of 8, and the full amount then stays up for the
        // other 2.
        _tweens->Count(this, 0, Params(), kCountShare * music->Length(), [this](Long value) {
            _zur->SetFormattedText(*_valueText, value,
                                   _zur->Types().videoBingo.bonus.corvatto.miniJackpotFinalBigPrize);
        });
    }

    void OnDispose() override { _music.Stop(); }

    Inject<ISoundManagerForViews> _sounds;
    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    ViewSound _music;
    Handle<Text> _valueText;
};
PLEXO_COMPONENT(MinijackpotView);

// Shows one cell and reports when its reveal has ended. `_state` keeps the cell last shown, which
// the later input and animation calls read.
class BonusCellPyramidalView final : public Component {
public:
    Event<>& OnTouched() const { return _button->ButtonPressed; }

    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("looks", _looks);
        fields.Required("face", _face);
        fields.Required("plate", _plate);
        fields.Required("picture", _picture);
        fields.Required("value", _valueText);
        fields.Required("mark", _mark);
        fields.Required("selectionAnimation", _selectionAnimation);
        fields.Required("exitAnimation", _exitAnimation);
    }

    void Show(const PyramidalBonusCell& cell) {
        // Set first, since SetActiveInput below asks it whether the cell can be clicked.
        _state = cell;
        CancelAnimation();
        _exitAnimation->GetNode().SetActive(false);
        SetActiveInput(true);
        for (const auto& [kind, look] : _looks) look->SetActive(kind == cell.stateType);
        _mark->SetActive(cell.isAnimated);

        const bool isClosed = cell.stateType == WaitingClick || cell.stateType == Disabled;
        _face->GetNode().SetActive(!isClosed);
        // A closed cell has no prize to show, and its kind need not be in `sprites`, whose `at`
        // throws for a missing one.
        if (!isClosed) ShowFace();
        if (cell.isAnimated) PlayReveal();
    }

    // Input can be turned on for the whole board at once, as a cell that isn't waiting for a click
    // stays off.
    void SetActiveInput(bool active) { _button->GetNode().SetActive(active && _state.CanBeClicked()); }
    void CancelAnimation() { _selectionAnimation->GetNode().SetActive(false); }

private:
    using enum CellStateType;
    static constexpr float kGhostAlpha = 0.5f;

    void Awake() override {
        // The handlers take no event name, so whatever event an animation sends counts as its end.
        // Each animation has to send just one, when it is over.
        _selectionAnimation->OnAnimationEvent.Add(this, &BonusCellPyramidalView::SelectionEnded);
        _exitAnimation->OnAnimationEvent.Add(this, &BonusCellPyramidalView::RevealEnded);
    }

    void ShowFace() {
        // Only a plain prize has a prizeId: the other kinds keep -1 and take the picture of their
        // kind. The ids stay below the number of sprites because the configuration's Describe sets
        // rowPrizeSprites from that list.
        _picture->SetSprite(_state.stateType == BasePrize ? _config->prizeSprites.at(_state.prizeId)
                                                          : _config->sprites.at(_state.stateType));
        _picture->SetGrey(_state.isGhost);
        _plate->SetGrey(_state.isGhost);
        _face->SetAlpha(_state.isGhost ? kGhostAlpha : 1);
        _zur->SetFormattedText(*_valueText, _state.value, _zur->Types().videoBingo.bonus.corvatto.cells);
    }

    void PlayReveal() {
        // An exit and a mini-jackpot silence the music at once; the other reveals play over it,
        // and it stops when the row comes to rest.
        if (_state.stateType == Exit || _state.stateType == Minijackpot) _sounds->Stop(SoundType::Music, true);
        (_state.stateType == Exit ? _exitAnimation : _selectionAnimation)->GetNode().SetActive(true);
        _sounds->PlayOnce(_config->sounds.at(_state.stateType));
    }

    void SelectionEnded() {
        // A mini-jackpot puts its celebration between the animation and the end signal; for the
        // other kinds the signal goes out at once.
        if (_state.stateType != Minijackpot) return RevealEnded();
        _celebrations.Create(_state.value, _config->minijackpot)
            ->OnMinijackpotEnded.Add(this, &BonusCellPyramidalView::RevealEnded);
    }

    void RevealEnded() { _itemAnimationEnded->Fire(); }

    FromSceneAssetBundles<MinijackpotView> _celebrations;
    Inject<VideoBingoPyramidalBonusConfiguration> _config;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ZurParser> _zur;
    Inject<BonusItemAnimationEndedAction> _itemAnimationEnded;
    Handle<BaseUIButtonMonobehaviour> _button;
    /// Each is shown for its kind of cell alone.
    std::map<CellStateType, Handle<Node>> _looks;
    Handle<CanvasGroup> _face;
    Handle<Image> _plate;
    Handle<Image> _picture;
    Handle<Text> _valueText;
    Handle<Node> _mark;
    Handle<AnimatorEventsListenerComponent> _selectionAnimation;
    Handle<AnimatorEventsListenerComponent> _exitAnimation;
    PyramidalBonusCell _state;
};
PLEXO_COMPONENT(BonusCellPyramidalView);

/// Its music plays from when it opens until its reveal has ended.
class RowPyramidalBonusView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("cells", _cells);
        fields.Required("highlight", _highlight);
        fields.Required("music", _musicClip);
    }

    const std::vector<Handle<BonusCellPyramidalView>>& Cells() const { return _cells; }

    void UpdateRow(const PyramidalBonusRow& row) {
        const bool isOpen = row.state == RowStateType::WaitingUser;
        _highlight->SetActive(isOpen);
        if (isOpen) {
            _music.Loop(_musicClip);
        } else if (row.state != RowStateType::PrizesShowed) {
            _music.Stop();
        }
        // A row with more cell views than the configured cellNumber throws here; with fewer, the
        // last cells go unseen.
        for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i]->Show(row.cellsStates.at(i));
    }

private:
    void OnDestroy() override { _music.Stop(); }

    std::vector<Handle<BonusCellPyramidalView>> _cells;
    Handle<Node> _highlight;
    Asset<Sound> _musicClip;
    ViewSound _music;
};
PLEXO_COMPONENT(RowPyramidalBonusView);

class BonusAreaPyramidalView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    /// The cell's position in its row.
    Event<Int> OnItemSelected;

    void Describe(Fields& fields) override { fields.Required("rows", _rows); }

    void UpdateItems(const PyramidalBonusArea& area) {
        // Goes from the first row up, so the row that comes to rest stops its music before the
        // next one starts. The scene may not have more rows than the shape, or `at` throws.
        for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->UpdateRow(area.RowStates().at(i));
    }

    void SetActiveInput(Bool active) {
        ForEachCell([active](BonusCellPyramidalView& cell, Int) { cell.SetActiveInput(active); });
    }

    void CancelAnimations() {
        ForEachCell([](BonusCellPyramidalView& cell, Int) { cell.CancelAnimation(); });
    }

private:
    void Awake() override {
        ForEachCell([this](BonusCellPyramidalView& cell, Int position) {
            // Only the position is sent: the cells that can be touched are all in the open row, so
            // the row needs no telling.
            cell.OnTouched().Add(this, [this, position] { OnItemSelected.Fire(position); });
        });
    }

    void ForEachCell(const std::function<void(BonusCellPyramidalView&, Int)>& visit) const {
        for (const Handle<RowPyramidalBonusView>& row : _rows) {
            for (Int position = 0; position < std::ssize(row->Cells()); ++position) {
                visit(*row->Cells()[position], position);
            }
        }
    }

    std::vector<Handle<RowPyramidalBonusView>> _rows;
};
PLEXO_COMPONENT(BonusAreaPyramidalView);

class PyramidalBonusMediator final : public BoardBonusMediator {
    void CreateBoard() override {
        BonusAreaPyramidalView* const area = _areas.Create(_config->area).Get();
        area->OnItemSelected.Add(this, [this](Int position) { _selectedItem->Fire(position); });
        _updateItems->Add(area, &BonusAreaPyramidalView::UpdateItems);
        _inputSetActive->Add(area, &BonusAreaPyramidalView::SetActiveInput);
        _cancelAnimations->Add(area, &BonusAreaPyramidalView::CancelAnimations);
        _setTimeoutState->Add(this, [this](Bool isActive, Bool isFirst) {
            SetCountdown(isActive, isFirst ? _config->firstTimeout : _config->otherTimeouts);
        });

        CreateWinMarker(_config->bonusWinMarker);
        const Handle<BonusMarkerView> jackpot =
            CreateMarker(_config->minijackpotMarker, _zur->Types().videoBingo.bonus.corvatto.miniJackpot);
        _updateMinijackpot->Add(this, [jackpot](std::optional<Long> value) {
            // Without a value the marker stays as it was, which is its empty look until a first
            // amount comes.
            if (value) jackpot->UpdateValue(*value);
        });
    }

    FromSceneAssetBundles<BonusAreaPyramidalView> _areas;
    Inject<VideoBingoPyramidalBonusConfiguration> _config;
    Inject<UpdateBonusItemNotification<PyramidalBonusArea>> _updateItems;
    Inject<UpdateMinijackpotNotification> _updateMinijackpot;
    Inject<InputSetActiveBonusNotification> _inputSetActive;
    Inject<CancelBonusAnimationsNotification> _cancelAnimations;
    Inject<SetTimeoutStateNotification> _setTimeoutState;
};
PLEXO_COMPONENT(PyramidalBonusMediator);

}  // namespace plexo::games::videobingo::pyramid
