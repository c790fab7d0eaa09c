#pragma once

#include "services/PolicyStateType.h"

#include <functional>

namespace Quarvel {

// The privacy-policy consent as the start-up's consent step sees it.
class IConsentService {
public:
    using PolicyStateType = com::brasmo::gdpr::PolicyStateType;

    virtual ~IConsentService() = default;
    // Whether the consent backend holds the stored consent.
    virtual bool BackendUpToDate() const = 0;
    virtual PolicyStateType PolicyState() const = 0;
    // Sends the stored consent in the background.
    virtual void UploadToServer() = 0;
    // Asks in the background whether a newer policy exists.
    virtual void CheckNewPolicy() = 0;
    // Records the acceptance (and sends it); returns at once.
    virtual void AcceptPolicy() = 0;
};

// The consent window: shows itself and calls back when the player accepts.
class IAgreementWindow {
public:
    virtual ~IAgreementWindow() = default;
    virtual void Show(std::function<void()> onAccepted) = 0;
};

} // namespace Quarvel
