// The shared background's fades: each new show or hide first ends the running fade.
#include "WindowTestSupport.h"

#include "engine/ui/CanvasGroup.h"

using namespace QuarvelTest;

namespace {

class WindowBackgroundTest : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        Shade = Manager().Background();
        ASSERT_NE(Shade, nullptr);
    }
    float Alpha() const { return Shade->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); }
    bool Active() const { return Shade->GetGameObject()->ActiveSelf(); }

    Quarvel::UI::WindowBackground* Shade = nullptr;
};

TEST_F(WindowBackgroundTest, FadesEndEachOtherAndForcedCallsActAtOnce) {
    // Never shown: a soft hide changes nothing, a forced one deactivates.
    Shade->GetGameObject()->SetActive(true);
    Shade->Hide(false);
    EXPECT_TRUE(Active());
    Shade->Hide(true);
    EXPECT_FALSE(Active());

    // A fade in over a tenth of a second on unscaled time.
    Pause->PauseBy(this);
    Shade->Show(false);
    EXPECT_TRUE(Active());
    EXPECT_FALSE(Shade->IsShown());
    Driver.StepSeconds(0.15);
    EXPECT_TRUE(Shade->IsShown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Shade->Show(false);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // Hide during a show fade: the show completes, the hide starts from full.
    Shade->Hide(true);
    Driver.StepSeconds(0.15);
    EXPECT_FALSE(Active());
    Shade->Show(false);
    Driver.StepFrames(1);
    Shade->Hide(false);
    EXPECT_FALSE(Shade->IsShown());
    Driver.StepFrames(1);
    EXPECT_GT(Alpha(), 0.5f);
    EXPECT_LT(Alpha(), 1.0f);

    // Show during a hide fade: the hide completes (inactive), then it fades in again from 0.
    Shade->Show(false);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Driver.StepSeconds(0.15);
    EXPECT_TRUE(Shade->IsShown());
}

TEST_F(WindowBackgroundTest, AShownBackgroundHidesWhenTheLastWindowGoes) {
    auto window = Open<TestWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shade->IsShown());
    window->controller()->Hide();
    Driver.StepSeconds(0.15);
    EXPECT_FALSE(Active());
}

} // namespace
