/*
 * Declares the requests of the four-hour bonus and the results they give: the times of the wait,
 * nothing at all, or a prize with its balance. Each request is a RestInteractor that takes a
 * RestRequestVo and overrides Interact.
 */
#pragma once

#include "rewards/bono4h/bono4h_flows.h"
#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"

namespace plexo::rewards {

// Both times are in seconds, already divided down from the server's milliseconds.
struct Bono4HAvaiabilityResponseVo {
    Float nextIntervalBonusSeconds = 0;
    Float collectBonusDurationSeconds = 0;
};

class CheckIfAvaiableBono4HInteractor final : public RestInteractor<RestRequestVo, Bono4HAvaiabilityResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

class GetBono4HCollectorDataInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct PlayBono4HResponseVo {
    Bono4HPrizePresentationPoco obtainedPrize;
    /// The counters that the answer told. The balance is asked for where it is not whole.
    ToldBalance balance;
};

class PlayBono4HInteractor final : public RestInteractor<RestRequestVo, PlayBono4HResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::rewards
