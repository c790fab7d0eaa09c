#pragma once

#include <string>
#include <string_view>

namespace Quarvel::Utils {

// Ends the application through the platform's quit.
class ApplicationDisabler {
public:
    static void Quit();
    // Quits with an exit status and, when given, the reason, logged as an error and kept for
    // the launcher to report.
    static void Quit(int exitCode, std::string_view reason);
    static const std::string& QuitReason();
};

} // namespace Quarvel::Utils
