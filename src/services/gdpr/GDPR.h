#pragma once

#include "core/IConsentService.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/device/Device.h"
#include "services/gdpr/BackendConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace com::brasmo::gdpr {

// Hosts the consent service's timed routines on a hidden object that survives scene loads.
class GdprRoutineHost final : public Engine::Component {};

// The privacy-policy consent: its state in the preference store, its registration with the
// consent backend and the user id the backend hands out. One per process; the game never waits
// for the backend.
class GDPR final : public Quarvel::IConsentService, public std::enable_shared_from_this<GDPR> {
public:
    static constexpr const char* PRIVACY_STATE_PREFS_KEY = backend::BackendConfig::PRIVACY_STATE_PREFS_KEY;
    static constexpr const char* PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY = backend::BackendConfig::PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY;
    static constexpr const char* BACKEND_UP_TO_DATE_PREFS_KEY = backend::BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY;
    static constexpr const char* HostObjectName = "com.brasmo.gdpr";
    static constexpr const char* ReleaseBuildType = "Release";
    static constexpr float RegistrationRetrySeconds = 5.0f;
    static constexpr float StatusRetrySeconds = 60.0f;
    static constexpr std::chrono::milliseconds RequestTimeout{30000};

    static std::shared_ptr<GDPR> Shared();
    static GDPR& Instance() { return *Shared(); }

    PolicyStateType PolicyState() const override;
    // Writes the preference and saves the store.
    void SetPolicyState(PolicyStateType state);
    std::int64_t UpdateTimestamp() const;
    void SetUpdateTimestamp(std::int64_t seconds);
    bool BackendUpToDate() const override;
    void SetBackendUpToDate(bool upToDate);

    std::int64_t UserId() const;
    bool IsUserIdValid() const { return UserId() != 0; }
    // Invoked after a new id from the backend is stored.
    Engine::Signal<> UserIdChangedCallback;

    void AcceptPolicy() override;
    void RejectPolicy();
    void UploadToServer() override;
    void CheckNewPolicy() override;
    void OpenTerms();
    void OpenPrivacy();

    // The "Release" server config, looked up once; null when absent or without address or key
    // (the service then works offline).
    const backend::ServerConfig* Server();
    // Replaces the configuration (tests).
    void SetConfig(std::shared_ptr<backend::BackendConfig> config);

    bool IsRegistering() const { return _registering; }
    bool IsCheckingStatus() const { return _checking; }

private:
    using Answer = Engine::AdvertisingIdAnswer;

    void RecordAnswer(PolicyStateType state);
    // Asks the device for its advertising identifier; the fallback answer at once when it cannot.
    void WithAdvertisingId(std::function<void(const Answer&)> next);
    GdprRoutineHost& Host();
    void StartRegistration(std::string idfa, std::string idfaError);
    void CheckNewPolicyLater();
    void RequestPolicyStatus(std::string idfa, std::string idfaError);
    Engine::Routine RegistrationRoutine(std::string idfa, std::string idfaError);
    Engine::Routine StatusRoutine(std::string idfa, std::string idfaError);
    Engine::Routine Delayed(float seconds, std::function<void()> then);
    void TakeUserId(std::int64_t id);
    void OpenPage(const char* path);

    std::shared_ptr<backend::BackendConfig> _config;
    bool _configRead = false;
    bool _offlineLogged = false;
    bool _registering = false;
    bool _checking = false;
    std::weak_ptr<GdprRoutineHost> _host;
};

} // namespace com::brasmo::gdpr
