/*
 * Holds the string keys of the purchase audit record, the fixed values some of them take, and an
 * enum of failure codes with registered names. Everything is a compile-time constant or a type, so
 * the class is used without an instance.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Purchasing::Analytics {

// Keys and values of the purchase audit record.
class PurchasingAnalyticsParameters {
public:
    // Failure codes of the purchase path; their member names are the error messages.
    enum class PurchasingErrorCodes : std::int32_t {
        // The numbers are written out so that adding or moving a member does not shift the other
        // codes.
        ButtonOfferIsNull = 0,
        // The name itself is the message text, so renaming a member changes what is reported.
        StoreIsNoReady = 1,
        NotAvailableProduct = 2,
        PurchaseSuccessException = 3,
        PayoutCreditingOfferIsNull = 4,
        PayoutCreditingException = 5,
    };
    // The enumerators are repeated here by hand, so a new code has to be added to both lists.
    QUARVEL_NESTED_ENUM_NAMES(PurchasingErrorCodes, "Quarvel.Purchasing.Analytics.PurchasingAnalyticsParameters.PurchasingErrorCodes",
                              ButtonOfferIsNull, StoreIsNoReady, NotAvailableProduct, PurchaseSuccessException, PayoutCreditingOfferIsNull,
                              PayoutCreditingException)

    static constexpr const char* Level = "level";
    static constexpr const char* OfferId = "offer_id";
    static constexpr const char* Source = "source";
    // This and the next constant are values for the Source key, not keys.
    static constexpr const char* SourceFromButton = "from_button";
    static constexpr const char* SourceFromRestore = "from_restore";
    static constexpr const char* Window = "window";
    static constexpr const char* StartEventTime = "start_time";
    // Only the string reaches the record: renaming the constant leaves the data alone, while
    // editing the text produces a different key.
    static constexpr const char* FocusLooseTime = "focus_loose_time";
    static constexpr const char* FocusRestoreTime = "focus_restore_time";
    static constexpr const char* EndEventTime = "end_time";
    static constexpr const char* TimeSpent = "time_spent";
    static constexpr const char* AppFocusLoose = "app_focus_loose";
    static constexpr const char* AppFocusRestore = "app_focus_restore";
    static constexpr const char* IsTimeout = "is_timeout";
    static constexpr const char* PayoutStatus = "payout_status";
    static constexpr const char* TransactionStatus = "transaction_status";
    // The four TransactionStatus values are distinct strings, so a check for "error" matches
    // neither "exception" nor "failed".
    static constexpr const char* TransactionStatusSuccess = "success";
    static constexpr const char* TransactionStatusError = "error";
    static constexpr const char* TransactionStatusException = "exception";
    static constexpr const char* TransactionStatusFailed = "failed";
    static constexpr const char* ErrorMessage = "error_message";
};

} // namespace Quarvel::Purchasing::Analytics
