/*
 * Runs the tutorials controller inside a full game state and checks what it records, when it lets
 * a tutorial start, and how it treats calls for one that isn't running. Start builds the state,
 * from save text when a test passes some. The tests then act through Tutorials() and read the
 * outcome from CurTutorId, the storage's text and write count, and the captured log. Tutorials()
 * is fetched anew for each call, so a test can call Start again and go on without holding a stale
 * controller.
 */
#include "tutorials/TutorialsWorld.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::Tutorials::TutorId;

class TutorialsControllerTest : public TutorialsWorld {
protected:
    // Compares whole messages, so an expected text must match to the character, backquotes
    // included.
    bool Logged(const std::string& text) const {
        for (const auto& entry : Capture->Entries())
            if (entry.Message == text) return true;
        return false;
    }
    Engine::ScopedLogCapture Capture;
};

TEST_F(TutorialsControllerTest, TheRecordKeepsEveryEntryAndWritesIdThenCompleted) {
    Start(
        R"(<root version="4"><tutorials><tutorial id="FirstLevel" completed="True"/><tutorial id="FromALaterBuild" completed="False"/></tutorials></root>)");
    EXPECT_TRUE(Tutorials().IsCompleted(TutorId::FirstLevel));
    // A query adds an entry that is written although it is not completed.
    EXPECT_FALSE(Tutorials().IsCompleted(TutorId::Emoji));
    State->Save();
    EXPECT_EQ(
        SavedElement("tutorials"),
        R"(<tutorials><tutorial id="FirstLevel" completed="True"/><tutorial id="FromALaterBuild" completed="False"/><tutorial id="Emoji" completed="False"/></tutorials>)");
}

TEST_F(TutorialsControllerTest, StartRules) {
    struct Case {
        const char* Name;
        bool OtherRuns;
        bool Completed;
        bool AllowRepeat;
        bool Starts;
    };
    // A running tutorial outranks AllowRepeat: the third row starts, but the last, with the same
    // completed and repeatable flags, is refused because Emoji runs.
    const Case cases[] = {
        {"fresh", false, false, false, true},
        {"completed, not repeatable", false, true, false, false},
        {"completed, repeatable", false, true, true, true},
        {"another runs", true, false, false, false},
        {"another runs, repeatable", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new state for each row; otherwise Likes, left running by the first row, would block
        // the third.
        Start();
        if (c.Completed) Tutorials().CheatMarkTutorial(TutorId::Likes, true);
        if (c.OtherRuns) {
            ASSERT_TRUE(Tutorials().TryStartTutorial(TutorId::Emoji, false));
        }
        // Counted after the setup above, so writes made by marking Likes or starting Emoji don't
        // blur the check.
        const int writes = Storage->Writes;
        EXPECT_EQ(Tutorials().TryStartTutorial(TutorId::Likes, c.AllowRepeat), c.Starts);
        // Stays empty when the start is refused with nothing running, as in the second row.
        std::optional<TutorId> running;
        if (c.Starts) {
            running = TutorId::Likes;
        } else if (c.OtherRuns) {
            running = TutorId::Emoji;
        }
        EXPECT_EQ(Tutorials().CurTutorId, running);
        EXPECT_EQ(Storage->Writes, writes); // starting saves nothing
    }
}

TEST_F(TutorialsControllerTest, OnlyTheRunningTutorialCanBeCompletedStoppedOrMarked) {
    Start();
    ASSERT_TRUE(Tutorials().TryStartTutorial(TutorId::Drone, false));
    const int writes = Storage->Writes;
    Tutorials().CompleteTutor(TutorId::Sale);
    Tutorials().ForceStopTutor(TutorId::Sale);
    Tutorials().ForceMarkCompleted(TutorId::Sale);
    EXPECT_TRUE(Logged("CompleteTutor: `Sale` was no active"));
    EXPECT_TRUE(Logged("ForceStopTutor: `Sale` was no active"));
    EXPECT_TRUE(Logged("ForceMarkCompleted: `Sale` was no active"));
    EXPECT_EQ(Tutorials().CurTutorId, TutorId::Drone);
    EXPECT_EQ(Storage->Writes, writes);
    EXPECT_FALSE(Tutorials().IsCompleted(TutorId::Sale));

    // Stopping frees the running slot without counting as completion.
    Tutorials().ForceStopTutor(TutorId::Drone);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());
    EXPECT_FALSE(Tutorials().IsCompleted(TutorId::Drone));
}

TEST_F(TutorialsControllerTest, CompletionIsSavedAtOnceAndSurvivesARestartWhileRunsDoNot) {
    Start();
    ASSERT_TRUE(Tutorials().TryStartTutorial(TutorId::FirstLevel, false));
    Tutorials().ForceMarkCompleted(TutorId::FirstLevel);
    EXPECT_EQ(Tutorials().CurTutorId, TutorId::FirstLevel); // still running
    EXPECT_NE(SavedElement("tutorials").find(R"(<tutorial id="FirstLevel" completed="True"/>)"), std::string::npos);
    ASSERT_TRUE(Tutorials().TryStartTutorial(TutorId::Invalid, false) == false);
    Tutorials().CompleteTutor(TutorId::FirstLevel);
    EXPECT_FALSE(Tutorials().CurTutorId.has_value());

    ASSERT_TRUE(Tutorials().TryStartTutorial(TutorId::Emoji, false));
    // Passes a copy, so the text stays whole even if Start replaces or rewrites the storage it
    // came from.
    Start(std::string(Storage->Text));
    EXPECT_FALSE(Tutorials().CurTutorId.has_value()); // a new game state starts with none running
    // Refused because the completion came back from the save. Emoji was started but not completed,
    // so it may start again.
    EXPECT_FALSE(Tutorials().TryStartTutorial(TutorId::FirstLevel, false));
    EXPECT_TRUE(Tutorials().TryStartTutorial(TutorId::Emoji, false));
    EXPECT_TRUE(TutorialsController::IsTutorialActive());
}

} // namespace
} // namespace QuarvelTest
