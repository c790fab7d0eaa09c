/*
 * Exercises the currency controller inside a game state loaded from save text, and checks the
 * balance together with the saved element, the number of writes and the ordered journal of events
 * and analytics. Start loads a state and leaves the write counter at zero, so a test counts just
 * the writes that follow. Tests that change the balance as preparation reset the counter, and the
 * journal where they compare it, before the step they measure. The exchange tests replace the
 * exchange window with a recorder and confirm by calling the stored action themselves.
 */
#include "meta/MetaWorld.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::BalanceController;
using Quarvel::Core::State::MetaGateways;
using Quarvel::Core::State::PriceInfo;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
// Negating Min gives 2147483648, one more than Max, so spending Min cannot be worked out in 32
// bits.
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

class BalanceControllerTest : public MetaWorld {};

TEST_F(BalanceControllerTest, FreshInstallGrantsTheStartBalanceOnceInTheLoadingWrite) {
    // Empty save text makes this a first start: no record and no flag, so the start balance is
    // due.
    Storage->Text.clear();
    Start();
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(500, 20)); // "start_balance" of the shipped definitions
    EXPECT_EQ(SavedElement("balance"), R"(<balance start_balance_applied="True" softCurrency="500" hardCurrency="20"/>)");

    EXPECT_FALSE(Balance().TryApplyStartBalance());
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(500, 20));
    // The refused second grant must not cause a write either.
    EXPECT_EQ(Storage->Writes, 0);

    // The saved flag keeps it from being granted again on the next start.
    Start(Storage->Text);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(500, 20));
}

TEST_F(BalanceControllerTest, TheStartBalanceReportsItsSourceAndOneWriteCoversTheLoading) {
    Storage->Text.clear();
    State = std::make_unique<GameState>();
    State->SetSaveStorage(Storage);
    // The state holds just these two controllers, so the journal carries no entries of others.
    // "defs" is listed ahead of "balance", whose start amount comes from the definitions.
    State->SetRegistrations({GameState::Constructed<Quarvel::Core::DefsController>("defs"), GameState::Constructed<BalanceController>("balance")});
    State->Reload(false);
    // Both currencies share one BalanceChange and then report one flow each. The write closes the
    // loading here, whereas an ordinary change writes first and announces afterwards.
    EXPECT_EQ(Log, (Journal{"BalanceChange (500,20)", "gold_flow 500 start_balance", "crystals_flow 20 start_balance", "write", "State_Loaded"}));
}

// Value is the amount passed to the call and Stored is the balance after limiting. Reports follow
// Value, so the two can disagree when a limit is hit.
struct ChangeCase {
    const char* Name;
    PriceInfo Before;
    bool Spend;
    PriceInfo Value;
    PriceInfo Stored;
    Journal Reports; // analytics, after the write and the event
    int Errors;
};

class BalanceChangeTest : public MetaWorld, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(BalanceChangeTest, StoresWithinRangeWritesOnceAndReportsTheRequestedChange) {
    const ChangeCase& c = GetParam();
    // The flag is already set, so no start balance is added on top of Before.
    Start(R"(<root version="4"><balance start_balance_applied="True"/></root>)");
    Balance().SetBalance(c.Before);
    // SetBalance writes and announces too, so its traces are removed before the operation under
    // test.
    Log.clear();
    Storage->Writes = 0;

    Engine::ScopedLogCapture capture;
    if (c.Spend) {
        Balance().SubBalance(c.Value, "upgrade");
    } else {
        Balance().AddBalance(c.Value, "upgrade");
    }

    EXPECT_EQ(Balance().GetBalance(), c.Stored);
    // The write and the event are expected for every case, even a change of zero; a currency whose
    // amount is zero adds no report.
    Journal expected{"write", "BalanceChange " + c.Stored.ToString()};
    expected.insert(expected.end(), c.Reports.begin(), c.Reports.end());
    EXPECT_EQ(Log, expected);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Error), static_cast<std::size_t>(c.Errors));
    EXPECT_EQ(Storage->Writes, 1);
}

// Spending 50 out of 30 stores 0 but reports -50, the requested amount, and logs no error. Going
// past the top does log one per currency: Max - 5 + 10 is held at Max. Spending Min is a grant of
// 2147483648, so 1 is raised to Max, while the report prints the full amount.
INSTANTIATE_TEST_SUITE_P(
    Operations, BalanceChangeTest,
    ::testing::Values(ChangeCase{"Add", {10, 1}, false, {5, 2}, {15, 3}, {"gold_flow 5 upgrade", "crystals_flow 2 upgrade"}, 0},
                      ChangeCase{"SpendBeyondTheBalanceStoresZero", {30, 7}, true, {50, 0}, {0, 7}, {"gold_flow -50 upgrade"}, 0},
                      ChangeCase{"NegativeAddIsASpend", {30, 7}, false, {0, -9}, {30, 0}, {"crystals_flow -9 upgrade"}, 0},
                      ChangeCase{"ZeroChangeStillStoresAndAnnounces", {3, 4}, false, {0, 0}, {3, 4}, {}, 0},
                      ChangeCase{"SumPastTheRangeSaturates", {Max - 5, 0}, false, {10, 0}, {Max, 0}, {"gold_flow 10 upgrade"}, 1},
                      ChangeCase{"BothCurrenciesSaturateWithAnErrorEach",
                                 {Max, Max},
                                 false,
                                 {Max, 1},
                                 {Max, Max},
                                 {"gold_flow 2147483647 upgrade", "crystals_flow 1 upgrade"},
                                 2},
                      ChangeCase{"SpendingTheSmallestAmountIsAGrant", {1, 0}, true, {Min, 0}, {Max, 0}, {"gold_flow 2147483648 upgrade"}, 1},
                      ChangeCase{"SpendingTheLargestAmountEmptiesIt", {Max, 0}, true, {Max, 0}, {0, 0}, {"gold_flow -2147483647 upgrade"}, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(BalanceControllerTest, SettersKeepEachCurrencyAtLeastZeroAndSetBalanceWritesOnce) {
    Start(R"(<root version="4"><balance start_balance_applied="True"/></root>)");
    Balance().SetBalance({-4, 9});
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(0, 9));
    EXPECT_EQ(Storage->Writes, 1);
    Balance().SetHardCurrency(-1);
    EXPECT_EQ(Balance().GetHardCurrency(), 0);
    // Two writes in total, one for each setter call, although the value of -1 was raised to 0.
    EXPECT_EQ(Storage->Writes, 2);
    // The soft check ignores the crystal part of the price, so 100 crystals do not matter here.
    // IsEnough looks at both parts and fails for want of one crystal.
    EXPECT_TRUE(Balance().IsEnoughSoftCurrency({0, 100}));
    EXPECT_FALSE(Balance().IsEnough({0, 1}));
}

struct LoadCase {
    const char* Name;
    const char* Element;
    PriceInfo Loaded;
    int Warnings;
};

class BalanceLoadTest : public MetaWorld, public ::testing::WithParamInterface<LoadCase> {};

// A bad value is mended on its own and the other currency of the record is kept. It costs a
// warning, not an error, and the state still loads.
TEST_P(BalanceLoadTest, BadRecordsLoadToASoundBalanceWithOneWarning) {
    const LoadCase& c = GetParam();
    Engine::ScopedLogCapture capture;
    Start(std::string(R"(<root version="4">)") + c.Element + "</root>");
    EXPECT_EQ(Balance().GetBalance(), c.Loaded);
    EXPECT_EQ(capture->Count(Engine::LogLevel::Warning), static_cast<std::size_t>(c.Warnings));
    EXPECT_EQ(capture->Count(Engine::LogLevel::Error), 0U);
}

// A negative amount becomes 0, one beyond the range becomes Max, and text that is no number
// becomes 0. Without a flag the start balance of 500 and 20 is added: 7 + 500 = 507 and 1 + 20 =
// 21, with no warning.
INSTANTIATE_TEST_SUITE_P(
    Saves, BalanceLoadTest,
    ::testing::Values(LoadCase{"Sound", R"(<balance start_balance_applied="True" softCurrency="1250" hardCurrency="40"/>)", {1250, 40}, 0},
                      LoadCase{"Negative", R"(<balance start_balance_applied="True" softCurrency="-30" hardCurrency="4"/>)", {0, 4}, 1},
                      LoadCase{"Huge", R"(<balance start_balance_applied="True" softCurrency="9999999999" hardCurrency="4"/>)", {Max, 4}, 1},
                      LoadCase{"NotANumber", R"(<balance start_balance_applied="True" softCurrency="7" hardCurrency="lots"/>)", {7, 0}, 1},
                      // An unreadable flag is taken as granted: the start balance is not paid a second time.
                      LoadCase{"UnreadableFlag", R"(<balance start_balance_applied="yes" softCurrency="7" hardCurrency="1"/>)", {7, 1}, 1},
                      // A record written before the flag existed gets the start balance on top.
                      LoadCase{"NoFlag", R"(<balance softCurrency="7" hardCurrency="1"/>)", {507, 21}, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(BalanceControllerTest, RecordSurvivesARoundTrip) {
    Start(R"(<root version="4"><balance start_balance_applied="True" softCurrency="1250" hardCurrency="40"/></root>)");
    Balance().AddBalance({1, 2}, "win");
    const std::string written = SavedElement("balance");
    EXPECT_EQ(written, R"(<balance start_balance_applied="True" softCurrency="1251" hardCurrency="42"/>)");
    Start(Storage->Text);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(1251, 42));
    // Saving a freshly loaded state must give the same text again, so that nothing drifts from one
    // load to the next.
    State->Save();
    EXPECT_EQ(SavedElement("balance"), written);
}

class BalanceExchangeFormulaTest : public TestWorld {};

TEST_F(BalanceExchangeFormulaTest, OneCrystalForEveryStartedFiftyCoins) {
    // The lack is divided by 50 and rounded up: 50 costs 1 crystal, 51 already costs 2, and 5000
    // costs exactly 100.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1}, {49, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}, {5000, 100}};
    for (const auto& [lack, crystals] : cases) EXPECT_EQ(BalanceController::ExchangeCrystals(lack), crystals) << lack;
}

class BalanceExchangeTest : public MetaWorld {
protected:
    // The defaults of -1 keep a window that was not shown apart from one shown with zeros.
    struct Shown {
        std::int32_t Price = -1, FareCoins = -1, FareCryst = -1;
        std::function<void()> Action;
    };

    void SetUp() override {
        MetaWorld::SetUp();
        MetaGateways::SetExchangeWindow([this](std::int32_t price, std::int32_t coins, std::int32_t crystals, std::function<void()> action) {
            // The action is kept and not run, so a test decides when the player confirms, or
            // confirms twice.
            Window = Shown{price, coins, crystals, std::move(action)};
            ++Shows;
        });
        Start(R"(<root version="4"><balance start_balance_applied="True" softCurrency="20" hardCurrency="10"/></root>)");
    }
    Shown Window;
    int Shows = 0;
};

TEST_F(BalanceExchangeTest, ConfirmingPaysCrystalsForTheLackAndRepeatsThePurchaseInOneWrite) {
    int purchases = 0;
    // True means that the window was offered, not that the purchase went through.
    ASSERT_TRUE(Balance().TryExchangeCurrency(
        [&] {
            ++purchases;
            Balance().SubBalance({120, 2}, "upgrade"); // the repeated purchase
        },
        {120, 2}));
    EXPECT_EQ(Shows, 1);
    EXPECT_EQ(Window.Price, 120);
    // The price is 120 coins and 20 are held, so 100 are lacking, which cost 100 / 50 = 2
    // crystals.
    EXPECT_EQ(Window.FareCoins, 100);
    EXPECT_EQ(Window.FareCryst, 4);                       // 2 for the exchange, 2 of the price
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(20, 10)); // nothing happens before the confirmation
    EXPECT_EQ(Storage->Writes, 0);

    Window.Action();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(0, 6));
    EXPECT_EQ(Storage->Writes, 1);
    // The exchange takes 2 crystals (10 to 8), adds 100 coins (20 to 120), and the repeated
    // purchase then takes 120 coins and 2 crystals, leaving 0 and 6. All three changes share a
    // single write, held back to the end.
    EXPECT_EQ(Log, (Journal{"BalanceChange (20,8)", "crystals_flow -2 crystal_exchange", "BalanceChange (120,8)", "gold_flow 100 crystal_exchange",
                            "BalanceChange (0,6)", "gold_flow -120 upgrade", "crystals_flow -2 upgrade", "write"}));

    // A second confirmation (a double tap) changes nothing.
    Window.Action();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(0, 6));
    EXPECT_EQ(Storage->Writes, 1);
}

TEST_F(BalanceExchangeTest, ConfirmingWithoutTheCrystalsChangesNothingAndCanBeRetried) {
    ASSERT_TRUE(Balance().TryExchangeCurrency([] {}, {520, 0})); // 500 lacking: 10 crystals
    // One crystal short of the 10 needed. The setter writes as well, so the counter is reset after
    // it.
    Balance().SetHardCurrency(9);
    Storage->Writes = 0;
    // A confirmation that cannot be paid does not use up the action, so the same window can
    // confirm again below. After a successful one the action is spent.
    Window.Action();
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(20, 9));
    EXPECT_EQ(Storage->Writes, 0);

    Balance().SetHardCurrency(10); // bought in the shop meanwhile
    Window.Action();
    // The purchase callback is empty, so the exchanged coins stay: 20 + 500 = 520, and 10 - 10 = 0
    // crystals.
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(520, 0));
}

TEST_F(BalanceExchangeTest, NothingLackingOffersNoExchange) {
    Engine::ScopedLogCapture capture;
    // The three prices lack no coins: one equals the 20 held, one asks for crystals alone and one
    // is negative. The callback fails the test if it is ever run.
    for (const PriceInfo& price : {PriceInfo(20, 0), PriceInfo(0, 5), PriceInfo(-30, 0)}) {
        EXPECT_FALSE(Balance().TryExchangeCurrency([] { FAIL() << "no purchase"; }, price)) << price.ToString();
    }
    EXPECT_EQ(Shows, 0);
    EXPECT_EQ(Balance().GetBalance(), PriceInfo(20, 10));
    EXPECT_EQ(Storage->Writes, 0);
}

TEST_F(BalanceControllerTest, WithoutTheExchangeWindowNoExchangeIsOffered) {
    Start(R"(<root version="4"><balance start_balance_applied="True"/></root>)");
    Engine::ScopedLogCapture capture;
    // No coins are saved, so 10 really are lacking, and it is the absent window that refuses the
    // exchange: the call returns false and logs an error.
    EXPECT_FALSE(Balance().TryExchangeCurrency([] {}, {10, 0}));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "BalanceController.TryExchangeCurrency() the exchange window is not available"));
}

} // namespace
} // namespace QuarvelTest
