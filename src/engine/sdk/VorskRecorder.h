#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <vector>

namespace Engine::Sdk {

// The headless publisher SDK writes down every call it takes: in memory for tests, and as JSON
// lines in "publisher_sdk.jsonl" of the data folder when one is set.
class VorskRecorder {
public:
    static constexpr const char* FileName = "publisher_sdk.jsonl";

    static VorskRecorder& getInstance();

    // {"call": name, ...fields}
    void Record(const std::string& call, nlohmann::json fields = nlohmann::json::object());
    std::vector<nlohmann::json> Calls() const;
    // The names of the calls in order.
    std::vector<std::string> CallNames() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<nlohmann::json> _calls;
};

} // namespace Engine::Sdk
