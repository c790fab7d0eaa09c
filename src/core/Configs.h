#pragma once

namespace Quarvel::Core {

// Build switches, fixed per build.
struct Configs {
    static constexpr bool UseRemoteDefs = false;
    static constexpr bool EnableCheats = false;
    static constexpr bool EnableBundles = false;
    // Written into every save and expected by the migration.
    static constexpr int StateVersion = 4;
};

} // namespace Quarvel::Core
