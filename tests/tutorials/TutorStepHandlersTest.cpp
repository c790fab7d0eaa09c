/*
 * Runs the handlers that tutorials attach to their steps and checks what they leave behind:
 * balances, bag contents, the pause, the free payoff flag, saved completion and logged errors.
 * Some tests call BeforeStepStart and AfterStepComplete directly on a lone handler; others let a
 * tutorial executor drive them, by marking steps as done and stepping frames or by a forced stop.
 * The fixture starts the tutorials world first, adds a courier only on request, and captures the
 * log so that failures can be read from it.
 */
#include "tutorials/TutorialsWorld.h"

#include "game/couriers/CouriersTestSupport.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradesController.h"
#include "tutorials/TutorStepHandlers.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

namespace T = Quarvel::Tutorials;
namespace G = Quarvel::Game;

// Counts the runs of Act, so a test can tell in which phase the base class called it.
class CountingPhaseHandler final : public T::APhaseStepHandler {
public:
    int Acts = 0;

protected:
    void Act() override { ++Acts; }
};

class TutorStepHandlersTest : public TutorialsWorld {
protected:
    void SetUp() override {
        TutorialsWorld::SetUp();
        Start();
    }
    void TearDown() override {
        if (Couriers) Couriers->Reset();
        // The controller was given a plain pointer to the fake courier, which is declared after it
        // and so destroyed first; dropping the controller here keeps that pointer from dangling.
        Couriers.reset();
        TutorialsWorld::TearDown();
    }
    // The fake is owned by the fixture and only lent to the controller. A second call replaces
    // both, so a test that calls it again resets the old controller first.
    FakeFoodCourier& WithCourier(int slots) {
        Couriers = std::make_unique<G::CourierController>(CourierSetup(3, slots));
        Couriers->Init();
        Courier = std::make_unique<FakeFoodCourier>(slots);
        Couriers->RegisterFoodCourier(Courier.get());
        return *Courier;
    }
    template <typename H>
    std::shared_ptr<H> OnStep(Built& t, int step) {
        return t.Steps[static_cast<std::size_t>(step)]->GetGameObject()->AddComponent<H>();
    }
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : Log)
            if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
        return found;
    }

    std::unique_ptr<G::CourierController> Couriers;
    std::unique_ptr<FakeFoodCourier> Courier;
    Engine::ScopedLogCapture Capture;
};

TEST_F(TutorStepHandlersTest, PhaseFlagsPickWhenTheActionRuns) {
    struct Case {
        bool Before;
        bool After;
        int AtStart;
        int AtEnd;
    };
    // The counts add up over both phases, so a handler with both flags goes from 1 to 2.
    const Case cases[] = {{true, false, 1, 1}, {false, true, 0, 1}, {true, true, 1, 2}, {false, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Before) + "/" + std::to_string(c.After));
        auto handler = Engine::GameObject::Create("Handler")->AddComponent<CountingPhaseHandler>();
        handler->beforeStepStart = c.Before;
        handler->afterStepComplete = c.After;
        handler->BeforeStepStart();
        EXPECT_EQ(handler->Acts, c.AtStart);
        handler->AfterStepComplete();
        EXPECT_EQ(handler->Acts, c.AtEnd);
    }
}

// The next tier costs what the player has plus a shortfall; the top-up pays exactly that, every
// run (a restarted tutorial tops up again).
TEST_F(TutorStepHandlersTest, TheBalanceIsToppedUpToTheNextTierPrice) {
    // Missing amounts are relative to the balance: with 100 coins, 70 missing makes a price of 170
    // and a top-up of 70, while -10 leaves 10 to spare.
    struct Case {
        const char* Name;
        std::int32_t MissingCoins;
        std::int32_t MissingCrystals;
        std::vector<std::string> Flows;
    };
    const Case cases[] = {
        {"70 coins short", 70, 0, {"gold_flow 70 \xD1\x81ompensation"}},
        {"5 crystals short", -10, 5, {"crystals_flow 5 \xD1\x81ompensation"}},
        {"enough", 0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto shop = std::make_shared<G::UpgradeShop>("Configs/TestShop");
        auto item = std::make_shared<G::UpgradeShop::Item>();
        item->Name = "Recycling";
        G::UpgradeShop::Item::TierData tier;
        // A negative shortfall on a small balance would give a price below zero; the lower bound
        // keeps it at 0.
        tier.PriceCoins = std::max(0, Balance().GetSoftCurrency() + c.MissingCoins);
        tier.PriceCryst = std::max(0, Balance().GetHardCurrency() + c.MissingCrystals);
        // Both tiers cost the same, so the result does not depend on which of them counts as the
        // next.
        item->tiers = {tier, tier};
        shop->AddItem(item);
        G::UpgradeSeams::SetCityShop(shop);
        auto handler = Engine::GameObject::Create("TopUp")->AddComponent<T::TutorEnsureBalanceToBuyUpgrade>();
        handler->upgradeType = Quarvel::Meta::UpgradeType::Recycling;
        Log.clear();
        Capture.Sink().Clear();
        handler->BeforeStepStart();
        // The total catches a flow in the wrong currency or a repeated one, which the search below
        // would miss.
        EXPECT_EQ(Only("gold_flow").size() + Only("crystals_flow").size(), c.Flows.size());
        for (const auto& flow : c.Flows) EXPECT_NE(std::find(Log.begin(), Log.end(), flow), Log.end()) << flow;
        EXPECT_EQ(Capture->Count(Engine::LogLevel::Warning), c.Flows.empty() ? 0U : 1U);
        EXPECT_EQ(Balance().GetSoftCurrency() >= tier.PriceCoins && Balance().GetHardCurrency() >= tier.PriceCryst, true);
    }

    // Kept on purpose: a second run after spending tops up again.
    auto handler = Engine::GameObject::Create("Again")->AddComponent<T::TutorEnsureBalanceToBuyUpgrade>();
    handler->upgradeType = Quarvel::Meta::UpgradeType::Recycling;
    // The shop is still that of the last row, whose coin price equalled the balance. With every
    // coin taken away, the whole price is missing again.
    Balance().AddBalance(Quarvel::Core::State::PriceInfo(-Balance().GetSoftCurrency(), 0), "test");
    Log.clear();
    handler->BeforeStepStart();
    EXPECT_EQ(Only("gold_flow").size(), 1U);

    handler->upgradeType = Quarvel::Meta::UpgradeType::CallCenter; // not in the shop
    handler->BeforeStepStart();
    EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "TutorEnsureBalanceToBuyUpgrade: upgrade CallCenter not found!"));
}

TEST_F(TutorStepHandlersTest, TheBagIsMadeToHoldTheFood) {
    using G::FoodType;
    // With no room left, the first slot gives way: fries and soda become hotdog and soda. NONE is
    // no exception and empties that slot. Only food that was already there brings no error.
    struct Case {
        const char* Name;
        std::vector<FoodType> Bag;
        FoodType Wanted;
        std::vector<FoodType> After;
        bool Complains;
    };
    const Case cases[] = {
        {"already there", {FoodType::SODA, FoodType::NONE}, FoodType::SODA, {FoodType::SODA, FoodType::NONE}, false},
        {"a free slot", {FoodType::FRIES, FoodType::NONE}, FoodType::HOTDOG, {FoodType::FRIES, FoodType::HOTDOG}, true},
        {"full", {FoodType::FRIES, FoodType::SODA}, FoodType::HOTDOG, {FoodType::HOTDOG, FoodType::SODA}, true},
        {"full, NONE wanted", {FoodType::FRIES, FoodType::SODA}, FoodType::NONE, {FoodType::NONE, FoodType::SODA}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (Couriers) Couriers->Reset();
        auto& courier = WithCourier(2);
        // NONE marks a free slot in the table, so nothing is added for it; the bag reports such a
        // slot as a null item below.
        for (auto food : c.Bag)
            if (food != FoodType::NONE) courier.BagRef.Add(std::make_shared<G::Food>(food));
        auto handler = Engine::GameObject::Create("Bag")->AddComponent<T::TutorEnsureHasInBag>();
        handler->foodType = c.Wanted;
        Capture.Sink().Clear();
        handler->BeforeStepStart();
        std::vector<FoodType> after;
        for (const auto& item : courier.BagRef.Items()) after.push_back(item ? item->Food : FoodType::NONE);
        EXPECT_EQ(after, c.After);
        EXPECT_EQ(Capture->Count(Engine::LogLevel::Error) > 0, c.Complains);
    }
}

TEST_F(TutorStepHandlersTest, ThePauseLastsTheStepAndEndsWithAForcedStopOrTheHandlersEnd) {
    auto& pause = *Quarvel::Core::PauseController::Instance();
    const auto pauseFirstStep = [this](Built& b) { OnStep<T::TutorPauseWhileStep>(b, 0); };
    // Two steps, so that the pause is seen to end with its step while the tutorial goes on to the
    // next.
    auto t = MakeTutorial("Paused", TutorId::FirstLevel, 2, false, nullptr, pauseFirstStep);
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_TRUE(pause.IsPaused());
    t.Steps[0]->Done = true;
    Frames(1);
    EXPECT_FALSE(pause.IsPaused());

    auto stopped = MakeTutorial("Stopped", TutorId::Emoji, 1, false, nullptr, pauseFirstStep);
    // The first tutorial is still at its second step, so it is ended before the other starts.
    t.Executor->TryForceStop();
    ASSERT_TRUE(stopped.Executor->TryStartTutorial());
    EXPECT_TRUE(pause.IsPaused());
    stopped.Executor->TryForceStop();
    EXPECT_FALSE(pause.IsPaused());

    // No executor drives this handler, so neither a step end nor a forced stop lifts the pause;
    // destroying its object has to.
    auto lone = Engine::GameObject::Create("Lone")->AddComponent<T::TutorPauseWhileStep>();
    lone->BeforeStepStart();
    Engine::Object::Destroy(lone->GetGameObject());
    Frames(1);
    EXPECT_FALSE(pause.IsPaused());
}

TEST_F(TutorStepHandlersTest, FreePayoffCoversTheWholeTutorial) {
    // The handler sits on the tutorial's object rather than on a step, so it spans the whole run.
    const auto freePayoff = [](Built& b) { b.Object->AddComponent<T::TutorSetFreePayoff>(); };
    auto t = MakeTutorial("Free", TutorId::FirstUpgrade, 1, false, nullptr, freePayoff);
    // What the first step's start handler sees.
    bool seenAtFirstStep = false;
    t.StepHandlers[0]->OnNote = [&] { seenAtFirstStep = Quarvel::Meta::UpgradesController::FreePayoff; };
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_TRUE(seenAtFirstStep);
    // The flag is sampled once more at each later note, so the check further down holds for the
    // end of the step.
    t.StepHandlers[0]->OnNote = [&] { seenAtFirstStep = Quarvel::Meta::UpgradesController::FreePayoff; };
    t.Steps[0]->Done = true;
    Frames(1);
    EXPECT_FALSE(Quarvel::Meta::UpgradesController::FreePayoff);

    EXPECT_TRUE(seenAtFirstStep); // still set when the last step's complete handlers ran
    auto left = MakeTutorial("Left", TutorId::HotdogUpgrade, 1, false, nullptr, freePayoff);
    ASSERT_TRUE(left.Executor->TryStartTutorial());
    Engine::Object::Destroy(left.Object); // the scene is left during the tutorial
    Frames(1);
    EXPECT_FALSE(Quarvel::Meta::UpgradesController::FreePayoff);
}

TEST_F(TutorStepHandlersTest, AForcedStopOpensNoJournal) {
    auto t = MakeTutorial("Journal", TutorId::FirstUpgrade, 1, false, nullptr,
                          [this](Built& b) { OnStep<T::TutorForceOpenJournal>(b, 0)->journalTab = Quarvel::Meta::UpgradeType::Recycling; });
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    t.Executor->TryForceStop();
    // A null manager shows that the stop did not even bring the window system up.
    EXPECT_EQ(Quarvel::UI::WindowManager::Existing(), nullptr);
    EXPECT_TRUE(Capture->Contains("journal not opened"));
}

TEST_F(TutorStepHandlersTest, MarkingCompletedSavesWhileTheTutorialGoesOn) {
    auto t = MakeTutorial("Marked", TutorId::Drone, 2, false, nullptr,
                          [this](Built& b) { OnStep<T::TutorForceMarkCompleted>(b, 0)->tutorId = TutorId::Drone; });
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    // The first step is still open, so the saved completion cannot come from the tutorial having
    // ended.
    EXPECT_TRUE(t.Executor->IsExecuting());
    EXPECT_NE(SavedElement("tutorials").find(R"(id="Drone" completed="True")"), std::string::npos);
    t.Executor->TryForceStop();
    EXPECT_TRUE(Tutorials().IsCompleted(TutorId::Drone)); // stays completed
    EXPECT_FALSE(t.Executor->TryStartTutorial());
}

TEST_F(TutorStepHandlersTest, HandlerFailuresAreLoggedAndTheTutorialGoesOn) {
    auto t = MakeTutorial("Failing", TutorId::HotdogLevel, 1, false, nullptr, [this](Built& b) {
        OnStep<T::TutorAddTaskGoToFoodStation>(b, 0)->foodType = G::FoodType::HOTDOG; // no station on the map
        OnStep<T::TutorMoveMotoToInitialPos>(b, 0);
    });
    // No courier has been registered yet either, so both handlers fail, and the start must succeed
    // all the same.
    ASSERT_TRUE(t.Executor->TryStartTutorial());
    EXPECT_TRUE(t.Executor->IsExecuting());
    EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "TutorAddTaskGoToFoodStation (Failing.Step0) TryAddCollectFoodTask HOTDOG for "));
    EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "TutorMoveMotoToInitialPos (Failing.Step0) failed to set destination"));

    auto& courier = WithCourier(3);
    courier.Agent.Reachable = false;
    Capture.Sink().Clear();
    auto moto = Engine::GameObject::Create("Moto")->AddComponent<T::TutorMoveMotoToInitialPos>();
    moto->BeforeStepStart();
    EXPECT_TRUE(Capture->Contains(Engine::LogLevel::Error, "failed to set destination (0, 0) for Courier"));
    courier.Agent.Reachable = true;
    // The same handler runs again, showing that a failed try does not spoil the next.
    moto->BeforeStepStart();
    EXPECT_TRUE(courier.Agent.Destination.has_value());
}

} // namespace
} // namespace QuarvelTest
