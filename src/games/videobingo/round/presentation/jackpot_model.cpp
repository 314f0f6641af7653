/*
 * Keeps the room's jackpots and turns each into what is shown: its name, its whole value and the
 * share that the stake would win. Login data, a fresh value and a new stake all pass through
 * ViewOf and leave by a signal of their own. The proportional rules come with SetJackpotsData
 * alone, so a value that arrives before it is shown whole.
 */
#include "games/videobingo/round/presentation/jackpot_model.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace plexo::games::videobingo {
namespace {

constexpr char kBank[] = "BANK";

}  // namespace

void JackpotModel::SetJackpotsData(const std::vector<JackpotValueResponseVo>& jackpots,
                                   JackpotProportionals proportionals, Long stake) {
    // Stored before the loop, because ViewOf looks up the jackpot to add to "BANK" in _jackpots.
    _jackpots = jackpots;
    _proportionals = std::move(proportionals);
    if (!jackpots.empty()) Log::Debug("Jackpot Value == {}", jackpots.front().value);

    std::vector<JackpotViewValue> values;
    for (const JackpotValueResponseVo& jackpot : jackpots) values.push_back(ViewOf(jackpot, stake, false));
    _initialized->Fire(std::move(values));
}

void JackpotModel::SetJackpotData(const JackpotValueResponseVo& jackpot, Long stake) {
    const auto known = std::ranges::find(_jackpots, jackpot.jackpotName, &JackpotValueResponseVo::jackpotName);
    const bool isKnown = known != _jackpots.end();
    // A name that was not in the login data is still shown, but without animation, and it is not
    // added to the list.
    if (isKnown) known->value = jackpot.value;
    _valueChanged->Fire(ViewOf(jackpot, stake, isKnown));
}

void JackpotModel::UpdateJackpots(Long stake) const {
    for (const JackpotValueResponseVo& jackpot : _jackpots) _stakeChanged->Fire(ViewOf(jackpot, stake, false));
}

JackpotViewValue JackpotModel::ViewOf(const JackpotValueResponseVo& jackpot, Long stake, bool hasAnimation) const {
    const Long value = WholeValueOf(jackpot);
    return {jackpot.jackpotName, value, ShareOf(jackpot.jackpotName, value, stake), hasAnimation};
}

Long JackpotModel::WholeValueOf(const JackpotValueResponseVo& jackpot) const {
    if (jackpot.jackpotName != kBank) return jackpot.value;
    const auto other = std::ranges::find_if(_jackpots, [](const auto& each) { return each.jackpotName != kBank; });
    // With "BANK" at 500 and the first other jackpot at 200, 700 is shown; with no other jackpot
    // it stays 500.
    return other != _jackpots.end() ? CheckedAdd(jackpot.value, other->value) : jackpot.value;
}

Long JackpotModel::ShareOf(std::string_view name, Long value, Long stake) const {
    const auto found = _proportionals.find(name);
    if (found == _proportionals.end()) return value;
    const JackpotProportionalDomainLayerPoco& rule = found->second;
    // From maxBet upwards the stake wins everything. The test for a zero maxDen keeps it out of
    // the division below.
    if (!rule.proportionalActive || stake >= rule.maxBet || rule.maxDen == 0) return value;

    // For a stake of 50, a maxBet of 200 and a maxDen of 2, the share is 50 / 400 = 0.125, so a
    // jackpot of 1000 gives 125. A result that does not fit a Long falls back to the whole value.
    const Float share = static_cast<Float>(stake) / (rule.maxDen * static_cast<Float>(rule.maxBet));
    return TryCast<Long>(share * static_cast<Float>(value)).value_or(value);
}

}  // namespace plexo::games::videobingo
