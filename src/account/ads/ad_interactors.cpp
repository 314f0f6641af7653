/*
 * Asks the game server about rewarded ads and starts the ads service. Each REST interactor names a
 * DTO and a mapper for Send or SendWithBody: the DTO's Describe ties the JSON members to fields,
 * and the mapper picks out the value that the caller gets. Starting the ads service sends no REST
 * request: it calls IRewardedAds and turns an exception into a report and an error answer.
 */
#include "account/ads/ad_interactors.h"

namespace plexo::account {
namespace {

struct GetAdMobConfigResponseDto : RestResponseDto {
    Int requiredLevel = 0;

    void Describe(JsonFields& fields) { fields("requiredLevel", requiredLevel); }
};

struct GetMillisToNextAdResponseDto : RestResponseDto {
    Long millisToNextAd = 0;

    void Describe(JsonFields& fields) { fields("millisToNextAd", millisToNextAd); }
};

struct GetAdPrizeResponseDto : RestResponseDto {
    // Optional, so that a prize left out can be told from a prize of 0; GetAdPrizeInteractor
    // passes it through Required.
    std::optional<Long> prize;

    void Describe(JsonFields& fields) { fields("prize", prize); }
};

struct OpenAdRequestDto : RestRequestDto {
    std::string appId;
    std::string blockId;

    void Describe(JsonFields& fields) {
        fields("appId", appId);
        fields("blockId", blockId);
    }
};

struct OpenAdResponseDto : RestResponseDto {
    std::optional<std::string> adKey;

    void Describe(JsonFields& fields) { fields("adKey", adKey); }
};

struct RedeemAdResponseDto : RestResponseDto {
    std::optional<std::string> key;
    // Unlike the prize above, this one goes on to the caller unchecked, because the redeem has
    // been paid even when the answer does not name it.
    std::optional<Long> prize;
    std::optional<BalanceResponseDto> balance;
    Long millisToSeeNext = 0;

    void Describe(JsonFields& fields) {
        fields("key", key);
        fields("prize", prize);
        fields("balance", balance);
        fields("millisToSeeNext", millisToSeeNext);
    }
};

/// An answer is a redeem paid, whatever members it leaves out: a prize untold is the one on offer, and a balance untold
/// is asked for.
RedeemAdResponseVo MapRedeem(const RedeemAdResponseDto& dto) {
    return {dto.prize, MapBalance(dto.balance), dto.millisToSeeNext};
}

/// The key is not the one on show: an earlier copy of the redeem may have used it.
constexpr std::string_view kUnknownKey[] = {"ADS-0002"};

}  // namespace

void GetAdMobConfigInteractor::Interact(const RestRequestVo& request) {
    Send<GetAdMobConfigResponseDto>(request, [](const auto& dto) { return dto.requiredLevel; });
}

void GetMillisToNextAdInteractor::Interact(const RestRequestVo& request) {
    Send<GetMillisToNextAdResponseDto>(request, [](const auto& dto) { return dto.millisToNextAd; });
}

void GetAdPrizeInteractor::Interact(const RestRequestVo& request) {
    Send<GetAdPrizeResponseDto>(request, [](const auto& dto) { return Required(dto.prize); });
}

void OpenAdInteractor::Interact(const OpenAdRequestVo& request) {
    SendWithBody<OpenAdResponseDto>(
        request, [](const auto& ad) { return OpenAdRequestDto{.appId = ad.appId, .blockId = ad.blockId}; },
        [](const auto& dto) { return Required(dto.adKey); });
}

void RedeemAdInteractor::Interact(const RestRequestVo& request) {
    // A redeem pays, so a repeat must not look like a failure: the codes in kUnknownKey are handed
    // over as alreadyDone.
    Send<RedeemAdResponseDto>(request, MapRedeem,
                              {.alreadyDone = kUnknownKey, .namesItsRun = true, .settlesItsRun = true});
}

void InitAdMobService::DoSend(const std::string& appId) {
    try {
        _ads->Initialize(appId, true);
    } catch (const std::exception& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kAdMobError, fmt::format("Error on InitAdMobService: {}", error.what())});
        // The return keeps OnEnded from firing after a failure, so a call ends either in an error
        // or in OnEnded.
        return OnErrorHandler({.message = error.what()});
    }
    // It stands outside the try, so an exception from a listener is not reported as an AdMob
    // error.
    OnEnded.Fire({});
}

}  // namespace plexo::account
