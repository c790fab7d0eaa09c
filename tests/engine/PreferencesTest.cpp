#include "support/TempDir.h"
#include "support/TestWorld.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

class PreferencesTest : public TestWorld {
protected:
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
    EXPECT_FALSE(preferences.HasKey("anything"));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "preferences.json.bad"));
    preferences.SetInt("a", 1);
    EXPECT_TRUE(preferences.Save());
}

TEST_F(PreferencesTest, WithoutADataFolderNothingIsWritten) {
    App().DataPath.clear();
    auto& preferences = Engine::Preferences::Instance();
    preferences.SetInt("a", 1);
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("a"), 1);
}

} // namespace
} // namespace QuarvelTest
