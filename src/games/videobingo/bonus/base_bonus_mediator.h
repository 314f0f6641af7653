#pragma once

#include "foundation/view_factory.h"
#include "games/videobingo/bonus/bonus_views.h"

namespace plexo::games::videobingo {

/// The root of a bonus's template. What it creates goes under it, so all views, waits and tweens end with the bonus.
class BaseBonusMediator : public DynamicMono<AssetBundleSceneInfo> {
public:
    /// The manager's view calls it after creating the template. The bonus reports itself loaded when it starts.
    virtual void Initialize();

protected:
    virtual void Dispose() { GetNode().Destroy(); }
    /// Empty for a card that the table does not have; a view made there goes under the bonus.
    Handle<Node> GetCardTransform(Int cardIndex) const;
    /// Starts or stops the wait after which the bonus picks by itself.
    void SetCountdown(bool isActive, Float seconds);
    virtual Int TimeoutItem() { return kTimeoutItem; }
    void OnDispose() override;

    Inject<BonusSelectedItemAction> _selectedItem;
    Inject<BonusItemAnimationEndedAction> _itemAnimationEnded;

private:
    void OnInitialize() override { _bonusLoaded->Fire(); }

    Inject<BonusLoadedAction> _bonusLoaded;
    Inject<NextBonusAction> _nextBonus;
    Inject<DisposeBonusNotification> _disposeBonus;
    RoutineHandle _countdown;
};

struct VideoBingoBaseBonusConfiguration {
    BonusIntroConfig intro;
    AssetBundleSceneInfo background;
    BonusSummaryConfig summary;

    void Describe(Fields& fields);
};

/// A bonus with a board of its own, which comes after an intro and ends in a summary.
class BoardBonusMediator : public BaseBonusMediator {
public:
    void Initialize() override;

protected:
    BonusBackgroundView& Background() const { return *_background; }
    Handle<BonusMarkerView> CreateMarker(const AssetBundleSceneInfo& marker, TextType type) const;
    /// One that follows what the bonus has won.
    void CreateWinMarker(const AssetBundleSceneInfo& marker);
    void OnDispose() override;

    Inject<ZurParser> _zur;
    ViewSound _music;

private:
    /// Over the background, and before the model shows anything.
    virtual void CreateBoard() = 0;
    void PlayIntro(Int cardId);
    void IntroEnded();
    void PlaySummary(const SummaryViewValue& value);

    FromSceneAssetBundles<BonusIntroView> _intros;
    FromSceneAssetBundles<BonusBackgroundView> _backgrounds;
    FromSceneAssetBundles<BonusMarkerView> _markers;
    FromSceneAssetBundles<BonusSummaryView> _summaries;
    Inject<VideoBingoBaseBonusConfiguration> _baseConfiguration;
    Inject<StartBonusIntroNotification> _startIntro;
    Inject<UpdatedBonusWonNotification> _bonusWon;
    Inject<StartBonusSummaryNotification> _startSummary;
    Inject<BonusIntroEndedAction> _introEnded;
    Inject<BonusSummaryEndedAction> _summaryEnded;
    Handle<BonusBackgroundView> _background;
};

}  // namespace plexo::games::videobingo
