#include "meta/upgrades/UpgradesTestSupport.h"

#include "engine/Log.h"
#include "ui/windows/DeliveryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuarvelTest {
namespace {

using namespace UpgradesFakes;
using Quarvel::Core::State::PriceInfo;
using Quarvel::Meta::UpgradeType;

bool Has(const Journal& log, const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); }

class UpgradesControllerTest : public UpgradesWorld {};

// Each tier of the small shop bought with enough money and with a currency short by one.
TEST_F(UpgradesControllerTest, BuyingEachTierTakesItsPriceOrNothing) {
    struct Row {
        int Owned;         // owned tier before the purchase
        PriceInfo Balance; // before the purchase
        bool Bought;
        PriceInfo After;
        bool Delivering; // a timer runs instead of the tier arriving
    };
    const Row rows[] = {
        {0, {100, 0}, true, {0, 0}, true},                                            // tier 1: 100 coins, 120 minutes
        {0, {99, 50}, false, {99, 50}, false},                                        // a coin short
        {1, {200, 5}, true, {0, 0}, false},                                           // tier 2: 200 coins and 5 crystals, at once
        {1, {500, 4}, false, {500, 4}, false},                                        // a crystal short
        {1, {199, 9}, false, {199, 9}, false},     {2, {300, 0}, true, {0, 0}, true}, // tier 3: 300 coins, 30 minutes
        {3, {9999, 99}, false, {9999, 99}, false},                                    // the last tier is owned
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("owned {} balance {}", row.Owned, row.Balance.ToString()));
        Start();
        Record("SodaStation")->SetTier(row.Owned);
        Balance().SetBalance(row.Balance);
        Log.clear();
        Storage->Writes = 0;
        const int tierBefore = Record("SodaStation")->Tier();
        const bool bought = row.Owned + 1 < 4 ? Buy("SodaStation") : Controller().RaiseTier("SodaStation", TierOf("SodaStation", 3));
        EXPECT_EQ(bought, row.Bought);
        EXPECT_EQ(Balance().GetBalance(), row.After);
        EXPECT_EQ(Record("SodaStation")->Timer.IsActive(), row.Delivering);
        const int expectedTier = row.Bought && !row.Delivering ? tierBefore + 1 : tierBefore;
        EXPECT_EQ(Record("SodaStation")->Tier(), expectedTier);
        EXPECT_EQ(Has(Log, fmt::format("bought SodaStation {}", row.Owned + 1)), row.Bought);
        EXPECT_EQ(Has(Log, "delivered SodaStation"), row.Bought && !row.Delivering);
        if (row.Bought) EXPECT_EQ(Storage->Writes, 1) << "one purchase, one write";
        else EXPECT_EQ(Storage->Writes, 0);
        Storage->Writes = 0;
    }
}

// A 120-minute delivery: it runs on the game clock, is halved, paid off, and finished across a restart.
TEST_F(UpgradesControllerTest, TheDeliveryRunsOnTheGameClock) {
    Start();
    Balance().SetBalance({1000, 20});
    ASSERT_TRUE(Buy("SodaStation"));
    EXPECT_TRUE(Has(Log, "launched SodaStation 02:00:00"));
    Log.clear();

    // Running: every update reports the time left; nothing arrives.
    Minutes(31);
    Controller().Update();
    EXPECT_FALSE(Controller().HasFinishedDelivery());
    EXPECT_EQ(Record("SodaStation")->Timer.NextTickDelta().Pretty(), "01:29:00");
    // 89 minutes left: floor(89 / 30) * 2 + 2.
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(89), 6);

    // Halved: 89 minutes left become 44.5.
    EXPECT_TRUE(Controller().HalfTimeById("SodaStation"));
    EXPECT_EQ(Record("SodaStation")->Timer.NextTickDelta().Pretty(), "00:44:30");

    // Paid off: 44.5 minutes cost 4 crystals; the delivery is packed, not yet received.
    ASSERT_TRUE(Controller().PayoffTimer("SodaStation"));
    EXPECT_EQ(Balance().GetBalance(), (PriceInfo{900, 16}));
    EXPECT_TRUE(Has(Log, "speedup SodaStation 1 4"));
    EXPECT_TRUE(Has(Log, "delivered SodaStation"));
    EXPECT_EQ(Record("SodaStation")->Packed, 1);
    EXPECT_EQ(Record("SodaStation")->Tier(), 0);
    EXPECT_EQ(Controller().FinishedUpgrades().size(), 1U);
    Controller().CleanFinishedUpgrades();
    EXPECT_EQ(Record("SodaStation")->Tier(), 1);
    EXPECT_FALSE(Controller().HasFinishedDelivery());

    // Finished while closed: the next start packs it without an event.
    Balance().SetBalance({1000, 20});
    ASSERT_TRUE(Buy("SodaStation")); // tier 2 arrives at once
    ASSERT_TRUE(Buy("SodaStation")); // tier 3: 30 minutes
    Minutes(45);
    Log.clear();
    Start(Storage->Text);
    EXPECT_FALSE(Has(Loading, "delivered SodaStation"));
    EXPECT_EQ(Record("SodaStation")->Packed, 1);
    EXPECT_FALSE(Record("SodaStation")->Timer.IsActive());
    ASSERT_EQ(Controller().FinishedUpgrades().size(), 1U);
    EXPECT_EQ(SavedElement("upgrades").find("packed=\"1\"") != std::string::npos, true);
}

TEST_F(UpgradesControllerTest, ADeliveryEndsInAnUpdateWithOneWrite) {
    Start();
    Balance().SetBalance({1000, 20});
    Record("HotdogStation")->SetTier(0);
    ASSERT_TRUE(Buy("HotdogStation"));
    Storage->Writes = 0;
    Log.clear();
    Minutes(5);
    Controller().Update();
    EXPECT_EQ(Log, (Journal{}));
    Minutes(6);
    Controller().Update();
    EXPECT_EQ(Log, (Journal{"write", "delivered HotdogStation"})) << "saved before it is announced";
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_EQ(Record("HotdogStation")->Packed, 1);
    Controller().Update();
    EXPECT_EQ(Record("HotdogStation")->Packed, 1) << "a stopped timer packs once";
}

TEST_F(UpgradesControllerTest, RefusalsChargeNothing) {
    Start();
    Balance().SetBalance({5000, 50});
    ASSERT_TRUE(Buy("SodaStation"));
    const PriceInfo afterFirst = Balance().GetBalance();

    // A second purchase while the delivery runs.
    EXPECT_FALSE(Controller().RaiseTier("SodaStation", TierOf("SodaStation", 2)));
    EXPECT_EQ(Balance().GetBalance(), afterFirst);

    // Packed but not received: buying the next tier is allowed.
    ASSERT_TRUE(Controller().PayoffTimer("SodaStation"));
    EXPECT_TRUE(Controller().RaiseTier("SodaStation", TierOf("SodaStation", 2)));
    EXPECT_EQ(Record("SodaStation")->Packed, 1);
    EXPECT_EQ(Record("SodaStation")->Tier(), 1) << "the instant tier came on top of the owned one";

    // Owned plus packed reach the last tier: refused.
    Record("SodaStation")->SetTier(2);
    const PriceInfo before = Balance().GetBalance();
    EXPECT_FALSE(Controller().RaiseTier("SodaStation", TierOf("SodaStation", 3)));
    EXPECT_EQ(Balance().GetBalance(), before);

    // An unknown id.
    EXPECT_FALSE(Controller().RaiseTier("Nothing", TierOf("SodaStation", 1)));
    EXPECT_EQ(Balance().GetBalance(), before);
}

TEST_F(UpgradesControllerTest, PayingOffAndHalvingOnlyActOnARunningDelivery) {
    Start();
    Balance().SetBalance({1000, 0});

    // Nothing running: halving does nothing and gives no tier later.
    EXPECT_FALSE(Controller().HalfTimeById("SodaStation"));
    EXPECT_FALSE(Record("SodaStation")->Timer.IsActive());
    EXPECT_FALSE(Controller().HalfTimeById("Unknown"));
    EXPECT_FALSE(Controller().PayoffTimer("SodaStation"));

    // No crystals: refused; once the time has run out (not yet checked) it is free.
    ASSERT_TRUE(Buy("SodaStation"));
    EXPECT_FALSE(Controller().PayoffTimer("SodaStation"));
    Minutes(200);
    EXPECT_FALSE(Controller().HalfTimeById("SodaStation"));
    EXPECT_TRUE(Controller().PayoffTimer("SodaStation"));
    EXPECT_EQ(Balance().GetHardCurrency(), 0);
    EXPECT_TRUE(Has(Log, "speedup SodaStation 1 0"));
    EXPECT_EQ(Record("SodaStation")->Packed, 1);

    // The price never goes below 0; free while a tutorial says so.
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(-31), 0);
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(0.5F), 2);
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(30), 4);
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(119), 8);
    Upgrades::FreePayoff = true;
    EXPECT_EQ(Upgrades::UpgradePayoffPrice(119), 0);
    Controller().CleanFinishedUpgrades();
    Balance().SetBalance({1000, 0});
    Record("SodaStation")->SetTier(2);
    ASSERT_TRUE(Buy("SodaStation"));
    EXPECT_TRUE(Controller().PayoffTimer("SodaStation"));
    Start(Storage->Text);
    EXPECT_FALSE(Upgrades::FreePayoff) << "a reset ends it";
}

TEST_F(UpgradesControllerTest, ReceivingPackedTiersStopsAtTheLastAndReportsOnce) {
    Start();
    auto soda = Record("SodaStation");
    soda->SetTier(1);
    soda->Packed = 3;
    Controller().DebugDeliver(); // packs one more of each owned upgrade
    ASSERT_EQ(Controller().FinishedUpgrades().size(), 1U);
    Log.clear();
    Storage->Writes = 0;
    Controller().CleanFinishedUpgrades();
    EXPECT_EQ(soda->Tier(), 3);
    EXPECT_EQ(soda->Packed, 0);
    EXPECT_EQ(Log, (Journal{"tier SodaStation", "received SodaStation 3", "write"}));
    EXPECT_EQ(Storage->Writes, 1);
    Controller().CleanFinishedUpgrades();
    EXPECT_EQ(Storage->Writes, 1) << "nothing waiting, nothing written";
}

// The lobby's delivered-upgrades step: nothing waiting ends at once; a window that could not be
// shown ends the wait too instead of holding the lobby for ever.
TEST_F(UpgradesControllerTest, TheDeliveryStepEndsWhenNothingWaitsOrNothingCouldBeShown) {
    Start();
    auto opened = std::make_shared<int>(0);
    Upgrades::SetDeliveryWindowOpener([opened]() -> Engine::Routine {
        ++*opened;
        co_return;
    });
    const auto run = [] {
        auto done = std::make_shared<bool>(false);
        App().Routines().StartCoroutine([](std::shared_ptr<bool> flag) -> Engine::Routine {
            co_await Upgrades::Instance()->TryShowDeliveryWindowCoroutine();
            *flag = true;
        }(done));
        return done;
    };
    auto idle = run();
    Frames(2);
    EXPECT_TRUE(*idle);
    EXPECT_EQ(*opened, 0);

    Controller().DebugDeliver();
    auto refused = run();
    Frames(2);
    EXPECT_TRUE(*refused);
    EXPECT_EQ(*opened, 1);
    EXPECT_FALSE(Controller().IsDeliveryWindowOpen());
    Quarvel::UI::DeliveryWindow::InstallOpener();
}

TEST_F(UpgradesControllerTest, TiersGivenWithProgress) {
    Start();
    EXPECT_EQ(Record("SodaStation")->Tier(), 0) << "given at level 0";
    EXPECT_EQ(Record("HotdogStation")->Tier(), -1) << "given from level 3";
    Progress->Level = 3;
    Controller().PushAutoUnlocks(false, false);
    EXPECT_EQ(Record("HotdogStation")->Tier(), 0);
    EXPECT_EQ(Record("HotdogStation")->ShownTier, -1);
    // A debug jump back takes it away again, with the map's tier.
    Progress->Level = 1;
    Controller().PushAutoUnlocks(true, true);
    EXPECT_EQ(Record("HotdogStation")->Tier(), -1);
    EXPECT_EQ(Record("HotdogStation")->ShownTier, -1);
    Progress->Level = 5;
    Controller().PushAutoUnlocks(true, true);
    EXPECT_EQ(Record("HotdogStation")->ShownTier, 0);
    // Reached through the progress gateway on a win.
    EXPECT_EQ(Quarvel::Core::State::MetaGateways::Upgrades(), &Controller());
}

TEST_F(UpgradesControllerTest, IdsAndTypes) {
    Start();
    EXPECT_EQ(Upgrades::GetUpgradeIdByType(UpgradeType::HotdogStation), "HotdogStation");
    EXPECT_EQ(Upgrades::GetUpgradeTypeById("hotdogstation"), UpgradeType::HotdogStation);
    EXPECT_THROW(Upgrades::GetUpgradeIdByType(static_cast<UpgradeType>(4)), std::invalid_argument);
    EXPECT_THROW(Upgrades::GetUpgradeTypeById("Tower"), std::invalid_argument);
    EXPECT_THROW(Controller().GetUpgradeData("CallCenter"), std::logic_error) << "not in this shop";
    EXPECT_TRUE(Controller().CheckExistance("SodaStation"));
    EXPECT_TRUE(Controller().CheckUpgradeReceived("SodaStation"));
    EXPECT_FALSE(Controller().CheckUpgradeReceived("HotdogStation"));
    EXPECT_EQ(Controller().GetPresentedTier(UpgradeType::SodaStation), -1);
    // The shop's items read the controller's records.
    EXPECT_EQ(Shop->GetItem("SodaStation")->UpData(), Record("SodaStation"));
}

struct BadSave {
    const char* Name;
    std::string Element; // the "upgrades" element's children
    int Tier, Packed;
    bool Running;
};

class UpgradesLoadTest : public UpgradesWorld, public ::testing::WithParamInterface<BadSave> {};

TEST_P(UpgradesLoadTest, ABadRecordLoadsSoundWithOneWarning) {
    const auto& c = GetParam();
    Engine::ScopedLogCapture capture;
    Start(R"(<root version="4"><balance start_balance_applied="True"/><upgrades>)" + c.Element + "</upgrades></root>");
    auto soda = Record("SodaStation");
    EXPECT_EQ(soda->Tier(), c.Tier);
    EXPECT_EQ(soda->Packed, c.Packed);
    EXPECT_EQ(soda->Timer.IsActive(), c.Running);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), 1U);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Error), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UpgradesLoadTest,
    ::testing::Values(BadSave{"TierPastTheLast", R"(<upgrade id="SodaStation" name="SodaStation" tier="9"/>)", 3, 0, false},
                      BadSave{"TierBelowNone", R"(<upgrade id="SodaStation" name="SodaStation" tier="-4"/>)", -1, 0, false},
                      BadSave{"PackedBeyondTheLast", R"(<upgrade id="SodaStation" name="SodaStation" tier="2" packed="3"/>)", 2, 1, false},
                      // Starts an hour after the clock: it restarts now with its full length.
                      BadSave{"TimerInTheFuture",
                              R"(<upgrade id="SodaStation" name="SodaStation" tier="0" start_time="1767229200" delta_time="60000"/>)", 0, 0, true},
                      BadSave{"NegativeTimer",
                              R"(<upgrade id="SodaStation" name="SodaStation" tier="0" start_time="1767225000" delta_time="-60000"/>)", 0, 0, false},
                      BadSave{"UnknownUpgrade",
                              R"(<upgrade id="SodaStation" name="SodaStation" tier="1"/><upgrade id="Tower" name="Tower" tier="1"/>)", 1, 0, false}),
    [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace QuarvelTest
