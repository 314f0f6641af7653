#include "rewards/bar/credits_game_bar_view.h"

#include "engine/text/text.h"

namespace plexo::rewards {

void CreditsGameBarView::Describe(Fields& fields) {
    fields.Required("amount", _amount);
    fields.Required("collectAnimation", _collectAnimation);
}

void CreditsGameBarView::SetText(Long credits) {
    _shown = credits;
    _zur->SetFormattedText(*_amount, credits, _zur->Types().common.gamificationBar.credits);
}

void CreditsGameBarView::Awake() {
    _collectSound = _sounds->Create(_configuration->collectSound, SoundType::UnPausable, false);
    _playCollectSound->Add(this, [this] { _collectSound->Play(); });
    _updated->Add(this, &CreditsGameBarView::SetText);
    _setFromModel->Add(this, &CreditsGameBarView::SetText);
    _collected->Add(this, &CreditsGameBarView::Collect);
    _collectStopped->Add(this, &CreditsGameBarView::StopCollecting);
    _count->Add(this, &CreditsGameBarView::Count);
    _stopCount->Add(this, &CreditsGameBarView::StopCount);

    if (_user->Credits() != IUserModel::kValueNotInitialized) SetText(_user->Credits());
}

void CreditsGameBarView::OnDestroy() {
    if (_collectSound) _collectSound->Dispose();
}

void CreditsGameBarView::Collect(Long from, Long to) {
    _collectAnimation->SetActive(true);
    _count->Fire({from, to, _configuration->collectAnimationTime});
}

void CreditsGameBarView::StopCollecting(Long credits) {
    _stopCount->Fire();
    SetText(credits);
}

void CreditsGameBarView::Count(const CollectCreditsPoco& count) {
    _hasCounted = true;
    if (count.TweenMustBeCanceled()) {
        StopCount();
        return SetText(count.endValue);
    }
    // A count that is running goes on from where the bar stands. So does one whose credits the bar shows in part
    // already, as when a spin's answer holds a prize still on its way, and one that the bar shows whole holds there:
    // a count never takes the bar down. Its end shows the balance as ever.
    const Long from = _tween ? _shown : std::max(_shown, count.startValue);
    _tween.Kill();
    _tween = _tweens
                 ->Count(this, from, std::max(from, count.endValue), count.duration,
                         [this](Long credits) { SetText(credits); })
                 .OnComplete([this] { EndCount(); });
}

void CreditsGameBarView::StopCount() {
    if (!_hasCounted) return;
    _tween.Kill();
    EndCount();
}

void CreditsGameBarView::EndCount() {
    _collectAnimation->SetActive(false);
    _getCredits->Fire();
    _countCompleted->Fire();
}

PLEXO_COMPONENT(CreditsGameBarView);

}  // namespace plexo::rewards
