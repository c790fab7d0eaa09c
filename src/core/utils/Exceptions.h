#pragma once

#include <stdexcept>
#include <string>

namespace Quarvel::Core::Utils {

// The error kinds of the shared helpers. Callers that must tell them apart catch the type;
// everything else catches std::exception.

// A required argument was missing; ParamName() names it ("source", "dict", …).
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}
    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OverflowException : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

} // namespace Quarvel::Core::Utils
