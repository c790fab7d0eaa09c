/*
 * Turns a demangled C++ type name into its dotted form for diagnostics.
 */
#include "events/TypeName.h"

#include "engine/di/TypeName.h"

namespace Ostrel::Events {

std::string FullTypeName(std::type_index type) {
    const std::string name = Engine::DemangledName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // "A::B" becomes "A.B": the extra step skips the second colon, and a lone colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace Ostrel::Events
