/*
 * Checks how Preferences keeps its values in preferences.json under the application's DataPath,
 * and what it does when that file is damaged or out of reach. A restart is played by
 * Application::Shutdown, after which App() gives a new application. DataPath has to be set on it
 * again before the store is used, and a new reference to Preferences is taken each time.
 */
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include "support/FileAccessLimits.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace QuarvelTest {
namespace {

// A file that cannot be opened reads as an empty string, so a missing file fails the comparisons
// below without throwing.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PreferencesTest : public TestWorld {
protected:
    // The base goes first, so that the path is set on the application the test will use. Folder is
    // a member and therefore outlives SetUp and the test body.
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Folder.Path();
    }
    TempDir Folder;
};

TEST_F(PreferencesTest, ValuesSurviveASavedRestartByTypeAndUnsavedOnesDoNot) {
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetInt("count", 3);
    preferences.SetFloat("volume", 0.5f);
    preferences.SetString("name", "courier");
    EXPECT_TRUE(preferences.Save());
    // Set after Save and never saved, so it must be gone after the restart: shutting down does not
    // write the store.
    preferences.SetInt("unsaved", 1);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "preferences.json.tmp"));

    Engine::Application::Shutdown();
    App().DataPath = Folder.Path();
    auto& again = Engine::Preferences::Instance();
    EXPECT_EQ(again.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_EQ(again.GetString("name"), "courier");
    EXPECT_FALSE(again.HasKey("unsaved"));
    // A key read as another type gives the default.
    EXPECT_EQ(again.GetInt("name", -1), -1);
    EXPECT_EQ(again.GetString("count", "none"), "none");
    again.DeleteKey("count");
    EXPECT_FALSE(again.HasKey("count"));
}

TEST_F(PreferencesTest, AnUnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    Folder.Write("preferences.json", "{ not json");
    auto& preferences = Engine::Preferences::Instance();
    // The first lookup finds the text unparsable; by then the file has been moved to its ".bad"
    // name, which leaves the real name free for the Save below.
    EXPECT_FALSE(preferences.HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "preferences.json.bad"));
    preferences.SetInt("a", 1);
    EXPECT_TRUE(preferences.Save());
}

TEST_F(PreferencesTest, EachBadStoreIsKeptUnderANameOfItsOwn) {
    // None of the three texts parses as JSON. The application is shut down on each round so that
    // the file is read afresh.
    for (const char* text : {"{ first", "[second]", "third"}) {
        Engine::Application::Shutdown();
        App().DataPath = Folder.Path();
        Folder.Write("preferences.json", text);
        EXPECT_FALSE(Engine::Preferences::Instance().HasKey("x"));
    }
    // The first free name is taken: ".bad", then "-1", then "-2". Evidence kept earlier is never
    // overwritten.
    EXPECT_EQ(ReadAll(Folder.Path() / "preferences.json.bad"), "{ first");
    EXPECT_EQ(ReadAll(Folder.Path() / "preferences.json.bad-1"), "[second]");
    EXPECT_EQ(ReadAll(Folder.Path() / "preferences.json.bad-2"), "third");
}

// A bad store that cannot be moved aside, or a folder that cannot be read: a clear message, no
// exception, and the store on disk is never replaced by the empty one.
TEST_F(PreferencesTest, AStoreThatCannotBeReadOrMovedAsideIsLeftAlone) {
    struct Case {
        const char* Name;
        std::filesystem::perms FolderMode;
        const char* Line;
    };
    // Read and search rights still let the file be opened but not renamed; with no rights it
    // cannot even be reached. The expected lines stop at the opening quote because the path after
    // it differs from run to run.
    const Case cases[] = {
        {"a folder that cannot be changed", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
         "Preferences.Read() cannot keep the unreadable store '"},
        {"a folder that cannot be read", std::filesystem::perms::none, "Preferences.Read() cannot read '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Application::Shutdown();
        App().DataPath = Folder.Path();
        Folder.Write("preferences.json", "{ not json");
        // The bad store has to be written before the rights are taken away.
        std::filesystem::permissions(Folder.Path(), c.FolderMode);
        Engine::ScopedLogCapture capture;
        {
            ScopedFilePermissionsEnforced enforced;
            auto& preferences = Engine::Preferences::Instance();
            EXPECT_FALSE(preferences.HasKey("a"));
            preferences.SetInt("a", 1);
            // Saving must be refused, as it would put {"a": 1} in place of the only copy of the
            // user's data.
            EXPECT_FALSE(preferences.Save());
        }
        // Rights are given back for the read below, for the next round's write and for removing
        // the folder.
        std::filesystem::permissions(Folder.Path(), std::filesystem::perms::owner_all);
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, c.Line));
        EXPECT_FALSE(capture->Contains(Engine::LogLevel::Warning, "moved to"));
        EXPECT_EQ(ReadAll(Folder.Path() / "preferences.json"), "{ not json");
    }
}

// With an empty DataPath the values live in memory only: Save reports failure, yet reads still
// work.
TEST_F(PreferencesTest, WithoutADataFolderNothingIsWritten) {
    App().DataPath.clear();
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetInt("a", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("a"), 1);
}

} // namespace
} // namespace QuarvelTest
