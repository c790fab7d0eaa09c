#pragma once

#include "services/PurchasingAnalyticsParameters.h"
#include "ui/WindowType.h"

#include <string>
#include <utility>

// Events of the course of an in-app purchase.

namespace Quarvel::Events {

// A purchase began: Source is "from_button" or "from_restore", Window the name of the WindowType
// member of the window on top when it began.
struct Purchase_Started {
    std::string OfferId;
    std::string Source;
    std::string Window;

    Purchase_Started() = default;
    Purchase_Started(std::string offerId, std::string source, UI::WindowType window);
};

// A failure of the purchase path: Status "error" (Message is a code name), "exception" or "failed".
struct PurchasingError {
    using PurchasingErrorCodes = Purchasing::Analytics::PurchasingAnalyticsParameters::PurchasingErrorCodes;

    std::string Status;
    std::string Message;

    PurchasingError() = default;
    PurchasingError(std::string status, PurchasingErrorCodes msg);
    PurchasingError(std::string status, std::string msg) : Status(std::move(status)), Message(std::move(msg)) {}
};

// The bought offer has been credited.
struct Purchase_Complete {
    std::string OfferId;

    Purchase_Complete() = default;
    explicit Purchase_Complete(std::string offerId) : OfferId(std::move(offerId)) {}
};

// A successful purchase has been applied, credited and saved.
struct Purchase_Done {};

} // namespace Quarvel::Events
