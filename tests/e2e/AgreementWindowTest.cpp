#include "engine/ui/UITestDriver.h"
#include "scenes/DesktopAgreementWindow.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// A first start at the desktop: the consent question comes first, the start menu after it.
class AgreementWindowTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = _data.Path();
        Quarvel::Scenes::RegisterScenes({nullptr, std::make_shared<Quarvel::Scenes::DesktopAgreementWindow>()});
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    static bool StartMenuShown() {
        auto menu = Quarvel::Scenes::FindStartMenu();
        return menu && menu->ActiveInHierarchy();
    }
    QuarvelTest::TempDir _data;
    UI::UITestDriver _driver;
};

TEST_F(AgreementWindowTest, AcceptingTheQuestionLeadsToTheStartMenuAndIsRemembered) {
    _driver.StepFrames(3);
    EXPECT_NE(_driver.Find("UICanvas/AgreementWindow"), nullptr);
    EXPECT_FALSE(StartMenuShown());
    EXPECT_FALSE(App().QuitRequested());
    const std::string accept = "UICanvas/AgreementWindow/Panel/AcceptButton";
    EXPECT_EQ(_driver.LabelText(accept), std::optional<std::string>("Accept"));
    ASSERT_TRUE(_driver.Tap(accept)) << _driver.LastError();
    _driver.StepSeconds(1.0); // the question fades out
    EXPECT_TRUE(StartMenuShown());
    EXPECT_EQ(_driver.Find("UICanvas/AgreementWindow"), nullptr);
    EXPECT_EQ(com::brasmo::gdpr::GDPR::Instance().PolicyState(), Quarvel::IConsentService::PolicyStateType::Accepted);
}

} // namespace
