/*
 * Converts between the consent backend's JSON and the structs the service uses. ToJson writes the
 * request body, and ReadUserResponse turns a reply into a typed result through Read, which leaves
 * defaults in place for absent members and throws on bad ones. Those exceptions stop at
 * ReadUserResponse: its caller gets either a full result or nullopt with the reason in error.
 */
#include "services/gdpr/GdprModels.h"

#include "core/utils/JsonNumberFits.h"
#include "engine/text/JsonText.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace com::brasmo::gdpr::models {

std::string PolicyDto::ToJson() const {
    // ordered_json keeps the order of insertion; the plain json type would sort the members by
    // name.
    nlohmann::ordered_json json;
    json["deviceId"] = deviceId;
    json["platform"] = platform;
    json["time"] = time;
    json["idfa"] = idfa;
    json["idfaError"] = idfaError;
    json["appVersion"] = appVersion;
    return Engine::JsonText(json);
}

std::string PolicyDto::ToString() const { return deviceId + std::to_string(time); }

} // namespace com::brasmo::gdpr::models

namespace com::brasmo::common::models {

namespace {

template <typename T>
void Read(const nlohmann::json& object, const char* name, T& target) {
    const auto found = object.find(name);
    // Leaves target untouched, so a missing or null member keeps the default from its struct, such
    // as 0 for id.
    if (found == object.end() || found->is_null()) return;
    // For a 32-bit member such as time the upper limit is 2147483647, so 3000000000 is refused
    // with an exception and makes the whole reply unreadable.
    if constexpr (Quarvel::Core::Utils::JsonNumberField<T>) {
        // A number beyond the member's range would convert undefined or wrap.
        if (found->is_number() && !Quarvel::Core::Utils::JsonNumberFits<T>(*found)) {
            throw std::out_of_range(std::string("member '") + name + "': " + found->dump() + " is out of range");
        }
    }
    target = found->get<T>(); // a wrong type throws
}

} // namespace

std::optional<ResponseDto<gdpr::models::ResponseUserDto>> ReadUserResponse(std::string_view body, std::string& error) {
    try {
        const auto json = nlohmann::json::parse(body);
        if (!json.is_object()) throw std::runtime_error("the reply is not an object");
        const auto data = json.find("data");
        // Without this test an error reply would read as a user with id 0 and acceptedLastPolicy
        // false, and the false could turn an accepted policy into an outdated one.
        if (data == json.end() || !data->is_object()) throw std::runtime_error("the reply has no data");
        ResponseDto<gdpr::models::ResponseUserDto> reply;
        Read(json, "status", reply.status);
        auto& user = reply.data;
        Read(*data, "id", user.id);
        Read(*data, "deviceId", user.deviceId);
        Read(*data, "idfa", user.idfa);
        Read(*data, "platform", user.platform);
        Read(*data, "time", user.time);
        Read(*data, "acceptedLastPolicy", user.acceptedLastPolicy);
        if (const auto last = data->find("lastPolicy"); last != data->end() && last->is_object()) {
            Read(*last, "status", user.lastPolicy.status);
            Read(*last, "time", user.lastPolicy.time);
        }
        // The error list is optional: another type is ignored and entries that are not objects are
        // skipped, but a wrongly typed message or code still throws.
        if (const auto errors = json.find("errorDto"); errors != json.end() && errors->is_array()) {
            for (const auto& entry : *errors) {
                if (!entry.is_object()) continue;
                ErrorDto item;
                Read(entry, "message", item.message);
                Read(entry, "code", item.code);
                reply.errorDto.push_back(std::move(item));
            }
        }
        return reply;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace com::brasmo::common::models
