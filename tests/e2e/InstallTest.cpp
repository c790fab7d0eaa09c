/*
 * Installs the built game with CMake into a temporary prefix and runs it through the shell,
 * judging it by exit status and printed text. The fixture makes a fresh install for each of its
 * tests, and its helper builds the command line, with room for extra environment settings. The
 * last test needs no install: it runs the built binary twice to tell its two output streams apart.
 */
#include "support/Shell.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using QuarvelTest::RunShell;

std::string Quoted(const std::filesystem::path& path) { return QuarvelTest::ShellQuoted(path.string()); }

// The installed game under a prefix, started from a folder of its own: it finds its assets
// beside itself, not in the source tree.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = folder.Path() / "prefix";
        const auto [output, status] =
            RunShell(std::string(QUARVEL_CMAKE) + " --install " + Quoted(QUARVEL_BUILD_DIR) + " --prefix " + Quoted(prefix) + " 2>&1");
        // A fatal failure here keeps the test body from running, so no test starts a game that was
        // not installed.
        ASSERT_EQ(status, 0) << output;
        std::filesystem::create_directories(folder.Path() / "elsewhere");
    }

    std::pair<std::string, int> Game(const std::string& environment) {
        // The inherited assets variable is removed first and the caller's settings come after it,
        // so a test can still set that same variable. Standard error is merged in, so one string
        // holds the log as well.
        return RunShell("cd " + Quoted(folder.Path() / "elsewhere") + " && env -u QUARVEL_ASSETS_DIR " + environment + " " +
                        Quoted(prefix / "bin" / "quarvel") + " --headless --accept-consent --data-dir " + Quoted(folder.Path() / "data") + " 2>&1");
    }

    QuarvelTest::TempDir folder;
    std::filesystem::path prefix;
};

TEST_F(InstallTest, TheInstalledGameStartsFromAnotherFolder) {
    EXPECT_TRUE(std::filesystem::exists(prefix / "bin" / "quarvel_import"));
    EXPECT_TRUE(std::filesystem::is_directory(prefix / "share" / "quarvel" / "Configs"));
    const auto [output, status] = Game("");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("start-up complete"), std::string::npos) << output;
}

TEST_F(InstallTest, AnAssetsFolderGivenThatHoldsNoAssetsIsNamed) {
    const auto missing = folder.Path() / "no-assets";
    const auto [output, status] = Game("QUARVEL_ASSETS_DIR=" + Quoted(missing));
    EXPECT_EQ(status, 64) << output;
    EXPECT_NE(output.find("no game assets found (looked in '" + missing.string() + "')"), std::string::npos) << output;
}

// Without a display the game says so through its log (standard error, in order with the
// start-up's lines), not on standard output.
TEST(HeadlessNotice, NoDisplayIsALogLine) {
    QuarvelTest::TempDir data;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(QUARVEL_BINARY) + " --accept-consent --data-dir " + Quoted(data.Path());
    // The order of the redirections matters: standard error goes to the captured pipe first, then
    // standard output is thrown away. The other way round both would be lost.
    const auto [log, status] = RunShell(command + " 2>&1 >/dev/null");
    EXPECT_EQ(status, 0);
    EXPECT_NE(log.find("warning quarvel: no display found; running headless"), std::string::npos) << log;
    // The reverse of the run above: only standard output is kept, so the notice must be absent
    // here.
    const auto [output, again] = RunShell(command + " 2>/dev/null");
    EXPECT_EQ(output.find("no display found"), std::string::npos) << output;
    EXPECT_NE(output.find("start-up complete"), std::string::npos) << output;
}

} // namespace
