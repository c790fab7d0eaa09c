/*
 * Checks that the container and the static factory hand out one and the same coroutine runner, and
 * that a routine started on it keeps stepping after another scene is loaded.
 */
#include "support/TestWorld.h"

#include "core/CoroutineRunner.h"
#include "core/ProjectInstaller.h"
#include "engine/di/ProjectContext.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using CoroutineRunnerTest = TestWorld;

TEST_F(CoroutineRunnerTest, OneRunnerForTheProcessWhoseRoutinesSurviveSceneLoads) {
    Quarvel::Core::ProjectInstaller::Configure();
    auto& container = Engine::DI::ProjectContext::Instance();
    auto runner = container.Resolve<ICoroutineRunner>();
    EXPECT_EQ(runner, container.Resolve<ICoroutineRunner>());
    // The factory's pointer is cast to the interface so that both sides compare as the same type.
    EXPECT_EQ(runner.get(), static_cast<ICoroutineRunner*>(CoroutineRunner::CreateCoroutineRunner().get()));
    EXPECT_EQ(App().Scenes().FindObjectsOfType<CoroutineRunner>(true).size(), 1u);

    int steps = 0;
    // The counter is a parameter because a coroutine's frame keeps its parameters, while captures
    // would stay behind in the lambda object. The reference needs the counter to outlive each
    // step.
    auto counting = [](int& count) -> Engine::Routine {
        while (true) {
            ++count;
            co_await Engine::NextFrame{};
        }
    };
    runner->StartCoroutine(counting(steps));
    App().Scenes().RegisterScene(1, "Other", nullptr);
    App().Scenes().LoadSceneNow(1);
    Frames(2);
    EXPECT_EQ(steps, 3); // the first step at start, then one per frame
}

} // namespace
} // namespace QuarvelTest
