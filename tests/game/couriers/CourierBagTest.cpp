/*
 * Checks the courier's bag as a fixed row of slots: how many are used, where items land, and what
 * a tap on a slot does. MakeBag attaches fake slot views and then starts the bag, and the views
 * log what they were told to show or hide. The fixture keeps its own pointers to them, so a test
 * can compare bag contents with what the screen would show.
 */
#include "CouriersTestSupport.h"

#include "game/orders/OrdersController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using G::FoodType;

class FakeSlotView final : public G::ICourierBagSlotView {
public:
    void SetActive(bool active) override { Active = active; }
    void Show(FoodType food) override { Log.push_back("show " + FakeFoodCourier::Name(food)); }
    void Hide(FoodType food) override { Log.push_back("hide " + FakeFoodCourier::Name(food)); }
    void ShowFailFx() override { Log.push_back("flash"); }
    bool Active = false;
    std::vector<std::string> Log;
};

class CourierBagTest : public CouriersWorld {
protected:
    G::CourierBag MakeBag(int views, int configured) {
        G::CourierBag bag;
        for (int i = 0; i < views; ++i) {
            Views.push_back(std::make_shared<FakeSlotView>());
            bag.slots.push_back(Views.back());
        }
        // Start comes after the slots are attached, because the number of views is the upper limit
        // for the configured count.
        bag.Start(configured);
        return bag;
    }
    std::vector<std::shared_ptr<FakeSlotView>> Views;
};

TEST_F(CourierBagTest, TheSlotCountIsClampedToTheViews) {
    struct Case {
        int Views, Configured, Used;
        bool Logged;
    };
    // With views, 0 becomes 1 and 5 becomes 3, both with an error. Without views there is no upper
    // limit, so 4 stays 4 silently, but -1 is still raised to 1 and logged.
    for (const auto& c : {Case{3, 0, 1, true}, Case{3, 5, 3, true}, Case{3, 2, 2, false}, Case{0, 4, 4, false}, Case{0, -1, 1, true}}) {
        // MakeBag appends to the list, so views of the previous case would otherwise shift the
        // indices below.
        Views.clear();
        Engine::ScopedLogCapture log;
        auto bag = MakeBag(c.Views, c.Configured);
        EXPECT_EQ(bag.Items().size(), static_cast<std::size_t>(c.Used)) << c.Configured;
        for (int i = 0; i < c.Views; ++i) EXPECT_EQ(Views[static_cast<std::size_t>(i)]->Active, i < c.Used);
        const std::string message = fmt::format("CourierBag invalid slotsCount = {}. Will use {}", c.Configured, c.Used);
        EXPECT_EQ(log->Contains(Engine::LogLevel::Error, message), c.Logged) << message;
    }
}

TEST_F(CourierBagTest, ItemsKeepTheirSlots) {
    auto bag = MakeBag(3, 3);
    int changes = 0;
    bag.FoodsChanged().Add(Engine::Signal<G::ICourierBag&>::Callback::FromCallable([&](G::ICourierBag&) { ++changes; }));
    bag.Add(std::make_shared<G::Food>(FoodType::SODA));
    bag.Add(std::make_shared<G::Food>(FoodType::HOTDOG));
    bag.Add(std::make_shared<G::Food>(FoodType::FRIES));
    EXPECT_FALSE(bag.HasEmptySlot());
    EXPECT_THROW(bag.Add(std::make_shared<G::Food>(FoodType::SODA)), std::logic_error);
    EXPECT_TRUE(bag.RemoveAt(1));
    EXPECT_FALSE(bag.RemoveAt(1)) << "an empty slot";
    EXPECT_FALSE(bag.RemoveAt(7));
    EXPECT_TRUE(bag.RemoveItem(FoodType::SODA));
    EXPECT_FALSE(bag.RemoveItem(FoodType::SODA));
    // NONE counts the empty slots: 0 and 1 are free now, while the fries stay at index 2 because
    // nothing moves up.
    EXPECT_EQ(bag.CountItems(FoodType::NONE), 2);
    EXPECT_EQ(bag.FindIndex(FoodType::FRIES), 2);
    bag.Add(std::make_shared<G::Food>(FoodType::HOTDOG));
    EXPECT_EQ(bag.FindIndex(FoodType::HOTDOG), 0) << "a new item takes the first empty slot";
    // Four adds and two removals that worked. The add that threw and the three removals that
    // returned false fire nothing.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(Views[1]->Log, (std::vector<std::string>{"show HOTDOG", "hide HOTDOG"}));
}

TEST_F(CourierBagTest, TappingASlotThrowsFoodAwayButKeepsDishes) {
    // Never handed to the bag, yet it counts the thrown soda, so it has to exist before the first
    // tap.
    Quarvel::Game::OrdersController orders;
    auto bag = MakeBag(3, 3);
    int tooltips = 0;
    bag.tooltip = [&] { ++tooltips; };
    bag.Add(std::make_shared<G::DirtyDishes>(G::TimerType::FAST));
    bag.Add(std::make_shared<G::Food>(FoodType::SODA));
    bag.OnClickSlot(0);
    bag.OnClickSlot(1);
    bag.OnClickSlot(2); // empty: nothing
    EXPECT_EQ(tooltips, 1);
    EXPECT_EQ(bag.CountItems(FoodType::RECYCLE), 1);
    EXPECT_EQ(bag.CountItems(FoodType::SODA), 0);
    EXPECT_EQ(orders.CanceledFoods, 1);
    EXPECT_EQ(Views[0]->Log, (std::vector<std::string>{"show RECYCLE", "flash"}));
    EXPECT_EQ(Views[1]->Log, (std::vector<std::string>{"show SODA", "hide SODA", "flash"}));
    EXPECT_TRUE(Views[2]->Log.empty());
}

} // namespace
} // namespace QuarvelTest
