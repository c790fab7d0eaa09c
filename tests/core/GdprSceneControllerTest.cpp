/*
 * Runs the consent scene through a table of stored policy states and checks which calls reach the
 * service, whether the agreement window opens and when the entry point becomes active. The fakes
 * record calls and keep the acceptance callback, so the test can play the part of the player.
 */
#include "support/TestWorld.h"

#include "core/GdprSceneController.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using State = Quarvel::IConsentService::PolicyStateType;

class FakeConsent final : public Quarvel::IConsentService {
public:
    FakeConsent(State state, bool upToDate) : Stored(state), UpToDate(upToDate) {}
    bool BackendUpToDate() const override { return UpToDate; }
    State PolicyState() const override { return Stored; }
    void UploadToServer() override { Calls.push_back("upload"); }
    void CheckNewPolicy() override { Calls.push_back("check"); }
    void AcceptPolicy() override {
        // Changes the stored state as well as recording the call.
        Calls.push_back("accept");
        Stored = State::Accepted;
    }
    State Stored;
    bool UpToDate;
    std::vector<std::string> Calls;
};

class FakeWindow final : public Quarvel::IAgreementWindow {
public:
    // Nothing is displayed: a callback held in Accept is the sign that Show was called.
    void Show(std::function<void()> onAccepted) override { Accept = std::move(onAccepted); }
    std::function<void()> Accept;
};

using GdprSceneControllerTest = TestWorld;

TEST_F(GdprSceneControllerTest, TheConsentStepByStoredState) {
    struct Case {
        State Stored;
        bool UpToDate;
        std::vector<std::string> Sent;
        bool WindowShown;
    };
    // An answer the backend lacks is uploaded first, but only for Accepted and Rejected. Only
    // Accepted goes on to "check" and skips the window.
    const std::vector<Case> cases = {
        {State::Accepted, true, {"check"}, false},
        {State::Accepted, false, {"upload", "check"}, false},
        {State::Rejected, false, {"upload"}, true},
        {State::Rejected, true, {}, true},
        {State::None, false, {}, true},
        {State::Outdated, false, {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Stored) * 10 + test.UpToDate);
        auto consent = std::make_shared<FakeConsent>(test.Stored, test.UpToDate);
        auto window = std::make_shared<FakeWindow>();
        auto entry = Engine::GameObject::Create("EntryPoint");
        // Starts inactive, so that finding it active later proves the controller switched it on.
        entry->SetActive(false);
        auto gdpr = Engine::GameObject::Create("Gdpr")->AddComponent<Quarvel::GdprSceneController>();
        gdpr->consent = consent;
        gdpr->agreement = window;
        gdpr->entryPoint = entry;
        // The three fields must be filled before this frame, in which the consent step runs.
        Frames(1);

        EXPECT_EQ(consent->Calls, test.Sent);
        EXPECT_EQ(static_cast<bool>(window->Accept), test.WindowShown);
        EXPECT_EQ(entry->ActiveSelf(), !test.WindowShown);
        if (test.WindowShown) {
            Frames(2);
            EXPECT_FALSE(entry->ActiveSelf()); // waits for the player
            // Accepting activates the entry point within the call, with no further frame.
            window->Accept();
            EXPECT_EQ(consent->Calls.back(), "accept");
            EXPECT_TRUE(entry->ActiveSelf());
        }
        Engine::Application::Shutdown();
    }
}

} // namespace
} // namespace QuarvelTest
