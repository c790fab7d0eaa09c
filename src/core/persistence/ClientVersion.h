#pragma once

#include <string>

namespace Quarvel::Core {

// The running build's version text: written into every save as "client" and compared with
// the saved one by the migration.
inline std::string ClientVersion() { return "0.1.0"; }

} // namespace Quarvel::Core
