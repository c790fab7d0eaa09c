/*
 * Checks that a frame runs the layouts after something they depend on has changed, and that they
 * come to rest afterwards. A probe sits beside a vertical layout group on one panel and counts the
 * runs that reach it. The fixture builds that scene, lets it settle and zeroes the count; each
 * parameterised case then applies one change, runs a frame and compares the count. Further frames
 * show that the count stops growing. A separate test forces a pass on the unchanged scene.
 */
#include "UiTestSupport.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <functional>
#include <ostream>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Counts the layout runs that reach its object.
class LayoutProbe final : public UIBehaviour, public ILayoutController {
public:
    QUARVEL_UI_CLONEABLE(LayoutProbe)
    void SetLayoutHorizontal() override { ++Runs; }
    // Not counted, so that a pass over both axes adds one to Runs and not two.
    void SetLayoutVertical() override {}
    int Runs = 0;
};

struct Scene {
    std::shared_ptr<GameObject> Canvas, Panel, Child;
    std::shared_ptr<LayoutProbe> Probe;
    std::shared_ptr<Text> Label;
};

// One change to the settled scene and the exact number of runs it must cause: 0 when it writes a
// value already held, 1 otherwise.
struct ChangeCase {
    const char* Name;
    std::function<void(Scene&)> Change;
    int RunsAfterTheNextFrame;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

class LayoutDirtinessTest : public UiTest::UiFixture, public ::testing::WithParamInterface<ChangeCase> {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 2000);
        EventSystem::Current(); // the frame's layout step
        scene.Canvas = MakeCanvas();
        // The size here and the text below are repeated by TheSameSizeAgain and TheSameTextAgain,
        // so they have to change together.
        scene.Panel = MakeRect(*scene.Canvas, "Panel", {0, 0}, {300, 200});
        scene.Probe = scene.Panel->AddComponent<LayoutProbe>();
        scene.Panel->AddComponent<VerticalLayoutGroup>();
        scene.Child = MakeRect(*scene.Panel, "Child", {}, {50, 40});
        scene.Label = scene.Child->AddComponent<Text>();
        scene.Label->SetText("one");
        // Layouts settle: what a run sets it may set again once, then nothing changes.
        App().RunFrames(3);
        // Drops the runs caused by building the scene, which would otherwise add to the first
        // count of a test.
        scene.Probe->Runs = 0;
    }
    static Application& App() { return Application::Instance(); }

    Scene scene;
};

TEST_P(LayoutDirtinessTest, AFrameRunsTheLayoutsOnlyAfterAChange) {
    GetParam().Change(scene);
    App().Frame();
    EXPECT_EQ(scene.Probe->Runs, GetParam().RunsAfterTheNextFrame);
    scene.Probe->Runs = 0;
    App().RunFrames(5);
    // One more run is allowed here, since a run may itself set values that call for another.
    EXPECT_LE(scene.Probe->Runs, 1) << "the layouts come to rest again";
    scene.Probe->Runs = 0;
    App().RunFrames(5);
    EXPECT_EQ(scene.Probe->Runs, 0);
}

// The last argument makes Name the suffix of the test's name, so names must be unique and use
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layout, LayoutDirtinessTest,
                         ::testing::Values(ChangeCase{"Nothing", [](Scene&) {}, 0},
                                           ChangeCase{"TheSameSizeAgain",
                                                      [](Scene& s) {
                                                          RectTransform::Of(*s.Panel)->SetSizeDelta({300, 200});
                                                      },
                                                      0},
                                           ChangeCase{"TheSameTextAgain", [](Scene& s) { s.Label->SetText("one"); }, 0},
                                           ChangeCase{"ASize",
                                                      [](Scene& s) {
                                                          RectTransform::Of(*s.Panel)->SetSizeDelta({320, 200});
                                                      },
                                                      1},
                                           ChangeCase{"AText", [](Scene& s) { s.Label->SetText("two"); }, 1},
                                           ChangeCase{"ASpacing", [](Scene& s) { s.Panel->GetComponent<VerticalLayoutGroup>()->SetSpacing(4); }, 1},
                                           ChangeCase{"AChildSwitchedOff", [](Scene& s) { s.Child->SetActive(false); }, 1},
                                           ChangeCase{"AComponentDisabled", [](Scene& s) { s.Label->SetEnabled(false); }, 1},
                                           ChangeCase{"ANewChild", [](Scene& s) { GameObject::Create("New", s.Panel.get()); }, 1},
                                           ChangeCase{"TheSiblingOrder", [](Scene& s) { s.Child->SetAsFirstSibling(); }, 1},
                                           ChangeCase{"TheScreen", [](Scene&) { Screen::SetSize(1200, 2000); }, 1},
                                           ChangeCase{"AMark", [](Scene& s) { LayoutRebuilder::MarkLayoutForRebuild(*s.Child); }, 1}),
                         [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.Name); });

// Uses the parameterised fixture without a parameter, so GetParam must not be called in this test.
TEST_F(LayoutDirtinessTest, ForcingRunsTheLayoutsWhateverChanged) {
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(scene.Probe->Runs, 1);
}

} // namespace
