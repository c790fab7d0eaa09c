/*
 * Checks when the loading screen hides itself, using an operation whose progress the test sets by
 * hand. The fixture instantiates the screen's blueprint directly instead of going through the
 * window manager. Each test hands the operation to the screen, steps time and reads the object's
 * active state and the bar's fill.
 */
#include "ui/rewards/RewardWindowWorld.h"

#include "engine/AsyncOperation.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Image.h"
#include "ui/windows/additional/LoadingScreen.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::LoadingScreen;

class LoadingScreenTest : public RewardWindowWorld {
protected:
    void SetUp() override {
        RewardWindowWorld::SetUp();
        StartWithWindows(SaveAt(0));
        auto blueprint = Engine::Blueprint::Load(LoadingScreen::BlueprintPath);
        ASSERT_TRUE(blueprint);
        Object = blueprint->Instantiate(nullptr);
        Screen = Object->GetComponent<LoadingScreen>();
        ASSERT_TRUE(Screen);
        Bar = Object->Find("Bar/Fill")->GetComponent<Engine::UI::Image>();
    }
    std::shared_ptr<Engine::GameObject> Object;
    std::shared_ptr<LoadingScreen> Screen;
    std::shared_ptr<Engine::UI::Image> Bar;
};

TEST_F(LoadingScreenTest, AReadyLoadIsCoveredForASecondAndTheBarStaysBelowTheEnd) {
    auto load = std::make_shared<Engine::AsyncOperation>();
    // A progress of 0.9 already counts as ready, so only the minimum display time keeps the screen
    // up.
    load->SetProgress(0.9f);
    Screen->Show(load);
    Driver.StepSeconds(0.5);
    EXPECT_TRUE(Object->ActiveSelf());
    EXPECT_LE(Bar->FillAmount(), 0.95f);
    // 0.95 seconds in total, just short of the minimum; the next step reaches 1.15 and passes it.
    Driver.StepSeconds(0.45);
    EXPECT_TRUE(Object->ActiveSelf());
    EXPECT_LE(Bar->FillAmount(), 0.95f);
    Driver.StepSeconds(0.2);
    EXPECT_FALSE(Screen->HasOperation());
    // The operation is dropped first; the object gets two more frames to become inactive.
    Driver.StepFrames(2);
    EXPECT_FALSE(Object->ActiveSelf());
}

TEST_F(LoadingScreenTest, ASlowLoadKeepsTheScreenUntilItIsReady) {
    auto load = std::make_shared<Engine::AsyncOperation>();
    load->SetProgress(0.2f);
    Screen->Show(load);
    Driver.StepSeconds(2.0);
    EXPECT_TRUE(Object->ActiveSelf());
    EXPECT_FLOAT_EQ(Bar->FillAmount(), 0.6f);
    // The minimum second passed long ago, so readiness alone hides the screen within three frames.
    load->SetProgress(0.9f);
    Driver.StepFrames(3);
    EXPECT_FALSE(Object->ActiveSelf());
}

} // namespace
} // namespace QuarvelTest
