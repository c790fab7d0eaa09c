#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The device's answer to an advertising-identifier request.
struct AdvertisingIdAnswer {
    std::string Id;
    bool TrackingEnabled = false;
    std::string Error;
};

// Services of the device the game runs on.
class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;
    virtual std::string DeviceUniqueIdentifier() = 0;
    // Asks for the advertising identifier; the answer comes later on the main thread. False when
    // the request cannot be started (no callback then).
    virtual bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdAnswer&)> answer) = 0;
    // Opens a web page in the browser; false when it was refused or could not be started.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// The desktop: a random device identifier kept in the data folder, no advertising identifier,
// https pages and store pages opened with xdg-open (started directly, with the address as its one
// argument, never through a shell). Headless nothing is started: the address is recorded.
class DesktopDeviceServices final : public IDeviceServices {
public:
    static constexpr std::string_view DeviceIdFileName = "device_id";

    std::string DeviceUniqueIdentifier() override;
    bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdAnswer&)> answer) override;
    bool OpenUrl(std::string_view url) override;

    // Only https and store ("market://") addresses without control characters or spaces are opened.
    static bool IsOpenableUrl(std::string_view url);
    // The addresses a headless run was asked to open, oldest first; cleared with the application.
    static const std::vector<std::string>& HeadlessOpenedUrls();

private:
    std::string _deviceId;
};

class Device {
public:
    // The services in use: the desktop's unless replaced; resets with the application.
    static IDeviceServices& Services();
    static void SetServices(std::shared_ptr<IDeviceServices> services);
};

} // namespace Engine
