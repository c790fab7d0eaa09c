/*
 * Exercises the single-instance rule of the controller bases with two minimal controllers. An
 * instance is registered during construction, refuses a second one while it holds the place, and
 * gives the place up on its own reset or on the application's shutdown. The state-bound kind is
 * also saved through a game state, to show what it writes by default.
 */
#include "GameStateTestSupport.h"

#include "core/StateController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

class ClientsController final : public Quarvel::Core::AController<ClientsController> {
public:
    // The base is constructed before this member, so Instance() here shows whether the base had
    // already registered the object.
    ClientsController() : SeenInConstructor(Instance()) {}
    ClientsController* SeenInConstructor;
};

class BalanceController final : public Quarvel::Core::StateController<BalanceController> {
public:
    using StateController::StateController;
};

using AControllerTest = StateWorld;

TEST_F(AControllerTest, ASecondInstanceIsRefusedUntilTheFirstIsReset) {
    ClientsController first;
    EXPECT_EQ(ClientsController::Instance(), &first);
    EXPECT_EQ(first.SeenInConstructor, &first);
    // The constructor throws, so the second object never comes to exist and the first must still
    // be registered afterwards.
    try {
        ClientsController second;
        FAIL() << "a second controller was built";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "StateController<ClientsController>. Instance already created!");
    }
    EXPECT_EQ(ClientsController::Instance(), &first);

    // Reset frees the place while the first object is still alive, which is what lets the third be
    // built.
    first.Reset();
    EXPECT_EQ(ClientsController::Instance(), nullptr);
    ClientsController third;
    EXPECT_EQ(ClientsController::Instance(), &third);
}

TEST_F(AControllerTest, AStateControllerKeepsItsOwnerAndSavesNothingByDefault) {
    Quarvel::Core::GameState state;
    state.SetSaveStorage(Storage);
    auto balance = std::make_shared<BalanceController>(state);
    EXPECT_EQ(&balance->Owner, &state);
    state.Register("balance", balance);
    state.Save();
    // A controller that saves nothing still leaves an empty element named by its registration key.
    EXPECT_EQ(Storage->Text, R"(<root version="4" client="0.1.0"><balance/></root>)");
}

TEST_F(AControllerTest, TheInstanceIsClearedWhenTheApplicationResets) {
    // The object is still held when the application shuts down, so it is the shutdown and not a
    // destructor that clears the instance.
    auto leaked = std::make_unique<ClientsController>();
    Engine::Application::Shutdown();
    EXPECT_EQ(ClientsController::Instance(), nullptr);
    ClientsController fresh;
    EXPECT_EQ(ClientsController::Instance(), &fresh);
}

} // namespace
} // namespace QuarvelTest
