/*
 * Checks what the stations' and upgrades' seams return when no fake has been set on them. The test
 * first sees null for the level and score, then builds the real controllers and reads them through
 * the seams. The second half does the same for the city shop, which has a default before a scene
 * supplies its own.
 */
#include "game/stations/StationsSeams.h"
#include "core/GameState.h"
#include "engine/GameObject.h"
#include "game/level/CityConfig.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

namespace G = Quarvel::Game;

// Hands out whatever the test puts in Orders; the counters stay at zero and SkipOrder changes
// nothing, so the answers below depend on the order list alone.
class OneOrderBook final : public G::IOrdersBook {
public:
    const std::vector<Quarvel::Core::Defs::OrderInfo>& AllOrders() const override { return Orders; }
    std::int32_t ServedClients() const override { return 0; }
    std::int32_t LikesCount() const override { return 0; }
    std::int32_t PositiveEmojiCount() const override { return 0; }
    void SkipOrder(const Quarvel::Core::Defs::OrderInfo&) override {}
    std::vector<Quarvel::Core::Defs::OrderInfo> Orders;
};

using StationsSeamsTest = TestWorld;

// Without stand-ins, the stations read the level's controllers and the scene's city shop.
TEST_F(StationsSeamsTest, TheRealNeighboursAnswerOnceTheyExist) {
    EXPECT_EQ(G::StationsSeams::Level(), nullptr);
    EXPECT_EQ(G::StationsSeams::Score(), nullptr);

    Quarvel::Core::GameState state;
    G::LevelController level(state);
    auto book = std::make_shared<OneOrderBook>();
    book->Orders.resize(1);
    book->Orders[0].OrderItems = {G::FoodType::HOTDOG};
    G::LevelServices::Current().Orders = book;
    ASSERT_NE(G::StationsSeams::Level(), nullptr);
    EXPECT_TRUE(G::StationsSeams::Level()->HasAnyOrderWithFood(G::FoodType::HOTDOG));
    EXPECT_FALSE(G::StationsSeams::Level()->HasAnyOrderWithFood(G::FoodType::SODA));
    // The single order holds one HOTDOG and nothing else was set on it, so neither SODA nor dirty
    // dishes may be found.
    EXPECT_FALSE(G::StationsSeams::Level()->HasAnyOrderWithDirtyDishes());

    G::LevelScoreController score(G::LevelScoreController::Multipliers{});
    ASSERT_NE(G::StationsSeams::Score(), nullptr);
    // Adding through the seam and reading from the local controller shows that both reach the same
    // score.
    G::StationsSeams::Score()->AddScore(7);
    EXPECT_EQ(score.GetCurScore(), 7);
    score.Reset();

    // The shipped shop until the scene's city configuration holds one.
    const auto shipped = G::UpgradeSeams::CityShop();
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->ResourcePath(), "Configs/UpgradeShop");
    auto own = std::make_shared<G::UpgradeShop>("Test/CityShop");
    auto config = std::make_shared<G::CityConfig>();
    config->upgradeShop = own;
    auto object = Engine::GameObject::Create("City");
    object->AddComponent<G::CityConfigHolder>()->config = config;
    EXPECT_EQ(G::UpgradeSeams::CityShop(), own);
}

} // namespace
} // namespace QuarvelTest
