/*
 * Builds the parameters of the publisher SDK and of the two SDKs nested in it from the services
 * configuration, then starts it. A process-wide flag is checked first and set only after
 * initWithParams has returned, so a call that found no configuration can be repeated later.
 */
#include "services/VorskInitializer.h"

#include "core/config/ServicesConfigAsset.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/VorskService.h"

#include <exception>
#include <memory>
#include <string>

namespace Quarvel::Services {

namespace {

// The static's initialiser registers the reset hook, so the hook is added once, on first use. The
// hook calls this function again and must therefore run only after the initialiser has finished.
bool& InitializedFlag() {
    static bool initialized = [] {
        Engine::Application::AddResetHook([] { InitializedFlag() = false; });
        return false;
    }();
    return initialized;
}

// The server data only goes to the SDK's own log.
class ServerDataLogger final : public Engine::Sdk::IVorskServiceDelegate {
public:
    void loadServerDataDidFinished(const std::string& json) override { Engine::Sdk::VorskLog::getInstance().addLog("Received server data: " + json); }
};

} // namespace

bool VorskInitializer::IsInitialized() { return InitializedFlag(); }

void VorskInitializer::Initialize() {
    if (InitializedFlag()) return;
    std::shared_ptr<Configs::ServicesConfigData> config;
    try {
        auto asset = Configs::ServicesConfigAsset::LoadDefault();
        // A missing asset, missing data and an exception all leave config null and meet in the
        // check below.
        config = asset ? asset->GetConfigData() : nullptr;
    } catch (const std::exception& e) {
        Engine::Log::Error("VorskInitializer.Initialize() {}", e.what());
    }
    if (!config) {
        Engine::Log::Error("VorskInitializer.Initialize() no services configuration; the publisher SDK is not started");
        return;
    }

    auto service = Engine::Sdk::VorskServiceParams::initWithAppId(config->VorskAppId(), config->VorskAppSecret());
    service->Debug = false;
    service->TestDevice = false;
    service->CrashReportEnabled = true;
    service->LocationTrackingEnabled = false;
    service->LocalPushNotificationsEnabled = true;

    auto external = std::make_shared<Engine::Sdk::VorskExternalSDKParams>();
    external->Trunvel = Engine::Sdk::VorskTrunvelParams::initWithAppId(config->TrunvelAppId());
    external->Trunvel->ForwardMetrics = true;
    external->Trunvel->Debug = false;
    external->AppsFlyer = Engine::Sdk::VorskAppsFlyerParams::initWithKeyAndID(config->AppsFlyerDevKey(), config->AppsFlyerAppID());
    external->AppsFlyer->Debug = false;

    // The SDK holds the delegate weakly: the process keeps it.
    static const auto delegate = std::make_shared<ServerDataLogger>();
    // The delegate is created once and reused when Initialize runs again after the reset hook has
    // cleared the flag.
    Engine::Sdk::VorskService::getInstance().initWithParams(delegate, service, external);

    InitializedFlag() = true;
    // A component that finds the SDK already started has returned at the top, so its own object is
    // neither kept nor activated here.
    if (auto object = GameObjectPtr()) {
        object->DontDestroyOnLoad();
        object->SetActive(true);
    }
}

} // namespace Quarvel::Services
