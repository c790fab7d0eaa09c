#include "engine/iso/IsoGround.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/LevelMapView.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// The game from its first scene, headless, driven by taps as a player would.
class StartMenuTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = _data.Path();
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
        Quarvel::Scenes::RegisterScenes();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    bool StartMenuShown() const {
        auto menu = Quarvel::Scenes::FindStartMenu();
        return menu && menu->ActiveInHierarchy();
    }
    QuarvelTest::TempDir _data;
    UI::UITestDriver _driver;
};

TEST_F(StartMenuTest, PlayLoadsTheLevelSceneWithItsCityBlock) {
    for (int i = 0; i < 30 && !StartMenuShown(); ++i) Frames(1);
    ASSERT_TRUE(StartMenuShown());
    const std::string play = "UICanvas/StartMenuWindow/PlayButton";
    EXPECT_EQ(_driver.LabelText(play), std::optional<std::string>("Play"));
    EXPECT_EQ(_driver.LabelTerm(play + "/Label"), std::optional<std::string>("Common/Play"));
    ASSERT_TRUE(_driver.Tap(play)) << _driver.LastError();

    _driver.StepFrames(3);
    EXPECT_EQ(App().Scenes().ActiveScene().BuildIndex(), Quarvel::Scenes::LevelSceneIndex);
    auto map = App().Scenes().FindObjectOfType<Quarvel::Scenes::LevelMapView>();
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->World());
    EXPECT_FALSE(map->World()->DrawList().empty());
    EXPECT_TRUE(App().Scenes().FindObjectOfType<Iso::IsoGround>());
}

} // namespace
