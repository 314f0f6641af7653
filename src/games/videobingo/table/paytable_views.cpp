/*
 * Shows what the prizes pay, in a table that is either fixed or slides in on request. The table
 * gives its lines their prize ids once, then passes them new amounts by position whenever the
 * round sends them. The sliding table never moves itself on a click: it fires a request and slides
 * when the visibility notification comes back. A small component creates the configured table
 * under its own node at the start.
 */
#include "app/ui/base_buttons.h"
#include "engine/graphics/screen.h"
#include "engine/input/box_collider.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/view_factory.h"
#include "foundation/zur_parser.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/table/slide.h"
#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::games::videobingo {

/// One prize of the paytable. In demonstration mode, a touch asks for a game that wins it.
class PaytablePrizeView : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("amount", _amount);
        fields.Required("button", _button);
        fields.Required("collider", _collider);
    }

    // The id is read at the moment of the press, so it may be set after the button has been wired.
    void SetPrizeId(std::string id) { _prizeId = std::move(id); }
    void SetActiveBoxCollider(bool active) const { _collider->SetEnabled(active); }
    void UpdatePrizeAmount(Long amount) const {
        _zur->SetFormattedText(*_amount, amount, _zur->Types().videoBingo.game.paytable);
    }

protected:
    void OnInjected() override {
        _button->OnButtonPressed.Add(this, [this] { _playDemoGame->Fire(_prizeId); });
        // The button itself follows demonstration mode, while its collider is switched separately
        // by the table. A touch needs both.
        _demoModeUpdated->Add(this, [this](Bool enabled) { _button->SetEnabled(enabled); });
    }

    Handle<Text> _amount;

private:
    Inject<ZurParser> _zur;
    Inject<DemoModePrizeButtonTappedAction> _playDemoGame;
    Inject<UpdatedPaytableDemoModeStateNotification> _demoModeUpdated;
    Handle<BaseButton> _button;
    Handle<BoxCollider> _collider;
    std::string _prizeId;
};
PLEXO_COMPONENT(PaytablePrizeView);

/// The bingo, whose amount takes turns with the word "jackpot" while one can be won.
class PaytablePrizeJackpotView final : public PaytablePrizeView {
public:
    void Describe(Fields& fields) override {
        PaytablePrizeView::Describe(fields);
        fields.Required("jackpotText", _jackpotText);
        fields.Required("bingoText", _bingoText);
        fields.Optional("isBonus", _isBonus);
    }

private:
    static constexpr double kBlinkTime = 0.75;

    void OnInjected() override {
        // The base wires the button and demonstration mode, which would be lost without this call.
        PaytablePrizeView::OnInjected();
        _jackpotUpdated->Add(this, [this](Bool possible) { _isJackpotPossible = possible; });
    }

    // The blink starts anew whenever the node is enabled, from the jackpot half of its cycle.
    void OnEnable() override { StartRoutine(Blink()); }

    Routine Blink() {
        // Each half lasts 0.75 seconds, so a full cycle takes 1.5. The jackpot word can appear
        // only in the first half; when no jackpot is possible the amount stays up throughout,
        // while a bonus title still alternates.
        for (bool first = true;; first = !first) {
            // The flag is read on every turn, so a change shows at the next half without
            // restarting the routine.
            const bool showsJackpot = first && _isJackpotPossible;
            _jackpotText->SetActive(showsJackpot);
            // Exactly one of the two is visible at a time.
            _amount->GetNode().SetActive(!showsJackpot);
            if (_isBonus) _bingoText->SetText(first ? "BINGO" : "+BONUS");
            co_await Wait::Seconds(kBlinkTime);
        }
    }

    Inject<UpdatedJackpotPaytableVisibilityNotification> _jackpotUpdated;
    Handle<Node> _jackpotText;
    Handle<Text> _bingoText;
    /// The title's bingo also starts its bonus game.
    bool _isBonus = false;
    bool _isJackpotPossible = false;
};
PLEXO_COMPONENT(PaytablePrizeJackpotView);

/// What each prize pays at the current bet. It has a line for each configured prize that is no jackpot, in order.
class FixedPaytableView : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("prizes", _lines); }

protected:
    void OnInitialize() override {
        std::size_t line = 0;
        for (const PrizeConfiguration& prize : _prizes->prizes) {
            if (!prize.isJackpot && line < _lines.size()) _lines[line++]->SetPrizeId(prize.id);
        }
        _amountsUpdated->Add(this, &FixedPaytableView::UpdatePrizeAmounts);
        _clickableUpdated->Add(this, &FixedPaytableView::UpdateActiveButtons);
    }

private:
    void UpdatePrizeAmounts(const std::vector<Long>& amounts) {
        // The shorter list sets the limit. Amounts are matched by position alone, so they must
        // come in the order of the lines, and a line without an amount keeps its old text.
        for (std::size_t i = 0; i < std::min(amounts.size(), _lines.size()); ++i) {
            _lines[i]->UpdatePrizeAmount(amounts[i]);
        }
    }

    /// Whatever the round says: a demonstration game forces a win, which is not for players.
    void UpdateActiveButtons() {
        for (const Handle<PaytablePrizeView>& line : _lines) line->SetActiveBoxCollider(false);
    }

    Inject<VideoBingoPrizesConfiguration> _prizes;
    Inject<UpdatedPaytableAmountsNotification> _amountsUpdated;
    Inject<UpdatePaytableClickableNotification> _clickableUpdated;
    std::vector<Handle<PaytablePrizeView>> _lines;
};
PLEXO_COMPONENT(FixedPaytableView);

/// A paytable that comes down when the player asks for it. The round decides whether it is open.
class ToggablePaytableView final : public FixedPaytableView {
public:
    void Describe(Fields& fields) override {
        FixedPaytableView::Describe(fields);
        fields.Required("showButton", _showButton);
        fields.Required("hideButton", _hideButton);
        fields.Required("container", _container);
        fields.Required("tutorial", _tutorial);
    }

private:
    void OnInitialize() override {
        // The base gives out the ids and subscribes to amounts; skipping it would leave the lines
        // blank.
        FixedPaytableView::OnInitialize();
        _visibilityUpdated->Add(this, &ToggablePaytableView::SetPaytableVisibility);
        _tutorialUpdated->Add(this, &ToggablePaytableView::UpdatePaytableTutorialVisibility);
        _showButton->OnClick.Add(this, [this] { _setVisibility->Fire(true); });
        _hideButton->OnClick.Add(this, [this] {
            _setVisibility->Fire(false);
            // Fired only when the player closes the table, not by the request to close at the
            // start-up below.
            _hasBeenShown->Fire();
        });

        // Both slides share this offset, the configured distance converted to pixels, and the same
        // duration, so the table and its button pass each other in step.
        const Vec2 away{0, _general->paytableHideAnimationDistance * kPixelsPerUnit};
        _containerSlide.Attach(*_container, away, _general->paytableShowAnimationTime);
        _buttonSlide.Attach(_showButton->GetNode(), away, _general->paytableShowAnimationTime);
        _container->SetActive(false);
        // The table starts hidden, and this tells the round so that both begin from the same
        // state.
        _setVisibility->Fire(false);
    }

    // The table and the button that opens it swap places: one comes in as the other goes out.
    void SetPaytableVisibility(Bool visible) {
        (visible ? _containerSlide : _buttonSlide).In();
        (visible ? _buttonSlide : _containerSlide).Out();
    }

    void UpdatePaytableTutorialVisibility(Bool visible) {
        _tutorial->SetActive(visible);
        // A countdown left from an earlier showing would otherwise hide the new one too soon.
        _tutorialTimer.Stop();
        if (visible) _tutorialTimer = StartRoutine(HideTutorialLater());
    }

    Routine HideTutorialLater() {
        co_await Wait::Seconds(_general->hidePaytableTutorialDelay);
        _tutorial->SetActive(false);
    }

    Slide _containerSlide;
    Slide _buttonSlide;
    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<UpdatedPaytableVisibilityNotification> _visibilityUpdated;
    Inject<lobby::UpdatedPaytableTutoriaVisibilityNotification> _tutorialUpdated;
    Inject<SetPayTableVisibilityAction> _setVisibility;
    Inject<VideoBingoPaytableHasBeenShowAction> _hasBeenShown;
    Handle<Button> _showButton;
    Handle<Button> _hideButton;
    Handle<Node> _container;
    Handle<Node> _tutorial;
    RoutineHandle _tutorialTimer;
};
PLEXO_COMPONENT(ToggablePaytableView);

class PaytableInstantiator final : public Component {
    // The factory is typed by the base table, so a prefab with the sliding table fits as well.
    void Start() override { _factory.Create(_prefabs->paytable, GetNode()); }

    FromSceneAssetBundles<FixedPaytableView> _factory;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
};
PLEXO_COMPONENT(PaytableInstantiator);

}  // namespace plexo::games::videobingo
