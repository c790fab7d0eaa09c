/*
 * Keeps the consent state, its time stamp and the backend flag as three separate preference
 * entries. AcceptPolicy writes all three and then saves once, and the two getters read the store
 * afresh on each call. A missing entry reads as 0.
 */
#include "core/PreferencesConsentService.h"

#include "engine/Application.h"
#include "engine/Preferences.h"

#include <chrono>
#include <string>

namespace Quarvel {

bool PreferencesConsentService::BackendUpToDate() const {
    return Engine::Preferences::Instance().GetInt(BACKEND_UP_TO_DATE_PREFS_KEY, 0) == 1;
}

IConsentService::PolicyStateType PreferencesConsentService::PolicyState() const {
    const int stored = Engine::Preferences::Instance().GetInt(PRIVACY_STATE_PREFS_KEY, 0);
    // The range check comes before the cast, so a stored 7 or -1 reads as None instead of an enum
    // value without a name.
    return stored >= 0 && stored <= 3 ? static_cast<PolicyStateType>(stored) : PolicyStateType::None;
}

void PreferencesConsentService::AcceptPolicy() {
    auto& preferences = Engine::Preferences::Instance();
    const auto now = Engine::Application::Instance().Clock().UtcNow();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    preferences.SetString(PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY, std::to_string(seconds));
    preferences.SetInt(PRIVACY_STATE_PREFS_KEY, static_cast<int>(PolicyStateType::Accepted));
    preferences.SetInt(BACKEND_UP_TO_DATE_PREFS_KEY, 0);
    preferences.Save();
}

} // namespace Quarvel
