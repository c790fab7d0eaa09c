// The definitions text ("Configs/Defs") through every section reader of DefsHolder. A bad text
// must end in the reader's exception (the game state turns it into a start-up failure), never
// in a crash, a hang or a sanitizer report.
#include "FuzzSupport.h"

#include "core/config/defs/DefsHolder.h"

#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuarvelFuzz::InitializeQuietly(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    try {
        const auto holder = Quarvel::Core::DefsHolder::CreateFromText(QuarvelFuzz::Text(data, size));
        QuarvelFuzz::Check(holder != nullptr);
    } catch (const std::exception&) {
    }
    return 0;
}
