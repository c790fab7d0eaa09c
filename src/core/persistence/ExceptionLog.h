/*
 * Turns a captured exception into text and logs it: a null pointer gives an empty string, a
 * std::exception its what(), anything else a fixed phrase.
 */
#pragma once

#include "engine/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace Quarvel::Core {

inline std::string ExceptionText(const std::exception_ptr& error) {
    try {
        // The type behind an exception_ptr is found by rethrowing it.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return {};
}

// Logs an error as "<Class.Method()> Error: <exception text>".
inline void LogException(std::string_view where, const std::exception_ptr& error) { Engine::Log::Error("{} Error: {}", where, ExceptionText(error)); }

} // namespace Quarvel::Core
