/*
 * Walks every regular file under src, reads it line by line and collects the includes whose path
 * starts with SDL, leaving out two folders that may have them. The test passes when the collected
 * list is empty, and otherwise prints each entry as file, line number and path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Only the desktop backends and main() may include SDL; the game and the platform layer run
// headless without it.
TEST(SdlBoundary, NoSdlIncludeOutsideTheDesktopBackendsAndTheApp) {
    const auto source = std::filesystem::path(QUARVEL_ASSETS_DIR).parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(source));
    // Both quotes and angle brackets match, with spaces allowed around the hash. The group
    // captures the path alone, for the report.
    const std::regex include(R"(^\s*#\s*include\s*[<"](SDL[^>"]*)[>"])");
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), source).generic_string();
        // rfind with position 0 can match only at the start, so this is a prefix test. The generic
        // form of the path keeps the separators as forward slashes on every platform.
        if (relative.rfind("engine/sdl/", 0) == 0 || relative.rfind("app/", 0) == 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (std::regex_search(line, match, include)) offenders.push_back(relative + ":" + std::to_string(number) + " " + match[1].str());
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

} // namespace
