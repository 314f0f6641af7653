/*
 * Sends three shop requests over REST and turns each answer into the value its caller waits for,
 * through a mapping function or with the answer unchanged.
 */
#include "shop/domain/shop_interactors.h"

#include "shop/data/shop_answers.h"

namespace plexo::shop {
namespace {

struct ShopBonusRedeemResponseDto {
    // Optional, so an answer that tells no balance reaches MapBalance as an empty optional.
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) { fields("balance", balance); }
};

/// The tickets are not ready: an earlier copy of the redeem may have taken them.
constexpr std::string_view kNotReady[] = {"SHP-0003"};

}  // namespace

void GetAvailableProductsInteractor::Interact(const RestRequestVo& request) {
    Send<Json>(request, MapAvailableProducts);
}

void ShopBonusAvailabilityInteractor::Interact(const RestRequestVo& request) {
    Send<ShopBonusAvailabilityResponseVo>(request, std::identity());
}

// Adds the server's message to the log, then leaves the making of the error value to the base
// class.
ResponseErrorVo ShopBonusAvailabilityInteractor::ParseResponseError(const ResponseErrorDto& error) {
    Log::Error("Error ShopBonusAvailability rest service: {}", error.message);
    return RestInteractor::ParseResponseError(error);
}

void ShopBonusRedeemInteractor::Interact(const RestRequestVo& request) {
    Send<ShopBonusRedeemResponseDto>(request, [](const auto& dto) { return MapBalance(dto.balance); },
                                     {.alreadyDone = kNotReady, .settlesItsRun = true});
}

}  // namespace plexo::shop
