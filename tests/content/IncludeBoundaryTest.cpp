#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

std::filesystem::path SourceRoot() { return std::filesystem::path(QUARVEL_ASSETS_DIR).parent_path() / "src"; }

struct Include {
    bool Quoted = false;
    std::string Path;
};

// Every include under src/<folder> that `offends` names, as "file:line path".
std::vector<std::string> OffendingIncludes(const std::string& folder, const std::function<bool(const std::string& file, const Include&)>& offends) {
    const auto source = SourceRoot();
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), source).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const Include found{match[1].str() == "\"", match[2].str()};
            if (offends(relative, found)) offenders.push_back(relative + ":" + std::to_string(number) + " " + found.Path);
        }
    }
    return offenders;
}

// Only the desktop backends and main() may include SDL; the game and the platform layer run
// headless without it.
TEST(SdlBoundary, NoSdlIncludeOutsideTheDesktopBackendsAndTheApp) {
    ASSERT_TRUE(std::filesystem::is_directory(SourceRoot()));
    const auto offenders = OffendingIncludes("", [](const std::string& file, const Include& include) {
        if (file.rfind("engine/sdl/", 0) == 0 || file.rfind("app/", 0) == 0) return false;
        return include.Path.rfind("SDL", 0) == 0;
    });
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The platform layer is the floor: it names nothing of the game above it. Its own headers are
// included by their path from src ("engine/..."); anything in angle brackets is a library.
TEST(EngineBoundary, NoEngineFileIncludesOutsideTheEngine) {
    ASSERT_TRUE(std::filesystem::is_directory(SourceRoot() / "engine"));
    std::vector<std::string> topFolders;
    for (const auto& entry : std::filesystem::directory_iterator(SourceRoot()))
        if (entry.is_directory()) topFolders.push_back(entry.path().filename().string() + "/");
    const auto offenders = OffendingIncludes("engine", [&](const std::string&, const Include& include) {
        if (include.Quoted) return include.Path.rfind("engine/", 0) != 0;
        for (const auto& top : topFolders)
            if (top != "engine/" && include.Path.rfind(top, 0) == 0) return true;
        return false;
    });
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

} // namespace
