/*
 * Plain holders for start-up settings: a factory sets the identifiers, the caller may then switch
 * on flags, and VorskService::initWithParams reads the result.
 */
#pragma once

#include <memory>
#include <string>

namespace Engine::Sdk {

// The publisher SDK's start-up parameters.
class VorskServiceParams {
public:
    static std::shared_ptr<VorskServiceParams> initWithAppId(std::string appId, std::string appSecret);

    std::string AppId;
    // VorskService leaves this out of the start-up call it records.
    std::string AppSecret;
    bool Debug = false;
    bool TestDevice = false;
    bool CrashReportEnabled = false;
    bool LocationTrackingEnabled = false;
    bool LocalPushNotificationsEnabled = false; // Android
};

class VorskTrunvelParams {
public:
    static std::shared_ptr<VorskTrunvelParams> initWithAppId(std::string trackerId);

    std::string AppId;
    bool ForwardMetrics = false;
    bool Debug = false;
};

class VorskAppsFlyerParams {
public:
    static std::shared_ptr<VorskAppsFlyerParams> initWithKeyAndID(std::string devKey, std::string appId);

    std::string DevKey;
    std::string AppId;
    bool Debug = false;
};

// The parameters of the outside SDKs the publisher SDK starts.
class VorskExternalSDKParams {
public:
    // Either pointer may be null; the recorded start-up then has no entry for that SDK.
    std::shared_ptr<VorskTrunvelParams> Trunvel;
    std::shared_ptr<VorskAppsFlyerParams> AppsFlyer;
};

} // namespace Engine::Sdk
