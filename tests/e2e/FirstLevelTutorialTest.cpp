// A fresh save's first level with its tutorial, through the real scenes: the autoplayer plays the
// map, a finger taps the overlay whenever a step waits for it.
#include "engine/Random.h"
#include "engine/ui/UITestDriver.h"
#include "game/autoplay/Autoplayer.h"
#include "game/flow/LevelStarter.h"
#include "meta/ProgressController.h"
#include "scenes/Scenes.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/TutorialsController.h"
#include "tutorials/TutorialsHolder.h"
#include "tutorials/overlay/TutorialTapQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Quarvel::Game::Autoplayer;
using Quarvel::Tutorials::TutorialsController;
using Quarvel::Tutorials::TutorId;

// Keeps what was seen over the frames of a run, so a test can judge the whole tutorial after the
// loop has ended. The data folder belongs to the fixture and not to the application, so a test can
// shut the application down and start another over the same save.
class FirstLevelTutorialTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set before a scene is loaded, so the run begins on an empty folder and writes its save
        // there.
        App().DataPath = Data.Path();
        // A fixed seed gives the same random sequence on each run, so a failure can be repeated.
        Engine::Random::Seed(1);
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    }

    // One frame of play; the overlay's tap when a step waits for it, and the talker's lines.
    void Frame(Engine::UI::UITestDriver& driver) {
        // The frame runs first, and what follows looks at the state it left, so a tap goes to a
        // step already on screen.
        Frames(1);
        if (const auto point = Quarvel::Tutorials::TutorialTapQuery::ScreenTapPoint()) {
            // A failed ASSERT returns from this helper only; the loops that call it have to look
            // at HasFatalFailure themselves.
            ASSERT_TRUE(driver.TapAt(*point)) << driver.LastError();
            ++OverlayTaps;
        }
        const auto term = driver.LabelTerm(Speech);
        // Only a change of line is noted: a line shown for 100 frames gives one entry, and one
        // that came back after another would be noted again. The empty check keeps back() off an
        // empty list.
        if (term && (Lines.empty() || Lines.back() != *term)) Lines.push_back(*term);
        if (TutorialsController::IsTutorialActive()) ++TutorialFrames;
        if (Quarvel::Tutorials::TutorialTapQuery::HoleTapPoint()) ++HoleFrames;
    }

    static constexpr const char* Speech = "TutorialCanvas/TutorialScreen/Talker/Bubble/Speech";
    QuarvelTest::TempDir Data;
    // Localisation terms rather than shown text, in the order in which they appeared.
    std::vector<std::string> Lines;
    int OverlayTaps = 0;
    int TutorialFrames = 0;
    int HoleFrames = 0;
};

TEST_F(FirstLevelTutorialTest, ThePlayerIsGuidedThroughTheFirstLevelWhichIsWonAndTheTutorialIsNotShownAgain) {
    auto player = Autoplayer::Create(1);
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    Engine::UI::UITestDriver driver;
    // At most 18000 frames, five minutes at 60 a second, so a stalled tutorial ends the loop
    // instead of hanging it. The assertion after it tells the two endings apart.
    for (int i = 0; i < 60 * 60 * 5 && !player->Finished(); ++i) {
        Frame(driver);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(player->Finished()) << "the tutorial stalled; lines so far: " << Lines.size();
    // Fatal, because the next line reads the first result.
    ASSERT_EQ(player->Results().size(), 1U);
    EXPECT_TRUE(player->Results()[0].Won) << player->Results()[0].ToString();
    EXPECT_GT(TutorialFrames, 0) << "the tutorial ran";
    EXPECT_EQ(OverlayTaps, 2) << "the welcome and the last line wait for a tap";
    EXPECT_GT(HoleFrames, 0) << "the delivery's and the call's holes let the client's tap through";
    // The whole list is compared, so a missing, repeated or misplaced line fails too.
    EXPECT_EQ(Lines, (std::vector<std::string>{"Tutorials/FirstLevel/Welcome", "Tutorials/FirstLevel/TapSoda", "Tutorials/FirstLevel/CourierGoes",
                                               "Tutorials/FirstLevel/Deliver", "Tutorials/FirstLevel/AnswerCall", "Tutorials/FirstLevel/Done"}));
    ASSERT_NE(TutorialsController::Instance(), nullptr);
    EXPECT_TRUE(TutorialsController::Instance()->IsCompleted(TutorId::FirstLevel));
    EXPECT_FALSE(TutorialsController::IsTutorialActive());

    // A new run over the same save: the tutorial is kept as completed and does not start again.
    Engine::Application::Shutdown();
    // SetUp does not run again for the application that follows the shutdown, so its clock,
    // folders and scenes are given here, before the load. The same data path is what hands it the
    // first run's save.
    App().SetClock(Clock);
    App().DataPath = Data.Path();
    App().AssetsPath = QUARVEL_ASSETS_DIR;
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
    Frames(1);
    ASSERT_NE(TutorialsController::Instance(), nullptr);
    EXPECT_TRUE(TutorialsController::Instance()->IsCompleted(TutorId::FirstLevel));
    auto& tutorials = *TutorialsController::Instance();
    EXPECT_NE(tutorials.CurTutorId, TutorId::FirstLevel) << "the lobby's own tutorial may run";
    ASSERT_NE(Quarvel::Tutorials::TutorialsHolder::Current(), nullptr);
    // Whatever else is running is stopped first, so the refusal below cannot come from another
    // tutorial being active.
    Quarvel::Tutorials::TutorialsHolder::Current()->ForceStopAll();
    ASSERT_FALSE(TutorialsController::IsTutorialActive());
    EXPECT_FALSE(tutorials.TryStartTutorial(TutorId::FirstLevel, false)) << "not repeatable once completed";
}

} // namespace

namespace {

// The autoplayer needs only the overlay's taps beside its own to win the first levels with
// their tutorials; the lobby's journal tutorial ends when the journal is closed.
TEST_F(FirstLevelTutorialTest, TheAutoplayerWithTheOverlaysTapsWinsTheFirstThreeLevels) {
    auto player = Autoplayer::Create(3);
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
    Engine::UI::UITestDriver driver;
    // Three times the single level's limit, 54000 frames.
    for (int i = 0; i < 3 * 60 * 60 * 5 && !player->Finished(); ++i) {
        Frame(driver);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(player->Finished()) << player->Results().size()
                                    << " levels ended; last tap: " << (player->Taps().empty() ? "-" : player->Taps().back());
    for (const auto& result : player->Results()) EXPECT_TRUE(result.Won) << result.ToString();
    EXPECT_TRUE(TutorialsController::Instance()->IsCompleted(TutorId::FirstLevel));
    EXPECT_TRUE(TutorialsController::Instance()->IsCompleted(TutorId::FirstUpgrade)) << "marked at its buy step";
}

} // namespace
