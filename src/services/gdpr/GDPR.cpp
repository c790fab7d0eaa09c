/*
 * Stores the privacy answer in the preferences first and then brings the consent backend in line
 * with it, so an answer counts even without a server. It runs from RecordAnswer through
 * UploadToServer and the advertising id request to RegistrationRoutine, which retries until the
 * stored answer is confirmed. CheckNewPolicy goes the other way: StatusRoutine asks the backend
 * and may mark the policy outdated, take a user id or start a registration again. The flags
 * _registering and _checking turn away a second run of either routine, and both routines end when
 * Server gives null.
 */
#include "services/gdpr/GDPR.h"

#include "core/persistence/ClientVersion.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "services/gdpr/GdprModels.h"
#include "services/gdpr/MD5.h"
#include "services/gdpr/UserIdProvider.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

namespace com::brasmo::gdpr {

namespace {

// Holds the one instance. The static hooked makes its initializer run once, so the reset hook is
// added a single time however often this is called; after a reset the slot is empty and Shared
// makes a new service.
std::shared_ptr<GDPR>& Slot() {
    static std::shared_ptr<GDPR> instance;
    static const bool hooked = [] {
        Engine::Application::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)hooked;
    return instance;
}

std::int64_t NowSeconds() {
    const auto now = Engine::Application::Instance().Clock().UtcNow();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

// Identifiers never reach the log.
std::string Redacted(const std::string& identifier) { return identifier.empty() ? std::string() : std::string("<redacted>"); }

// Joins the three parts with no separator and hashes them: device "ab", time 7 and key "k" give
// the digest of "ab7k". The time must be the very value sent in the same request, so callers read
// the clock or the preference once and use it for both.
std::string Token(const std::string& deviceId, std::int64_t time, const std::string& key) {
    return utils::MD5::Md5Sum(deviceId + std::to_string(time) + key);
}

// Clears a flag when its routine ends or is stopped.
struct FlagScope {
    bool& Flag;
    explicit FlagScope(bool& flag) : Flag(flag) { Flag = true; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { Flag = false; }
};

} // namespace

std::shared_ptr<GDPR> GDPR::Shared() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<GDPR>();
    return slot;
}

GDPR::PolicyStateType GDPR::PolicyState() const {
    const int stored = Engine::Preferences::Instance().GetInt(PRIVACY_STATE_PREFS_KEY, 0);
    // A stored number outside 0 to 3 reads as None instead of being cast to a state that doesn't
    // exist: 7 gives None.
    return stored >= 0 && stored <= 3 ? static_cast<PolicyStateType>(stored) : PolicyStateType::None;
}

void GDPR::SetPolicyState(PolicyStateType state) {
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetInt(PRIVACY_STATE_PREFS_KEY, static_cast<int>(state));
    preferences.Save();
}

std::int64_t GDPR::UpdateTimestamp() const {
    const std::string text = Engine::Preferences::Instance().GetString(PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY, "0");
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        // The whole text must be a number. For "12ab" stoll stops after 2 of 4 characters, so the
        // result is 0, the same as for text that makes it throw.
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void GDPR::SetUpdateTimestamp(std::int64_t seconds) {
    Engine::Preferences::Instance().SetString(PRIVACY_UPDATE_TIMESTAMP_PREFS_KEY, std::to_string(seconds));
}

bool GDPR::BackendUpToDate() const { return Engine::Preferences::Instance().GetInt(BACKEND_UP_TO_DATE_PREFS_KEY, 0) == 1; }

void GDPR::SetBackendUpToDate(bool upToDate) { Engine::Preferences::Instance().SetInt(BACKEND_UP_TO_DATE_PREFS_KEY, upToDate ? 1 : 0); }

std::int64_t GDPR::UserId() const { return UserIdProvider::UserId(); }

void GDPR::AcceptPolicy() { RecordAnswer(PolicyStateType::Accepted); }

void GDPR::RejectPolicy() { RecordAnswer(PolicyStateType::Rejected); }

void GDPR::RecordAnswer(PolicyStateType state) {
    // The time, the state and the cleared flag go out in one Save before the upload starts. If the
    // game ends before the backend confirms, the store still holds the answer, marked as not yet
    // uploaded.
    SetUpdateTimestamp(NowSeconds());
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetInt(PRIVACY_STATE_PREFS_KEY, static_cast<int>(state));
    SetBackendUpToDate(false);
    preferences.Save();
    UploadToServer();
}

const backend::ServerConfig* GDPR::Server() {
    if (!_configRead) {
        // Set before the load, so a missing or malformed asset is tried and logged once and not on
        // each call. SetConfig sets it too, which keeps the asset from replacing a given
        // configuration.
        _configRead = true;
        if (!_config) _config = backend::BackendConfig::Load();
    }
    const backend::ServerConfig* server = _config ? _config->GetServerConfig(ReleaseBuildType) : nullptr;
    // The result points into _config and SetConfig can replace that, so the routines ask again on
    // each attempt and don't keep the pointer across a wait.
    if (server && server->IsUsable()) return server;
    if (!_offlineLogged) {
        _offlineLogged = true;
        Engine::Log::Info("GDPR: no consent backend is configured; the consent stays on this device");
    }
    return nullptr;
}

void GDPR::SetConfig(std::shared_ptr<backend::BackendConfig> config) {
    _config = std::move(config);
    _configRead = true;
    _offlineLogged = false;
}

GdprRoutineHost& GDPR::Host() {
    // Only a weak pointer is kept, so a host that was destroyed in the meantime is noticed here
    // and a new one is made.
    if (auto host = _host.lock(); Engine::IsAlive(host)) return *host;
    auto object = Engine::GameObject::Create(HostObjectName);
    object->DontDestroyOnLoad();
    auto host = object->AddComponent<GdprRoutineHost>();
    _host = host;
    return *host;
}

void GDPR::WithAdvertisingId(std::function<void(const Answer&)> next) {
    // The answer may come after the service is gone. The weak pointer then drops it, and while
    // next runs self keeps the service alive, which is what lets the callers capture a bare this.
    std::weak_ptr<GDPR> weak = weak_from_this();
    auto deliver = [weak, next](const Answer& answer) {
        if (auto self = weak.lock()) next(answer);
    };
    // A false result means that the request was not taken up, so next is called here directly and
    // the upload or check still goes on, with a blank id and "NOT_SUPPORTED" as the reason.
    if (!Engine::Device::Services().RequestAdvertisingIdentifier(deliver)) next(Answer{"", true, "NOT_SUPPORTED"});
}

void GDPR::UploadToServer() {
    if (!Server()) return;
    WithAdvertisingId([this](const Answer& answer) {
        Engine::Log::Info("advertisingId: {0} trackingEnabled: {1} error: {2}", Redacted(answer.Id), answer.TrackingEnabled ? "True" : "False",
                          answer.Error);
        std::string idfa = answer.Id;
        std::string error = answer.Error;
        // A reported error wins over the tracking setting. With no error and tracking off, the id
        // is blanked and "TRACKING_DISABLED" is sent as the reason, so a blank id comes with an
        // explanation.
        if (!error.empty()) {
            idfa.clear();
        } else if (!answer.TrackingEnabled) {
            idfa.clear();
            error = "TRACKING_DISABLED";
        }
        StartRegistration(std::move(idfa), std::move(error));
    });
}

void GDPR::StartRegistration(std::string idfa, std::string idfaError) {
    // One registration at a time: a running one reads the state afresh on every attempt.
    if (_registering) return;
    Host().StartRoutine(RegistrationRoutine(std::move(idfa), std::move(idfaError)));
}

Engine::Routine GDPR::RegistrationRoutine(std::string idfa, std::string idfaError) {
    // Holds the service through the waits. It is declared before running because locals are
    // destroyed in reverse order: the flag, a member of the service, is cleared first and only
    // then may the service go.
    auto keep = shared_from_this();
    FlagScope running(_registering);
    while (true) {
        const PolicyStateType state = PolicyState();
        const char* path = state == PolicyStateType::Accepted   ? backend::BackendConfig::ACCEPT_METHOD
                           : state == PolicyStateType::Rejected ? backend::BackendConfig::REJECT_METHOD
                                                                : nullptr;
        // Only Accepted and Rejected have an endpoint. None and Outdated end the routine, since
        // repeating the request could not help.
        if (path == nullptr) {
            Engine::Log::Error("Unsupported policy state to send");
            co_return;
        }
        const backend::ServerConfig* server = Server();
        if (server == nullptr) co_return;
        models::PolicyDto dto;
        dto.deviceId = Engine::Device::Services().DeviceUniqueIdentifier();
        dto.time = UpdateTimestamp();
        dto.idfa = idfa;
        dto.idfaError = idfaError;
        dto.appVersion = Quarvel::Core::ClientVersion();

        Engine::Net::HttpRequest request;
        request.Verb = Engine::Net::HttpRequest::Method::Post;
        request.Url = server->URL() + path;
        request.Body = dto.ToJson();
        request.ContentType = "application/json";
        request.Headers.emplace_back("token", Token(dto.deviceId, dto.time, server->Key()));
        request.Timeout = RequestTimeout;
        // The reply lies in shared storage outside this frame. It is read below without a test, so
        // SendAndWait must have filled it by the time the routine resumes.
        auto reply = std::make_shared<std::optional<Engine::Net::HttpResponse>>();
        co_await Engine::Net::SendAndWait(std::move(request), reply);

        const auto& response = **reply;
        if (!response.IsSuccessStatusCode()) {
            Engine::Log::Warning("responseMessage.IsSuccessStatusCode {}{}", "False",
                                 response.Error.empty() ? fmt::format(" (status {})", response.Status) : " (" + response.Error + ")");
            co_await Engine::WaitForSecondsRealtime{RegistrationRetrySeconds};
            continue;
        }
        std::string error;
        const auto body = common::models::ReadUserResponse(response.Body, error);
        if (!body) {
            // Retried after the same pause as a failure: an at-once retry would hammer a broken server.
            Engine::Log::Warning("GDPR.Registration unreadable reply: {}", error);
            co_await Engine::WaitForSecondsRealtime{RegistrationRetrySeconds};
            continue;
        }
        // An answer may be given while the request is under way. If Accepted from time 100 was
        // sent and Rejected was stored at 105, this success speaks for 100 only; marking it as up
        // to date would leave 105 unsent. The loop sends the newer answer at once, without the
        // retry pause.
        if (PolicyState() != state || UpdateTimestamp() != dto.time) continue; // a newer answer waits to be sent
        SetBackendUpToDate(true);
        TakeUserId(body->data.id);
        // TakeUserId returns early for 0 or an unchanged id and then saves nothing, so the flag
        // needs this Save of its own.
        Engine::Preferences::Instance().Save();
        co_return;
    }
}

void GDPR::TakeUserId(std::int64_t id) {
    // 0 means "no id": it never replaces one.
    if (id == 0 || id == UserId()) return;
    // Stored before the callback runs, so that listeners calling UserId get the new id.
    UserIdProvider::SetUserId(id);
    Engine::Log::Info("GDPR: the backend handed out a new user id");
    UserIdChangedCallback.Invoke();
}

// Both parameters are taken by value and so live in the routine's frame; a reference could dangle
// during the wait. No member is used, so the wait doesn't need the service, and the caller's
// function checks for itself whether it still exists.
Engine::Routine GDPR::Delayed(float seconds, std::function<void()> then) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    then();
}

void GDPR::CheckNewPolicyLater() {
    std::weak_ptr<GDPR> weak = weak_from_this();
    Host().StartRoutine(Delayed(StatusRetrySeconds, [weak] {
        if (auto self = weak.lock()) {
            // _checking stays true through the pause, which turns other calls away. It has to be
            // cleared just before the new check, or CheckNewPolicy would return at its own guard
            // and the check would never run.
            self->_checking = false;
            self->CheckNewPolicy();
        }
    }));
}

void GDPR::CheckNewPolicy() {
    // Tested before the flag is set, so that working offline leaves no check marked as running.
    if (!Server()) return;
    if (_checking) return; // one status check at a time
    _checking = true;
    if (Engine::Net::Reachability::Current() == Engine::Net::NetworkReachability::NotReachable) {
        CheckNewPolicyLater();
        return;
    }
    WithAdvertisingId([this](const Answer& answer) {
        // The advertising id stays blank whenever tracking is off, as in the registration.
        RequestPolicyStatus(answer.Error.empty() && answer.TrackingEnabled ? answer.Id : std::string(),
                            answer.Error.empty() && !answer.TrackingEnabled ? std::string("TRACKING_DISABLED") : answer.Error);
    });
}

void GDPR::RequestPolicyStatus(std::string idfa, std::string idfaError) { Host().StartRoutine(StatusRoutine(std::move(idfa), std::move(idfaError))); }

Engine::Routine GDPR::StatusRoutine(std::string idfa, std::string idfaError) {
    auto keep = shared_from_this();
    // The flag is handled by hand and not with a FlagScope, because the exit through
    // CheckNewPolicyLater must leave it set while the other exits clear it.
    _checking = true;
    while (true) {
        const backend::ServerConfig* server = Server();
        if (server == nullptr) {
            _checking = false;
            co_return;
        }
        // One reading of the clock serves both the URL and the token. It is the time of this
        // request, not the stored time of the answer that a registration sends.
        const std::int64_t t = NowSeconds();
        const std::string deviceId = Engine::Device::Services().DeviceUniqueIdentifier();
        Engine::Net::HttpRequest request;
        request.Url = fmt::format("{0}/policy/status?deviceId={1}&idfa={2}&time={3}", server->URL(), Engine::Net::UrlEncode(deviceId),
                                  Engine::Net::UrlEncode(idfa), t);
        request.Headers.emplace_back("token", Token(deviceId, t, server->Key()));
        request.Timeout = RequestTimeout;
        auto reply = std::make_shared<std::optional<Engine::Net::HttpResponse>>();
        co_await Engine::Net::SendAndWait(std::move(request), reply);

        const auto& response = **reply;
        if (response.IsSuccessStatusCode()) {
            std::string error;
            const auto body = common::models::ReadUserResponse(response.Body, error);
            if (!body) {
                Engine::Log::Warning("RequestPolicyStatus exception: {}", error);
                co_await Engine::WaitForSecondsRealtime{StatusRetrySeconds};
                continue; // the same request again
            }
            // Only an accepted policy can become outdated; a rejected or unanswered one keeps its
            // state. SetPolicyState saves the store itself.
            if (!body->data.acceptedLastPolicy && PolicyState() == PolicyStateType::Accepted) SetPolicyState(PolicyStateType::Outdated);
            TakeUserId(body->data.id);
            _checking = false;
            co_return;
        }
        // A 404 is a final reply here and is not retried. If an acceptance had been marked as
        // uploaded, the mark is taken back and the acceptance is registered again; idfaError,
        // which the status request doesn't carry, is passed on for that.
        if (response.Status == 404) {
            if (BackendUpToDate() && PolicyState() == PolicyStateType::Accepted) {
                SetBackendUpToDate(false);
                Engine::Preferences::Instance().Save();
                StartRegistration(idfa, idfaError);
            }
            _checking = false;
            co_return;
        }
        Engine::Log::Warning("GDPR.RequestPolicyStatus failed{}",
                             response.Error.empty() ? fmt::format(" with status {}", response.Status) : ": " + response.Error);
        // Unlike the loop for an unreadable reply, this starts over from CheckNewPolicy, so the
        // network state and the advertising id are looked up anew.
        CheckNewPolicyLater(); // the check stays pending until then
        co_return;
    }
}

void GDPR::OpenPage(const char* path) {
    // Called only to get the configuration loaded; its result is ignored because the pages need
    // just the site URL and open even when no server entry is usable.
    if (!_configRead) Server();
    const std::string site = _config ? _config->SiteUrl() : std::string();
    if (site.empty()) {
        Engine::Log::Warning("GDPR: no web site is configured for the page '{}'", path);
        return;
    }
    Engine::Device::Services().OpenUrl(site + path);
}

void GDPR::OpenTerms() { OpenPage("/terms"); }

void GDPR::OpenPrivacy() { OpenPage("/privacy"); }

} // namespace com::brasmo::gdpr
