/*
 * Keeps the row of extra-ball slots, where a number of zero or more marks a slot as taken and a
 * negative one as free. Purchases, restored balls and phantom balls all write into this one row,
 * and listeners learn of it through signals. The slot for the next purchase is chosen beforehand
 * in nextExtraBallPosition and used up by that purchase.
 */
#include "games/videobingo/round/presentation/extra_ball_model.h"

#include <algorithm>

#include "foundation/exceptions.h"

namespace plexo::games::videobingo {
namespace {

bool HoldsBall(const ExtraBallViewValue& slot) {
    return slot.number >= 0;
}

}  // namespace

bool ExtraBallModel::AreAllExtraBallsPurchased() const {
    return std::ranges::all_of(_row, HoldsBall);
}

bool ExtraBallModel::HasPurchasedExtraBalls() const {
    return std::ranges::any_of(_row, HoldsBall);
}

// An explicit position comes back unchecked; SetPurchasedExtraBall relies on the bounds check of
// at() instead.
Int ExtraBallModel::ResolvePosition(Int position) const {
    if (position != kNextFreeSlot) return position;
    const auto slot = std::ranges::find_if_not(_row, HoldsBall);
    if (slot == _row.end()) throw PresentationLayerException("Cannot return valid extraball position");
    return slot->position;
}

bool ExtraBallModel::IsFree(Int position) const {
    if (position == kNextFreeSlot) return !AreAllExtraBallsPurchased();
    // The range test has to come first, since it guards the unchecked index after it.
    return position >= 0 && position < std::ssize(_row) && !HoldsBall(_row[position]);
}

void ExtraBallModel::EmptyRow() {
    _row.clear();
    for (Int position = 0; position < _general->extraBalls; ++position) _row.push_back({position});
}

void ExtraBallModel::ResetExtraBalls() {
    EmptyRow();
    _rowEmptied->Fire();
}

void ExtraBallModel::SetPurchasedExtraBall(Int number) {
    ExtraBallViewValue& slot = _row.at(ResolvePosition(nextExtraBallPosition));
    slot.number = number;
    // The choice holds for one purchase; without this the next ball would overwrite the same slot.
    nextExtraBallPosition = kNextFreeSlot;
    _stopInteraction->Fire();
    _bought->Fire(slot);
    _bigBallNumber->Fire(number);
}

void ExtraBallModel::RestoreExtraBalls(const std::vector<ExtraBallDomainLayerPoco>& balls) {
    // With nothing to restore, no signal goes out and the phantom balls stay unplaced.
    if (balls.empty()) return;
    for (const ExtraBallDomainLayerPoco& ball : balls) {
        // Matched by the stored position; a ball whose position has no slot is skipped.
        const auto slot = std::ranges::find(_row, ball.position, &ExtraBallViewValue::position);
        if (slot != _row.end()) slot->number = ball.number;
    }
    NotifyUpdateExtraBalls();
}

void ExtraBallModel::NotifyUpdateExtraBalls() {
    auto phantom = phantomBalls.begin();
    for (ExtraBallViewValue& slot : _row) {
        // Taken slots are passed over without using up a phantom: with 12 in slot 0 and phantoms
        // 40 and 7, slots 1 and 2 get 40 and 7.
        if (!HoldsBall(slot) && phantom != phantomBalls.end()) slot = {slot.position, *phantom++, true};
    }
    _rowChanged->Fire(_row);
}

void ExtraBallModel::OfferKwikBall(bool offered) {
    isKwikBall = offered;
    bestNumberToBuyWithKwikBall = 0;
    nextExtraBallPosition = kNextFreeSlot;
}

void ExtraBallModel::StartKwikballInteraction() const {
    _bigBallState->Fire(BigBallViewValue::Hidden());
    _stopLoop->Fire();
    _showKwikBall->Fire(ResolvePosition(nextExtraBallPosition));
    _startInteraction->Fire();
}

void ExtraBallModel::StartMagnifierAutoTapCountDown() {
    // Stopped before the restart, so that an earlier countdown does not force a purchase ahead of
    // the full time.
    _countdown.Stop();
    _countdown = _coroutines->StartCoroutine(this, CountDown());
}

Routine ExtraBallModel::CountDown() {
    co_await Wait::Seconds(_general->kwikBallTimeout);
    _forceBuy->Fire();
}

}  // namespace plexo::games::videobingo
