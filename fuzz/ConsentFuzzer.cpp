// The consent backend's replies ('A' first) and the stored user id ('B' first: the text of the
// user file or preference). An unreadable reply or id must give nothing with the reason, never a
// crash or a sanitizer report; an id that reads writes back to the same id.
#include "FuzzSupport.h"

#include "services/gdpr/GdprModels.h"
#include "services/gdpr/UserIdProvider.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuarvelFuzz::InitializeQuietly(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14) return 0;
    const auto [mode, text] = QuarvelFuzz::Select(QuarvelFuzz::Text(data, size), 2);
    std::string error;
    if (mode == 0) {
        const auto reply = com::brasmo::common::models::ReadUserResponse(text, error);
        QuarvelFuzz::Check(reply.has_value() || !error.empty());
        return 0;
    }
    using com::brasmo::gdpr::UserIdProvider;
    const auto id = UserIdProvider::Decode(text, error);
    QuarvelFuzz::Check(id.has_value() || !error.empty());
    if (id) {
        std::string again;
        QuarvelFuzz::Check(UserIdProvider::Decode(UserIdProvider::Encode(*id), again) == id);
    }
    return 0;
}
