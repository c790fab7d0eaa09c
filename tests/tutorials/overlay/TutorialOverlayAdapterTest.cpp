// The overlay's seams as the scene installs them: the running tutorial's name and the
// start-level window's goal rows.
#include "OverlayTestSupport.h"

#include "engine/ui/RectTransform.h"
#include "tutorials/overlay/OverlaySeams.h"
#include "tutorials/overlay/TutorialOverlayAdapter.h"
#include "ui/widgets/StartLevelGoal.h"
#include "ui/windows/levelflow/StartLevelWindow.h"

using namespace Quarvel::Tutorials;
using Quarvel::Core::Defs::ObjectiveType;

namespace {

class TutorialOverlayAdapterTest : public OverlayTest::OverlayWorld {};

TEST_F(TutorialOverlayAdapterTest, TheStartLevelWindowsGoalRowIsFoundByItsType) {
    // Puts the real functions behind the seams; the calls below go through them, not through the
    // adapter itself.
    TutorialOverlayAdapter::Install();
    ASSERT_NE(TutorialOverlay::Get(), nullptr);
    EXPECT_EQ(OverlaySeams::CurrentTutorName()(), "") << "no game state, no tutorial";

    auto windowObject = Engine::GameObject::Create("StartLevelWindow", Game.get());
    windowObject->SetActive(false); // a window's own start is not what is looked at
    auto window = windowObject->AddComponent<Quarvel::UI::StartLevelWindow>();
    auto rowObject = Engine::GameObject::Create("Score", windowObject.get());
    auto rect = rowObject->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({200, 80});
    rect->SetAnchoredPosition({100, -300});
    // The row is found by its objective type, and only SCORE gets one here, so LIKES can serve as
    // the missing case.
    window->levelGoalsDict[ObjectiveType::SCORE] = rowObject->AddComponent<Quarvel::UI::StartLevelGoal>();

    // The first pair of parentheses fetches the function behind the seam, the second calls it.
    const auto score = OverlaySeams::StartLevelGoal()(*window, ObjectiveType::SCORE);
    EXPECT_TRUE(score.IsStartLevelWindow);
    ASSERT_TRUE(score.Position.has_value());
    EXPECT_EQ(score.Position->XY(), rect->WorldCenter());
    const auto likes = OverlaySeams::StartLevelGoal()(*window, ObjectiveType::LIKES);
    EXPECT_TRUE(likes.IsStartLevelWindow);
    // The two answers are kept apart: it is the start-level window, yet it has no row for LIKES. A
    // caller can then tell a missing row from a wrong window.
    EXPECT_FALSE(likes.Position.has_value()) << "no row for the type";
}

} // namespace
