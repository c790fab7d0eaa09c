#pragma once

#include "engine/device/Device.h"

#include <optional>
#include <string>
#include <vector>

namespace QuarvelTest {

// A device whose identifiers a test chooses; the advertising answer comes at once, or never
// when unsupported.
class FakeDevice final : public Engine::IDeviceServices {
public:
    std::string DeviceUniqueIdentifier() override { return DeviceId; }
    bool RequestAdvertisingIdentifier(std::function<void(const Engine::AdvertisingIdAnswer&)> answer) override {
        if (!Advertising) return false;
        ++AdvertisingRequests;
        answer(*Advertising);
        return true;
    }
    bool OpenUrl(std::string_view url) override {
        Opened.emplace_back(url);
        return true;
    }

    std::string DeviceId = "device-1";
    std::optional<Engine::AdvertisingIdAnswer> Advertising;
    int AdvertisingRequests = 0;
    std::vector<std::string> Opened;
};

} // namespace QuarvelTest
