/*
 * Implements the device services for a desktop and holds the services in use in one shared slot.
 * Device::Services() fills an empty slot on demand, so after a reset, or after SetServices with
 * null, the next call creates the desktop version again. The slot and the list of headless
 * addresses each add their own reset hook on first use.
 */
#include "engine/device/Device.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <openssl/rand.h>

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>
#include <vector>

extern char** environ;

namespace Engine {

namespace {

std::shared_ptr<IDeviceServices>& Slot() {
    static std::shared_ptr<IDeviceServices> services;
    // The initializer of a static runs once, so the hook is added once however often the slot is
    // asked for.
    static const bool hooked = [] {
        Application::AddResetHook([] { services.reset(); });
        return true;
    }();
    (void)hooked;
    return services;
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : raw) {
        // High half first, two digits per byte: 0x3f becomes "3f", and 16 bytes give the 32 digits
        // IsHexId expects.
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

bool IsHexId(std::string_view text) { return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos; }

} // namespace

std::string DesktopDeviceServices::DeviceUniqueIdentifier() {
    if (!_deviceId.empty()) return _deviceId;
    const auto& folder = Application::Instance().DataPath;
    const auto file = folder / std::string(DeviceIdFileName);
    if (!folder.empty()) {
        auto read = FileSystem::ReadAll(file);
        // Content other than exactly 32 lower-case hex digits, even with just a line break added,
        // is passed over and replaced by a new id below.
        if (read.Ok && IsHexId(read.Bytes)) return _deviceId = read.Bytes;
    }
    _deviceId = RandomHex(16);
    if (!folder.empty()) {
        // A failed write is only logged: the id then lasts as long as this object.
        if (auto written = FileSystem::ReplaceAtomically(file, _deviceId); !written) {
            Log::Warning("DesktopDeviceServices.DeviceUniqueIdentifier() cannot keep the device id: {}", written.Error);
        }
    }
    return _deviceId;
}

bool DesktopDeviceServices::RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdAnswer&)> /*answer*/) {
    return false; // a desktop has no advertising identifier
}

namespace {

std::vector<std::string>& HeadlessUrls() {
    static std::vector<std::string> urls;
    static const bool hooked = [] {
        Application::AddResetHook([] { urls.clear(); });
        return true;
    }();
    (void)hooked;
    return urls;
}

bool HasSchemeAndMore(std::string_view url, std::string_view scheme) { return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme; }

} // namespace

const std::vector<std::string>& DesktopDeviceServices::HeadlessOpenedUrls() { return HeadlessUrls(); }

bool DesktopDeviceServices::IsOpenableUrl(std::string_view url) {
    if (!HasSchemeAndMore(url, "https://") && !HasSchemeAndMore(url, "market://")) return false;
    for (const char c : url) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and would be
        // refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool DesktopDeviceServices::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("DesktopDeviceServices.OpenUrl() refused an address that is not a plain https or store address");
        return false;
    }
    // A string_view need not end in a null character; this copy gives argv one and must live until
    // the spawn call returns.
    const std::string address(url);
    if (Application::Instance().Headless) {
        Log::Info("DesktopDeviceServices.OpenUrl() headless: " + address);
        HeadlessUrls().push_back(address);
        return true;
    }
    std::array<char*, 3> argv{const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("DesktopDeviceServices.OpenUrl() cannot start xdg-open");
        return false;
    }
    // Reaped in the background so that no zombie stays behind.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // True means that xdg-open was started; its exit status is not looked at.
    return true;
}

IDeviceServices& Device::Services() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<DesktopDeviceServices>();
    // The slot keeps ownership, so callers should not hold this reference across a reset or
    // SetServices.
    return *slot;
}

void Device::SetServices(std::shared_ptr<IDeviceServices> services) { Slot() = std::move(services); }

} // namespace Engine
