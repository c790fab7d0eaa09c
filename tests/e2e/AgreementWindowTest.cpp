/*
 * Plays the first start through the real scene code: the fixture loads the startup scene over an
 * empty data folder, and a UI driver steps frames, taps buttons by path and presses the back key.
 * One test accepts the question and expects the start menu; the other opens both links and leaves,
 * with the answer still open.
 */
#include "engine/ui/UITestDriver.h"
#include "scenes/DesktopAgreementWindow.h"
#include "scenes/Scenes.h"
#include "services/FakeDevice.h"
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
        // Scenes have to be registered before the load below can find one by its index, and the
        // data path is set before any scene code runs.
        Quarvel::Scenes::RegisterScenes({nullptr, std::make_shared<Quarvel::Scenes::DesktopAgreementWindow>()});
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    }
    static bool StartMenuShown() {
        auto menu = Quarvel::Scenes::FindStartMenu();
        // The menu may exist while it is still hidden, so finding it is not enough.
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
    // Fatal on purpose: without the tap the checks below would only repeat the same failure.
    ASSERT_TRUE(_driver.Tap(accept)) << _driver.LastError();
    _driver.StepSeconds(1.0); // the question fades out
    EXPECT_TRUE(StartMenuShown());
    EXPECT_EQ(_driver.Find("UICanvas/AgreementWindow"), nullptr);
    EXPECT_EQ(com::brasmo::gdpr::GDPR::Instance().PolicyState(), Quarvel::IConsentService::PolicyStateType::Accepted);
}

TEST_F(AgreementWindowTest, TheLinksOpenTheMakersPagesAndTheBackKeyLeaves) {
    auto device = std::make_shared<QuarvelTest::FakeDevice>();
    // The fake records the opened addresses in Opened, so the taps below can be checked there.
    Engine::Device::SetServices(device);
    auto config = std::make_shared<com::brasmo::backend::BackendConfig>();
    config->_siteUrl = "https://maker.example";
    com::brasmo::gdpr::GDPR::Instance().SetConfig(config);
    _driver.StepFrames(3);
    EXPECT_EQ(_driver.LabelTerm("UICanvas/AgreementWindow/Panel/TermsButton"), std::optional<std::string>("Consent/Terms"));
    ASSERT_TRUE(_driver.Tap("UICanvas/AgreementWindow/Panel/TermsButton")) << _driver.LastError();
    ASSERT_TRUE(_driver.Tap("UICanvas/AgreementWindow/Panel/PrivacyButton")) << _driver.LastError();
    EXPECT_EQ(device->Opened, (std::vector<std::string>{"https://maker.example/terms", "https://maker.example/privacy"}));
    // Reading the terms is no answer: the question stays and the game keeps running.
    EXPECT_FALSE(StartMenuShown());
    EXPECT_FALSE(App().QuitRequested());
    _driver.PressBack();
    // The key press takes effect when the next frame runs.
    _driver.StepFrames(1);
    EXPECT_TRUE(App().QuitRequested());
    EXPECT_EQ(App().ExitCode(), 0);
    // Leaving is not stored as a refusal; the state stays None.
    EXPECT_EQ(com::brasmo::gdpr::GDPR::Instance().PolicyState(), Quarvel::IConsentService::PolicyStateType::None);
}

} // namespace
