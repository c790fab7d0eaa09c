/*
 * Makes type names readable with the C++ ABI demangler, and shortens them by scanning for the last
 * namespace separator.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {
std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If it fails,
    // the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}
} // namespace

std::string DemangledName(const std::type_info& type) { return Demangle(type.name()); }
std::string DemangledName(std::type_index type) { return Demangle(type.name()); }

std::string SimpleName(std::string_view fullName) {
    // The last "::" outside template brackets starts the simple name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            // For "A::B<C::D>" start becomes 3 at the first separator; the second lies at depth 1
            // and is ignored, which leaves "B<C::D>".
            start = i + 2;
            ++i;
        }
    }
    return std::string(fullName.substr(start));
}

} // namespace Engine
