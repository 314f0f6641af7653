/*
 * Draws the bet bar and its selector and turns presses into actions. The bar does not change the
 * bet or open the selector on its own: a press fires an action, and the screen follows when the
 * matching notification arrives. A fill notification rebuilds the rows, an update shows one bet in
 * the bar and in the rows, and the open and close notifications switch the selector. The rows run
 * from the highest bet down while ladder indices run up, so scrolling to a bet has to reverse its
 * index.
 */
#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/scene/methods.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/scenes_properties.h"
#include "foundation/zur_parser.h"
#include "games/common/bets_model.h"
#include "games/common/room_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/button_sound.h"
#include "platform/base/numbers.h"

namespace plexo::games {

/// One row of the selector.
class BetItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("stake", _stake);
        fields.Required("whenSelected", _whenSelected);
        fields.Required("size", _size);
        fields.Required("balls", _balls);
    }

    // Receives the last two arguments that RebindBets gives to Instantiate. The row shows the
    // stake, such as 20 times 25 lines as 500, but keeps the bare bet of 20, because selections
    // are compared by bet. The multiplier is used only here, so a new one shows after the rows are
    // rebuilt.
    void Construct(const BetItemPoco& bet, Int multiplier) {
        _betValue = bet.betValue;
        _zur->SetFormattedText(*_stake, CheckedMultiply(bet.betValue, multiplier), _zur->Types().common.betList);
        // The index is copied into the handler, since the bet is only a reference to an entry of
        // the list being filled.
        _button->OnClick.Add(this, [this, index = bet.index] { _setBet->Fire(index); });
        if (const std::optional<BetSizeInfoPoco>& reached = bet.betSizeInfoPoco) {
            // Throws std::out_of_range when the template has no ball of this colour. The bets
            // model reports GREEN as YELLOW, so its lists need no ball for GREEN.
            _balls.at(reached->color)->SetActive(true);
            _size->SetText(EnumName(reached->size));
        }
    }

    void ShowSelection(Long selectedBet) {
        // Compared by bet and not by index, so a restored bet that is off the ladder lights no
        // row: with rows of 10, 20 and 50, a bet of 30 leaves all three unselected.
        _selected = _betValue == selectedBet;
        ShowSelected();
    }

    Event<>& OnClick() const { return _button->OnClick; }

private:
    // Each time, since one row template serves every room.
    void OnEnable() override {
        _button->SetPressedTint(SceneColour());
        ShowSelected();
    }

    // Draws from the remembered flag, so that OnEnable can restore the look without knowing the
    // current bet.
    void ShowSelected() {
        _whenSelected->SetActive(_selected);
        _stake->SetColor(_selected ? SceneColour() : Color());
    }

    Color SceneColour() const { return _sceneProperties->GetColorFromScene(_scenes->GetCurrentScene()); }

    Inject<ZurParser> _zur;
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<SetBetAction> _setBet;

    Handle<Button> _button;
    Handle<Text> _stake;
    Handle<Node> _whenSelected;
    Handle<Text> _size;
    std::map<events::EventPrizeType, Handle<Node>> _balls;
    Long _betValue = 0;
    bool _selected = false;
};
PLEXO_COMPONENT(BetItemView);

/// On the selector's animated node: says when the selector has finished opening.
class BetScrollAnimationView final : public Component {
public:
    void Expose(Methods& methods) override {
        methods.Add("OnAnimationEndEvent", [this] { OnAnimationEnd.Fire(); });
    }

    Event<> OnAnimationEnd;
};
PLEXO_COMPONENT(BetScrollAnimationView);

/// The stake, the selector of all allowed bets, and the button for the highest.
class BetGameBarView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("stake", _stake);
        fields.Required("betButton", _betButton);
        fields.Required("betImage", _betImage);
        fields.Required("maxBetButton", _maxBetButton);
        fields.Required("maxBetImage", _maxBetImage);
        fields.Required("maxBetSign", _maxBetSign);
        fields.Required("selector", _selector);
        fields.Required("background", _background);
        fields.Required("scrollView", _scrollView);
        fields.Required("scrollAnimation", _scrollAnimation);
        fields.Required("row", _rowTemplate);
        fields.Required("animator", _animator);
    }

private:
    static constexpr int kRowsAboveTheSelected = 2;
    static constexpr char kNormal[] = "Normal";
    static constexpr char kPressed[] = "Pressed";
    static constexpr char kShine[] = "Shine";
    static constexpr Color kDisabledTint = Color().WithAlpha(0.5f);

    // Joins both directions: the model's notifications change the view, and the buttons' presses
    // end in actions.
    void OnInjected() override {
        _filled->Add(this, &BetGameBarView::Fill);
        _updated->Add(this, &BetGameBarView::OnBetUpdated);
        _buttonsEnabled->Add(this, &BetGameBarView::EnableButtons);
        _opened->Add(this, [this] {
            _animator->SetTrigger(kPressed);
            ShowSelector(true);
        });
        _closed->Add(this, [this] {
            ShowSelector(false);
            _animator->SetTrigger(kNormal);
        });

        _betButton->OnClick.Add(this, &BetGameBarView::OnBetPressed);
        _maxBetButton->OnClick.Add(this, &BetGameBarView::OnMaxBetPressed);
        _background->OnClick.Add(this, &BetGameBarView::CloseSelector);
        // The list was placed with its inertia off, so that nothing carries it away while the selector opens.
        _scrollAnimation->OnAnimationEnd.Add(this, [this] { _scrollView->SetInertia(true); });
    }

    void OnDestroy() override { _pressSound.Dispose(); }

    // Needs at least one bet, since the highest is read from the first entry. The old rows are
    // replaced first, and the bar then forgets its bet until a selected entry or the next update
    // supplies one.
    void Fill(const BetListPoco& list) {
        RebindBets(list.betsList);
        CloseSelector();
        // The highest bet that can be chosen, not the limit itself: with bets of 10, 20 and 50 and
        // a limit of 30, the list starts at 20, and the sign belongs to 20.
        _maxBet = list.betsList.at(0).betValue;
        _currentBet.reset();
        // Stays hidden when no entry is selected; otherwise Show decides again from the new
        // highest bet.
        _maxBetSign->SetActive(false);

        const auto selected = std::ranges::find_if(list.betsList, &BetItemPoco::selected);
        // A bet that is off the ladder has no selected entry. The stake then waits for the
        // UpdatedBetNotification, which the model fires after the list at login.
        if (selected != list.betsList.end()) Show(*selected);
    }

    void RebindBets(const std::vector<BetItemPoco>& bets) {
        // The member is emptied before the first row is destroyed, so nothing that runs meanwhile
        // finds a half-destroyed list.
        for (const Handle<BetItemView>& row : std::exchange(_rows, {})) row->GetNode().Destroy();
        for (const BetItemPoco& bet : bets) {
            _rows.push_back(Instantiate<BetItemView>(GetContainer(), *_rowTemplate, _scrollView->Content().Get(), bet,
                                                     _bets->Multiplier()));
            // Adds only the sound; the row itself fires SetBetAction from its own handler.
            _rows.back()->OnClick().Add(this, &BetGameBarView::Click);
        }
    }

    void OnBetUpdated(const BetItemPoco& bet) {
        // Stored before the selector closes, because hiding it decides again on the sign for the
        // highest bet and must see the new bet.
        _currentBet = bet;
        CloseSelector();
        Show(bet);
    }

    void Show(const BetItemPoco& bet) {
        _currentBet = bet;
        _zur->SetFormattedText(*_stake, CheckedMultiply(bet.betValue, _bets->Multiplier()),
                               _zur->Types().common.betInGamificationBar);
        for (const Handle<BetItemView>& row : _rows) row->ShowSelection(bet.betValue);
        // Shines on each call that ends on the highest bet, even if that bet was shown before.
        if (UpdateMaxBetSign()) _animator->SetTrigger(kShine);
    }

    /// Whether the sign shows.
    bool UpdateMaxBetSign() const {
        // The sign gives way to the open selector, so it has to be worked out again after the
        // selector opens or closes, as well as after a change of bet.
        const bool shown = !IsSelectorOpen() && _currentBet && _currentBet->betValue == _maxBet;
        _maxBetSign->SetActive(shown);
        return shown;
    }

    void EnableButtons(Bool enabled) {
        _betButton->SetInteractable(enabled);
        _maxBetButton->SetInteractable(enabled);
        for (const Handle<Image>& image : {_betImage, _maxBetImage}) image->SetColor(enabled ? Color() : kDisabledTint);
    }

    void OnBetPressed() {
        // Before the first fill there are no rows, and there is nothing to choose from.
        if (IsSelectorOpen() || _rows.empty()) return;
        Click();
        _openBet->Fire();
    }

    void OnMaxBetPressed() {
        if (_rows.empty()) return;
        Click();
        _setMaxBet->Fire();
    }

    void Click() { _pressSound.Play(); }

    // The node's own active flag is the bar's only record of whether the selector is open.
    bool IsSelectorOpen() const { return _selector->IsActiveSelf(); }

    // Only asks for the closing. CloseBetController passes it to the model, whose notification
    // comes back to ShowSelector. Asking only when open keeps a change of bet from firing
    // CloseBetAction, which also makes the play button usable.
    void CloseSelector() {
        if (IsSelectorOpen()) _closeBet->Fire();
    }

    void ShowSelector(bool open) {
        // Must come first, since UpdateMaxBetSign reads this flag through IsSelectorOpen.
        _selector->SetActive(open);
        UpdateMaxBetSign();
        if (open && _currentBet && !_rows.empty()) ScrollTo(_currentBet->index);
    }

    void ScrollTo(Int betIndex) const {
        Node& content = *_scrollView->Content();
        // The rows may be new or may just have become active, so they are laid out before their
        // height and the scroll length are read.
        RebuildLayout(content);
        const float pitch = _rows.front()->GetNode().Size().y + content.GetComponent<VerticalLayout>()->Spacing();
        // Index 0 is the last row, so the index is turned round. With 10 rows, bet 4 is in row 5,
        // and the view starts at row 3 to leave two rows above it; a pitch of 80 gives an offset
        // of 240. For the highest bet, index 9, the result is -2, which the clamp below turns into
        // 0.
        const auto firstRow = std::ssize(_rows) - 1 - betIndex - kRowsAboveTheSelected;
        _scrollView->StopMovement();
        _scrollView->SetInertia(false);
        _scrollView->SetOffset(std::clamp(pitch * static_cast<float>(firstRow), 0.0f, _scrollView->ScrollLength()));
    }

    Inject<IBetsModel> _bets;
    Inject<ZurParser> _zur;
    ButtonSound _pressSound;
    Inject<FillBetsNotification> _filled;
    Inject<UpdatedBetNotification> _updated;
    Inject<BlockButtonsWhilePlayingNotification> _buttonsEnabled;
    Inject<OpenMaxBetScrollNotification> _opened;
    Inject<CloseMaxBetScrollNotification> _closed;
    Inject<OpenBetAction> _openBet;
    Inject<CloseBetAction> _closeBet;
    Inject<SetMaxBetAction> _setMaxBet;

    Handle<Text> _stake;
    Handle<Button> _betButton;
    Handle<Image> _betImage;
    Handle<Button> _maxBetButton;
    Handle<Image> _maxBetImage;
    Handle<Node> _maxBetSign;
    Handle<Node> _selector;
    Handle<Button> _background;
    Handle<ScrollView> _scrollView;
    Handle<BetScrollAnimationView> _scrollAnimation;
    Asset<Template> _rowTemplate;
    Handle<Animator> _animator;

    // In the order of the list, from the highest allowed bet down to ladder index 0 at the back.
    // ScrollTo depends on this.
    std::vector<Handle<BetItemView>> _rows;
    std::optional<BetItemPoco> _currentBet;
    Long _maxBet = 0;
};
PLEXO_COMPONENT(BetGameBarView);

}  // namespace plexo::games
