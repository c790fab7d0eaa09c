/*
 * Implements the SDK's facades by turning their calls into entries of VorskRecorder instead of
 * contacting a service. Start-up is the one call with an answer: it records the parameters, then
 * posts an empty JSON object to the delegate on the main thread. The start-up flag and the user id
 * are each guarded by their own object's mutex, which is released before the recorder takes its
 * lock.
 */
#include "engine/sdk/VorskService.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/sdk/VorskFacade.h"
#include "engine/sdk/VorskMetrics.h"
#include "engine/sdk/VorskRecorder.h"

namespace Engine::Sdk {

VorskService& VorskService::getInstance() { return VorskFacade<VorskService>(); }
VorskLog& VorskLog::getInstance() { return VorskFacade<VorskLog>(); }
VorskUsers& VorskUsers::getInstance() { return VorskFacade<VorskUsers>(); }
VorskDevice& VorskDevice::getInstance() { return VorskFacade<VorskDevice>(); }
VorskMetrics& VorskMetrics::getInstance() { return VorskFacade<VorskMetrics>(); }

void VorskService::initWithParams(std::weak_ptr<IVorskServiceDelegate> serviceDelegate, std::shared_ptr<VorskServiceParams> params,
                                  std::shared_ptr<VorskExternalSDKParams> external) {
    {
        // Test and set share one lock, so of two threads starting up at once just one gets
        // through. The other returns before recording or posting, and its delegate gets no answer.
        std::lock_guard lock(_mutex);
        if (_initialized) {
            Log::Warning("VorskService.initWithParams() called again; ignored");
            return;
        }
        _initialized = true;
    }
    nlohmann::json fields = nlohmann::json::object();
    // Null params still count as a start-up; the record simply lacks these fields.
    if (params) {
        fields["appId"] = params->AppId;
        fields["debug"] = params->Debug;
        fields["testDevice"] = params->TestDevice;
        fields["crashReportEnabled"] = params->CrashReportEnabled;
        fields["locationTrackingEnabled"] = params->LocationTrackingEnabled;
        fields["localPushNotificationsEnabled"] = params->LocalPushNotificationsEnabled;
    }
    if (external && external->Trunvel)
        fields["trunvel"] = {
            {"appId", external->Trunvel->AppId}, {"forwardMetrics", external->Trunvel->ForwardMetrics}, {"debug", external->Trunvel->Debug}};
    // DevKey is left out of the record, as AppSecret is above.
    if (external && external->AppsFlyer) fields["appsFlyer"] = {{"appId", external->AppsFlyer->AppId}, {"debug", external->AppsFlyer->Debug}};
    VorskRecorder::getInstance().Record("VorskService.initWithParams", std::move(fields));
    // Needs a live Application, unlike the recorder, which checks for one. The task holds a weak
    // pointer, so it does not keep the delegate alive, and a delegate destroyed before the task
    // runs is skipped.
    Application::Instance().MainThread().Post([serviceDelegate] {
        if (auto target = serviceDelegate.lock()) target->loadServerDataDidFinished("{}");
    });
}

bool VorskService::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void VorskLog::addLog(const std::string& line) { VorskRecorder::getInstance().Record("VorskLog.addLog", {{"line", line}}); }

void VorskUsers::setUserId(const std::string& userId) {
    {
        std::lock_guard lock(_mutex);
        _userId = userId;
    }
    VorskRecorder::getInstance().Record("VorskUsers.setUserId", {{"userId", userId}});
}

std::string VorskUsers::UserId() const {
    // The lock covers the copy into the return value, so a concurrent setUserId() cannot change
    // the text halfway.
    std::lock_guard lock(_mutex);
    return _userId;
}

void VorskDevice::openSystemSettingsOfApplication() { VorskRecorder::getInstance().Record("VorskDevice.openSystemSettingsOfApplication"); }

void VorskMetrics::AddPurchase(const Store::Product& product) {
    // The price is stored as text through ToString(), not as a JSON number.
    VorskRecorder::getInstance().Record("VorskMetrics.AddPurchase", {{"productId", product.id},
                                                                     {"price", product.metadata.localizedPrice.ToString()},
                                                                     {"currency", product.metadata.isoCurrencyCode},
                                                                     {"transactionId", product.transactionID}});
}

} // namespace Engine::Sdk
