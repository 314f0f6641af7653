/*
 * Says why the store could not start or a purchase failed; TestStore also reports a purchase
 * failure's name as its code.
 */
#pragma once

namespace plexo::platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

}  // namespace plexo::platform
