#pragma once

#include <stdexcept>

namespace Quarvel::Core::Defs {

// A definition that cannot be read or used: the game cannot start with it.
class DefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quarvel::Core::Defs
