#pragma once

#include "core/IConsentService.h"

namespace Quarvel {

// The consent kept in the preference store under the consent service's keys, with no backend:
// sending and checking do nothing. It stands in until the consent service with its backend.
class PreferencesConsentService final : public IConsentService {
public:
    static constexpr const char* PRIVACY_STATE_PREFS_KEY = "com.brasmo.gdpr.state";
    static constexpr const char* PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY = "com.brasmo.gdpr.update_time";
    static constexpr const char* BACKEND_UP_TO_DATE_PREFS_KEY = "com.brasmo.gdpr.backend_up_to_date";

    bool BackendUpToDate() const override;
    PolicyStateType PolicyState() const override;
    void UploadToServer() override {}
    void CheckNewPolicy() override {}
    // Stamps the time, stores Accepted, marks the backend as not up to date and saves the store.
    void AcceptPolicy() override;
};

} // namespace Quarvel
