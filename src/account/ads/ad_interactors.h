// The game server decides who is offered an ad, when, and for what prize.
#pragma once

#include "foundation/error_report.h"
#include "platform/ads/rewarded_ads.h"
#include "server/rest/event_service.h"
#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"

namespace plexo::account {

/// Answers the lowest level to which ads are offered.
class GetAdMobConfigInteractor final : public RestInteractor<RestRequestVo, Int> {
public:
    void Interact(const RestRequestVo& request) override;
};

class GetMillisToNextAdInteractor final : public RestInteractor<RestRequestVo, Long> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Answers the credits that the next ad pays.
class GetAdPrizeInteractor final : public RestInteractor<RestRequestVo, Long> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct OpenAdRequestVo : RestRequestVo {
    std::string appId;
    std::string blockId;
};

/// Answers the key with which the ad is redeemed.
class OpenAdInteractor final : public RestInteractor<OpenAdRequestVo, std::string> {
public:
    void Interact(const OpenAdRequestVo& request) override;
};

struct RedeemAdResponseVo {
    /// None when the server did not tell it: it paid the prize on offer.
    std::optional<Long> prize;
    /// The counters that the server told.
    ToldBalance balance;
    Long millisToSeeNext = 0;
};

class RedeemAdInteractor final : public RestInteractor<RestRequestVo, RedeemAdResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Starts the ads service with an application id.
class InitAdMobService final : public EventService<std::string> {
    void DoSend(const std::string& appId) override;

    Inject<IRewardedAds> _ads;
    Inject<DoAnErrorReportSignal> _report;
};

class InitAdMobInteractor final : public Interactor<std::string, Nothing> {
public:
    InitAdMobInteractor() { Relay(_service, std::identity()); }
    void Interact(const std::string& appId) override { _service.Send(appId); }

private:
    InitAdMobService _service;
};

}  // namespace plexo::account
