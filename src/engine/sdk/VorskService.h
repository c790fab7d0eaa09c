#pragma once

#include "engine/sdk/VorskParams.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Engine::Sdk {

// The game's side of the SDK's start-up: the server data arrives as JSON text.
class IVorskServiceDelegate {
public:
    virtual ~IVorskServiceDelegate() = default;
    virtual void loadServerDataDidFinished(const std::string& json) = 0;
};

// The SDK's service facade. Headless it records the start-up (never the secret) and answers
// the delegate with empty server data on a later frame.
class VorskService {
public:
    static VorskService& getInstance();

    // Once per process; a second call is logged and ignored.
    void initWithParams(std::weak_ptr<IVorskServiceDelegate> serviceDelegate, std::shared_ptr<VorskServiceParams> params,
                        std::shared_ptr<VorskExternalSDKParams> external);
    bool IsInitialized() const;

private:
    mutable std::mutex _mutex;
    bool _initialized = false;
};

// The SDK's log.
class VorskLog {
public:
    static VorskLog& getInstance();
    void addLog(const std::string& line);
};

class VorskUsers {
public:
    static VorskUsers& getInstance();
    // The player's id as decimal text.
    void setUserId(const std::string& userId);
    std::string UserId() const;

private:
    mutable std::mutex _mutex;
    std::string _userId;
};

class VorskDevice {
public:
    static VorskDevice& getInstance();
    void openSystemSettingsOfApplication();
};

} // namespace Engine::Sdk
