#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::brasmo::gdpr::models {

// The body of an accept or reject request.
struct PolicyDto {
    std::string deviceId;
    std::int32_t platform = 2;
    std::int64_t time = 0;
    std::string idfa;
    std::string idfaError;
    std::string appVersion;

    // One member per field, in field order.
    std::string ToJson() const;
    // For logs: the device id followed by the time. Callers redact it.
    std::string ToString() const;
};

struct ResponseHistoryDto {
    std::string status;
    std::int64_t time = 0;
};

struct ResponseUserDto {
    std::int64_t id = 0;
    std::string deviceId;
    std::int32_t idfa = 0;
    std::int32_t platform = 0;
    std::int32_t time = 0;
    bool acceptedLastPolicy = false;
    ResponseHistoryDto lastPolicy;
};

} // namespace com::brasmo::gdpr::models

namespace com::brasmo::common::models {

struct ErrorDto {
    std::string message;
    std::string code;
};

template <typename T>
struct ResponseDto {
    std::string status;
    T data;
    std::vector<ErrorDto> errorDto;
};

// Reads a consent reply. Missing members read as 0, false or empty; a body that is no JSON
// object, whose "data" is missing or not an object (an error-shaped reply), or whose members have
// the wrong types, is unreadable.
std::optional<ResponseDto<gdpr::models::ResponseUserDto>> ReadUserResponse(std::string_view body, std::string& error);

} // namespace com::brasmo::common::models
