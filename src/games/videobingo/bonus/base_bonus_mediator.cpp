/*
 * Runs the visible life of a bonus from signals and reports each finished stage back. For a bonus
 * with a board, the intro comes first, then the background and board, and at the end the summary.
 * Destroying the bonus node leads to the request for the next bonus.
 */
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/table/cards_mediator.h"

namespace plexo::games::videobingo {

void BaseBonusMediator::Initialize() {
    _disposeBonus->Add(this, &BaseBonusMediator::Dispose);
}

void BaseBonusMediator::OnDispose() {
    // When the whole room is being torn down the parent is destroyed as well, and no further bonus
    // must be started in it.
    const bool roomRemains = !GetNode().Parent()->IsDestroyed();
    if (roomRemains) _nextBonus->Fire();
}

Handle<Node> BaseBonusMediator::GetCardTransform(Int cardIndex) const {
    const Handle<CardView> card = GetContainer().Resolve<CardsMediator>().FindCard(cardIndex);
    return card ? Handle<Node>(card->GetNode()) : nullptr;
}

void BaseBonusMediator::SetCountdown(bool isActive, Float seconds) {
    // Stopping the old wait first keeps a restart from leaving two running, which would pick
    // twice. The item is chosen when the time is up, not when the wait starts.
    _countdown.Stop();
    if (isActive) _countdown = StartRoutine(CallAfter(seconds, [this] { _selectedItem->Fire(TimeoutItem()); }));
}

void VideoBingoBaseBonusConfiguration::Describe(Fields& fields) {
    fields.Required("intro", intro);
    fields.Required("background", background);
    fields.Required("summary", summary);
}

void BoardBonusMediator::Initialize() {
    BaseBonusMediator::Initialize();
    _startIntro->Add(this, &BoardBonusMediator::PlayIntro);
    _startSummary->Add(this, &BoardBonusMediator::PlaySummary);
}

void BoardBonusMediator::OnDispose() {
    _music.Stop();
    BaseBonusMediator::OnDispose();
}

Handle<BonusMarkerView> BoardBonusMediator::CreateMarker(const AssetBundleSceneInfo& marker, TextType type) const {
    return _markers.Create(type, marker);
}

void BoardBonusMediator::CreateWinMarker(const AssetBundleSceneInfo& marker) {
    const Handle<BonusMarkerView> view = CreateMarker(marker, _zur->Types().videoBingo.bonus.won);
    _bonusWon->Add(view.Get(), &BonusMarkerView::UpdateValue);
}

void BoardBonusMediator::PlayIntro(Int cardId) {
    const BonusIntroConfig& intro = _baseConfiguration->intro;
    // Any other type of intro, or a card not on the table, leaves the place empty.
    const Handle<Node> place = intro.type == BonusIntroType::Card ? GetCardTransform(cardId) : nullptr;
    _intros.Create(intro, place)->Ended.Add(this, &BoardBonusMediator::IntroEnded);
}

void BoardBonusMediator::IntroEnded() {
    // The background has to exist before CreateBoard, because Background() dereferences its
    // handle.
    _background = _backgrounds.Create(_baseConfiguration->background);
    CreateBoard();
    _introEnded->Fire();
}

void BoardBonusMediator::PlaySummary(const SummaryViewValue& value) {
    _summaries.Create(_baseConfiguration->summary)->Play(value, [this] { _summaryEnded->Fire(); });
}

}  // namespace plexo::games::videobingo
