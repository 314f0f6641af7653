/*
 * Runs the chain of bonus games in a play, and makes each one from the room's templates.
 * SetNextBonus stores what comes next, and NextState acts on it: it fires the bonus's id, on which
 * BonusManagerView creates and initializes the matching template. The loaded bonus calls NextState
 * to be marked as running, and NextBonusController calls it again once that bonus is gone. Then
 * either the next one starts or the round is moved on and the manager cleared.
 */
#include "games/videobingo/bonus/bonus_manager.h"
#include "engine/scene/installer.h"
#include "foundation/exceptions.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/bonus_request.h"
#include "lobby/tutorials/tutorial_signals.h"

namespace plexo::games::videobingo {

void BonusManagerModel::SetNextBonus(const std::string& bonus, bool isLastBonus, Int,
                                     std::optional<GameInfoDomainLayerPoco> gameRestorationInfo,
                                     const Json& additionalGameInfo) {
    _nextBonus = bonus;
    _isLastBonus = isLastBonus;
    _nextRestorationInfo = std::move(gameRestorationInfo);
    _additionalInfo = additionalGameInfo;
    // A missing key keeps the earlier value, while a key with anything but an integer clears it.
    // After 500, an answer without the key leaves 500, and one with null leaves none.
    if (const Json* const jackpot = additionalGameInfo.Find("miniJackpotValue"))
        _miniJackpotValue = jackpot->IsInteger() ? std::optional(jackpot->AsInteger()) : std::nullopt;
}

// Two bonuses in a row go Waiting, NextBonus, Running, NextBonus, Running and back to Waiting.
void BonusManagerModel::NextState() {
    switch (_state) {
        case StateType::Waiting:
            // The bar shows the credits from before the game's win until the summaries count it in.
            _creditsBeforeTheGame = _user->StartRecountCredits();
            // The mark that BonusSession compares with: once the user's order differs from it,
            // another balance has set the credits, and the bar is taken to hold those.
            _creditsLeftAt = _user->CreditsOrder();
            _creditsOnTheBar.reset();
            return StartNextBonus();
        case StateType::NextBonus: _state = StateType::Running; return;
        case StateType::Running:
            Log::Debug("BonusManagerModel IsLastBonus: {}", _isLastBonus ? "True" : "False");
            return _isLastBonus ? End() : StartNextBonus();
        // The abandoned bonus's view has closed; a login restores the bonus.
        case StateType::Abandoned: _state = StateType::Waiting; return;
    }
}

void BonusManagerModel::StartNextBonus() {
    // Set before the signal fires, so that a NextState call made while the bonus is being created
    // already finds it. The answered credits go too, or Settle would take an earlier bonus's
    // answer for this one's.
    _state = StateType::NextBonus;
    _answeredCredits.reset();
    _enabledBonus->Fire(_nextBonus);
}

void BonusManagerModel::End() {
    // The round asks whether another bonus follows, so it goes first.
    _videoBingoGame->NextState();
    // From here on HasNextBonus() returns true again, since the last-bonus flag is reset.
    Clear();
}

// Clear sets Waiting, so Abandoned has to be set after it. That state uses up the one NextState
// call that the closing view brings; in Waiting, the call would start a bonus with an empty id.
void BonusManagerModel::Abandon() {
    Clear();
    _state = StateType::Abandoned;
}

// Keeps the additional info, the jackpot and the credits. The credits are set anew when the next
// game's first bonus starts.
void BonusManagerModel::Clear() {
    _state = StateType::Waiting;
    _nextBonus.clear();
    _isLastBonus = false;
    _nextRestorationInfo.reset();
}

// Gives 0 when no card is rewarded, and also when there are no cards.
Int FirstBonusCard(const ICardsModel& cards) {
    const auto rewarded = std::ranges::find_if(cards.Cards(), &CardViewValue::isBonusRewarded);
    return rewarded == cards.Cards().end() ? 0 : rewarded->id;
}

namespace {

constexpr Int kTutorialWinPage = 2;

// One template can serve several server ids.
struct BonusConfiguration : AssetBundleSceneInfo {
    std::vector<std::string> serverIds;

    void Describe(Fields& fields) {
        AssetBundleSceneInfo::Describe(fields);
        fields.Required("serverIds", serverIds);
    }
};

/// Which of the room's bonus templates each of the server's bonus ids starts.
struct VideoBingoBonusManagerConfiguration {
    std::vector<BonusConfiguration> bonuses;

    void Describe(Fields& fields) { fields.Required("bonuses", bonuses); }
};

/// Where the bonuses are made.
struct BonusParent {
    Handle<Node> node;
};

class BonusesFactory {
public:
    Handle<BaseBonusMediator> Create(const std::string& bonusId) const {
        for (const BonusConfiguration& bonus : _configuration->bonuses) {
            // The first template that lists the id wins, so the order of the configuration matters
            // if two share one.
            if (std::ranges::count(bonus.serverIds, bonusId) > 0)
                return _mediators.Create<AssetBundleSceneInfo>(bonus, _parent->node);
        }
        throw PresentationLayerException("BonusManager install configuration error. Tried to fetch bonus with ID: " +
                                         bonusId + " but no match was found.");
    }

private:
    Inject<VideoBingoBonusManagerConfiguration> _configuration;
    Inject<BonusParent> _parent;
    FromSceneAssetBundles<BaseBonusMediator> _mediators;
};

class BonusManagerView final : public Object, public IInitializable {
public:
    void Initialize() override { _enabledBonus->Add(this, &BonusManagerView::EnableBonus); }

private:
    void EnableBonus(const std::string& id) {
        // An unknown id throws in Create, and a template may throw in Initialize. Both end as a
        // reported failure here, and the manager is left in NextBonus.
        _errors.Attempt([&] { _factory.Create(id)->Initialize(); });
    }

    BonusesFactory _factory;
    BonusErrors _errors;
    Inject<EnabledBonusNotification> _enabledBonus;
};

class NextBonusController final {
public:
    void Execute() {
        // Before NextState, which may start the next bonus at once: stopping afterwards could cut
        // off that bonus's own sounds.
        _sounds->Stop(SoundType::Master, true);
        _manager->NextState();
        // Tests the round's win so far, so this can happen between two bonuses as well as after
        // the last.
        if (_round->Won() > 0) _goToTutorialPage->Fire(kTutorialWinPage);
    }

private:
    Inject<BonusManagerModel> _manager;
    Inject<IVideoBingoGameModel> _round;
    Inject<ISoundManagerForViews> _sounds;
    Inject<lobby::TutorialGoToPageAction> _goToTutorialPage;
};

}  // namespace

/// Gives a room its bonus games. Each is a template whose own installer binds all that it needs.
class BonusManagerInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Required("configuration", _configuration);
        fields.Required("bonusParent", _parent.node);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_configuration);
        container.BindValue(_parent);
        // Bound under both types: the bonus games inject the class, while the interface offers
        // only what the round needs to drive the chain.
        container.Bind<BonusManagerModel, IBonusManagerModel>();
        container.Bind<BonusManagerView>();
        container.BindHandler<NextBonusAction, NextBonusController>();
    }

private:
    VideoBingoBonusManagerConfiguration _configuration;
    BonusParent _parent;
};
PLEXO_COMPONENT(BonusManagerInstaller);

}  // namespace plexo::games::videobingo
