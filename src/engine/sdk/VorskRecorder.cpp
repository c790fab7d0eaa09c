/*
 * Keeps a bounded list of recorded calls behind a mutex and appends each one to a JSON lines file
 * when the application exists and has a data folder.
 */
#include "engine/sdk/VorskRecorder.h"

#include "engine/Application.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/text/JsonText.h"

#include <memory>

namespace Engine::Sdk {

namespace {
constexpr std::size_t MaxCallsInMemory = 10000;
}

VorskRecorder& VorskRecorder::getInstance() {
    static VorskRecorder recorder;
    static std::once_flag hooked;
    // Registered once, so repeated getInstance() calls do not pile up reset hooks.
    std::call_once(hooked, [] { Application::AddResetHook([] { recorder.Clear(); }); });
    return recorder;
}

void VorskRecorder::Record(const std::string& call, nlohmann::json fields) {
    nlohmann::json entry = {{"call", call}};
    for (auto& [key, value] : fields.items()) entry[key] = value;
    std::filesystem::path folder;
    if (Application::Exists()) folder = Application::Instance().DataPath;
    {
        std::lock_guard lock(_mutex);
        // At the limit the oldest entry goes first, so the list stays at 10000.
        if (_calls.size() >= MaxCallsInMemory) _calls.erase(_calls.begin());
        _calls.push_back(entry);
    }
    // Runs after the lock is released, so file access does not hold up readers.
    if (!folder.empty()) JsonLinesFile(folder / FileName).Append(nlohmann::ordered_json::parse(JsonText(entry)));
}

std::vector<nlohmann::json> VorskRecorder::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<std::string> VorskRecorder::CallNames() const {
    std::vector<std::string> names;
    // Calls() takes the lock and returns a copy; locking here as well would deadlock, as
    // std::mutex is not recursive.
    for (const auto& call : Calls()) names.push_back(call.value("call", ""));
    return names;
}

void VorskRecorder::Clear() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

} // namespace Engine::Sdk
