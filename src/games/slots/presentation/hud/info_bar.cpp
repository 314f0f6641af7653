// The line under the reels: on the left the bet or the prize being shown, on the right what the last play paid.
#include "app/texts/text_manager.h"
#include "engine/text/text.h"
#include "foundation/zur_parser.h"
#include "games/common/bets_model.h"
#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {
namespace {

/// The bar's sentences, each of which ends in an amount.
class InfoTexts {
public:
    // The amount is passed first but goes into the text last, after the counts. A call with amount
    // 50 and count 3 fills the sentence with 3 and then the formatted 50.
    template <class... Counts>
    std::string Get(const std::string& key, Long amount, Counts... counts) const {
        return _texts->GetTextWithValues(key, counts..., _zur->GetFormattedText(amount, _zur->Types().slots.gamePays));
    }

private:
    Inject<ITextManager> _texts;
    Inject<ZurParser> _zur;
};

// Turns amounts and prizes into signals for the two views of the bar. Apart from the last game's
// pay it stores nothing, so a view that subscribes late misses what was fired before.
class SlotsTextInfoModel final : public Object, public ISlotsTextInfoModel {
public:
    void SetCreditsTextInfoVisible(Long bet) override { _showBet->Fire(bet); }

    void SetLinePrize(Int lineId, Long value) const {
        _showPrize->Fire(_texts.Get("SLOTS_LINE_PRIZE_CREDITS_TEXT_INFO", value, lineId + 1));
    }

    void SetScatterPrizes(Long scatters, Long value) const {
        // Without scatters nothing is fired, and the text already on show stays.
        if (scatters > 0) _showPrize->Fire(_texts.Get("SLOTS_SCATTERS_CREDITS_TEXT_INFO", value, scatters));
    }

    Long GamePays() const override { return _gamePays; }
    // The amount is stored before the signal goes out, so listeners that ask GamePays() get the
    // new one. Hiding the text later does not reset it.
    void SetGamePays(Long amount) { _showGamePays->Fire(_gamePays = amount); }
    void SetFreeGamePays(Long amount) const { _showFreeGamePays->Fire(amount); }
    void SetAllFreeGamesPay(Long amount) override { _showAllFreeGamesPay->Fire(amount); }

    void SetGamePaysActive(bool active) override {
        // True does nothing, because the text needs an amount: it comes back with the next
        // SetGamePays.
        if (!active) _hideGamePays->Fire();
    }

    void DisableAllGamePaysTextLines() const {
        _hideGamePays->Fire();
        _hideFreeGamePays->Fire();
        _hideAllFreeGamesPay->Fire();
    }

private:
    InfoTexts _texts;
    Inject<SlotsUpdateDefaultTextInfoNotification> _showBet;
    Inject<SlotsUpdateTextInfoNotification> _showPrize;
    Inject<SlotsRecountGamePaysNotification> _showGamePays;
    Inject<SlotsRecountOneFreeGamesNotification> _showFreeGamePays;
    Inject<SlotsRecountAllFreeGamesNotification> _showAllFreeGamesPay;
    Inject<DisableGamePaysTextNotification> _hideGamePays;
    Inject<DisableFreeGamePaysTextNotification> _hideFreeGamePays;
    Inject<DisableAllFreeGamesPayTextNotification> _hideAllFreeGamesPay;

    Long _gamePays = 0;
};

// Injects the model's class and not its interface, which lacks the setters these controllers call.
class PaysTextController : public Object {
protected:
    Inject<SlotsTextInfoModel> _info;
    Inject<IRecountModel> _recount;
};

struct SlotsSetGamePaysTextInfoController final : PaysTextController {
    void Execute() const { _info->SetGamePays(_recount->WonValue()); }
};

struct SlotsSetFreeGamePaysTextInfoController final : PaysTextController {
    // In a bonus the counter goes on from the earlier wins, so the difference is what this one
    // game paid: from 500 to 650 gives 150. The start value must still be the one from before the
    // game.
    void Execute() const { _info->SetFreeGamePays(_recount->WonValue() - _recount->CurrentWonValue()); }
};

struct DisableAllGamePaysLineTextController final : PaysTextController {
    void Execute() const { _info->DisableAllGamePaysTextLines(); }
};

// Picks the source of prizes anew at each request, since the same views ask for spun and for
// restored prizes.
class PrizeTextController : public Object {
protected:
    /// The mode can change while restored prizes still blink, so the prize asked for need not be in it.
    const IMarkPrizesModel& Marks() const { return _mode->GameMode() == GameModes::Restoration ? *_restored : *_spun; }

    Inject<SlotsTextInfoModel> _info;

private:
    Inject<ISlotsGameModeModel> _mode;
    Inject<IMarkPrizesModel> _spun{kMarkPrizesModel};
    Inject<IMarkPrizesModel> _restored{kRestoreMarkPrizesModel};
};

struct SlotsLinePrizesTextInfoController final : PrizeTextController {
    void Execute(Int index) const {
        const ObtainedLinePrizes& prizes = Marks().GetMarkPrizesPoco().markLinePrize.obtainedLinePrizes;
        // The index is a place in the list of won prizes, not a line number; the line comes from
        // the entry. An index outside the list leaves the text alone.
        if (index >= 0 && index < std::ssize(prizes)) _info->SetLinePrize(prizes[index].lineId, prizes[index].value);
    }
};

struct SlotsScatterPrizesTextInfoController final : PrizeTextController {
    void Execute(Int index) const {
        const ObtainedScatterPrizes& prizes = Marks().GetObtainedScatterPrizes();
        // The number shown is how many scatters the prize covers, taken from its occurrences.
        if (index >= 0 && index < std::ssize(prizes))
            _info->SetScatterPrizes(std::ssize(prizes[index].occurrences), prizes[index].won);
    }
};

/// Shows one text at a time.
class TextInfoView : public Component {
protected:
    void Show(Text& label, std::string text) {
        // The old label is hidden before the new one is shown. In this order it also works when
        // both are the same label.
        if (_shown) Hide(*_shown);
        _shown = label;
        label.SetText(std::move(text));
        label.GetNode().SetActive(true);
    }

    // Leaves _shown as it is, so the next Show may hide an already hidden label, which changes
    // nothing.
    static void Hide(const Text& label) { label.GetNode().SetActive(false); }

    InfoTexts _texts;

private:
    Handle<Text> _shown;
};

class SlotsTextInfoLeftView final : public TextInfoView {
public:
    void Describe(Fields& fields) override {
        fields.Required("bet", _bet);
        fields.Required("prize", _prize);
    }

private:
    void Awake() override {
        // A new bet replaces the text of a prize at once. The second signal brings the bet back
        // without a change of bet.
        _betChanged->Add(this, [this](const BetItemPoco& bet) { ShowBet(bet.betValue); });
        _showBet->Add(this, &SlotsTextInfoLeftView::ShowBet);
        _showPrize->Add(this, [this](const std::string& text) { Show(*_prize, text); });
    }

    void ShowBet(Long bet) { Show(*_bet, _texts.Get("SLOTS_DEFAULT_TEXT_INFO", bet)); }

    Inject<UpdatedBetNotification> _betChanged;
    Inject<SlotsUpdateDefaultTextInfoNotification> _showBet;
    Inject<SlotsUpdateTextInfoNotification> _showPrize;

    Handle<Text> _bet;
    Handle<Text> _prize;
};

class SlotsTextInfoRightView final : public TextInfoView {
public:
    void Describe(Fields& fields) override {
        fields.Required("gamePays", _gamePays);
        fields.Required("freeGamePays", _freeGamePays);
        fields.Required("allFreeGamesPay", _allFreeGamesPay);
    }

private:
    // Gives each label its own text key and its own pair of signals to show and hide it.
    void Awake() override {
        Link(_gamePays, "SLOTS_GAME_PAYS_INFO", *_showGamePays, *_hideGamePays);
        Link(_freeGamePays, "SLOTS_FREE_GAME_ONE_PAY_INFO", *_showFreeGamePays, *_hideFreeGamePays);
        Link(_allFreeGamesPay, "SLOTS_FREE_GAME_MULTIPLE_PAYS_INFO", *_showAllFreeGamesPay, *_hideAllFreeGamesPay);
    }

    // The label starts hidden. The handlers outlive this call, so they copy the handle and the
    // key's pointer; the key must therefore be a literal or live as long as the view.
    void Link(const Handle<Text>& label, const char* key, Signal<Long>& show, Signal<>& hide) {
        Hide(*label);
        show.Add(this, [this, label, key](Long amount) {
            // An amount of 0 hides the label instead of announcing a win of nothing. It touches
            // just this label, so another one on show stays.
            amount != 0 ? Show(*label, _texts.Get(key, amount)) : Hide(*label);
        });
        hide.Add(this, [label] { Hide(*label); });
    }

    Inject<SlotsRecountGamePaysNotification> _showGamePays;
    Inject<SlotsRecountOneFreeGamesNotification> _showFreeGamePays;
    Inject<SlotsRecountAllFreeGamesNotification> _showAllFreeGamesPay;
    Inject<DisableGamePaysTextNotification> _hideGamePays;
    Inject<DisableFreeGamePaysTextNotification> _hideFreeGamePays;
    Inject<DisableAllFreeGamesPayTextNotification> _hideAllFreeGamesPay;

    Handle<Text> _gamePays;
    Handle<Text> _freeGamePays;
    Handle<Text> _allFreeGamesPay;
};

}  // namespace

PLEXO_COMPONENT(SlotsTextInfoLeftView);
PLEXO_COMPONENT(SlotsTextInfoRightView);

// Other code reaches the model through its interface, the controllers here through its class, so
// both are named in the binding.
void BindInfoBar(Container& room) {
    room.Bind<SlotsTextInfoModel, ISlotsTextInfoModel>();
    room.BindHandler<SlotsUpdateLinePrizeTextInfoAction, SlotsLinePrizesTextInfoController>();
    room.BindHandler<SlotsUpdateScatterPrizeTextInfoAction, SlotsScatterPrizesTextInfoController>();
    room.BindHandler<SlotsSetGamePaysTextInfoAction, SlotsSetGamePaysTextInfoController>();
    room.BindHandler<SlotsSetFreeGamePaysTextInfoAction, SlotsSetFreeGamePaysTextInfoController>();
    room.BindHandler<DisableAllGamePaysLineTextAction, DisableAllGamePaysLineTextController>();
}

}  // namespace plexo::games::slots
