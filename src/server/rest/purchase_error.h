#pragma once

#include "platform/store/store_failures.h"
#include "server/rest/response_error.h"

namespace plexo::server {

enum class IapResponseStatus {
    Initialized,
    NotInitialized,
    PurchasePending,
    PurchaseFailed,
    PurchaseConsumed,
    PurchaseConsumeFailed,
    AddedProduct,
};

/// A failure of the app store. Its server code is the client's own, made from the reason.
struct PurchaseProcessResponseErrorDto : ResponseErrorDto {
    PurchaseProcessResponseErrorDto(IapResponseStatus status, PurchaseFailureReason reason, std::string message)
        : ResponseErrorDto{.serverErrorCode = GetErrorCode(reason), .message = std::move(message)},
          purchaseFailureReason(reason),
          iapResponseStatus(status) {}

    /// "CLI_SHP_0001" to "CLI_SHP_0008", in the order of the reasons, and "CLI_SHP_0009" for any other.
    static std::string GetErrorCode(PurchaseFailureReason reason) {
        return fmt::format("CLI_SHP_{:04}", std::min(static_cast<unsigned>(reason), 8u) + 1);
    }

    std::string ToString() const {
        return ResponseErrorDto::ToString() + ", PurchaseFailureReason: " + EnumName(purchaseFailureReason);
    }

    PurchaseFailureReason purchaseFailureReason;
    IapResponseStatus iapResponseStatus;
};

}  // namespace plexo::server
