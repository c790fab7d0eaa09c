#include "services/gdpr/GdprModels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using com::brasmo::common::models::ReadUserResponse;

// A number beyond its member's range once reached an undefined conversion; the reply is now
// unreadable, with the member named.
TEST(ConsentReply, ANumberItsMemberCannotHoldMakesTheReplyUnreadable) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status": "ok", "data": {"idfa": 1e300}})", "member 'idfa': 1e+300 is out of range"},
        {R"({"status": "ok", "data": {"time": 4294967296}})", "member 'time': 4294967296 is out of range"},
        {R"({"status": "ok", "data": {"id": 1e19}})", "member 'id': 1e+19 is out of range"},
        {R"({"status": "ok", "data": {"lastPolicy": {"time": -1e30}}})", "member 'time': -1e+30 is out of range"},
    };
    for (const auto& [body, message] : cases) {
        SCOPED_TRACE(body);
        std::string error;
        EXPECT_FALSE(ReadUserResponse(body, error).has_value());
        EXPECT_EQ(error, message);
    }
    // The range's edges still read.
    std::string error;
    const auto reply = ReadUserResponse(R"({"status": "ok", "data": {"id": -9223372036854775808, "time": 2147483647, "idfa": 1.5}})", error);
    ASSERT_TRUE(reply.has_value()) << error;
    EXPECT_EQ(reply->data.id, INT64_MIN);
    EXPECT_EQ(reply->data.time, 2147483647);
    EXPECT_EQ(reply->data.idfa, 1);
}

} // namespace
