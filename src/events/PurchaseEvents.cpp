/*
 * Builds the purchase records whose enum arguments are stored as text.
 */
#include "events/PurchaseEvents.h"

#include "core/utils/EnumTraits.h"

namespace Quarvel::Events {

using Core::Utils::EnumTraits;

Purchase_Started::Purchase_Started(std::string offerId, std::string source, UI::WindowType window)
    : OfferId(std::move(offerId)), Source(std::move(source)), Window(EnumTraits<UI::WindowType>::ToString(window)) {}

// Chosen when the caller has an error code; a string message takes the header's overload and is
// stored unchanged.
PurchasingError::PurchasingError(std::string status, PurchasingErrorCodes msg)
    : Status(std::move(status)), Message(EnumTraits<PurchasingErrorCodes>::ToString(msg)) {}

} // namespace Quarvel::Events
