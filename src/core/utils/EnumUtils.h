#pragma once

#include "core/utils/EnumTraits.h"
#include "core/utils/Exceptions.h"

#include <string>
#include <string_view>

namespace Ostrel::Utils {

struct EnumUtils {
    // The member named `name` in any letter case, or a decimal number taken as the value;
    // otherwise InvalidCastException "Cannot convert to <full name> from string '<name>'".
    template <Quarvel::Core::Utils::NamedEnum E>
    static E FromStringIgnoreCase(std::string_view name) {
        if (auto parsed = Quarvel::Core::Utils::EnumTraits<E>::TryParse(name, true)) return *parsed;
        throw Quarvel::Core::Utils::InvalidCastException("Cannot convert to " + std::string(Quarvel::Core::Utils::EnumTraits<E>::FullName()) +
                                                         " from string '" + std::string(name) + "'");
    }
};

} // namespace Ostrel::Utils
