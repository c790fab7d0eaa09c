/*
 * Checks the window that sells a life or a booster pack for crystals, mainly by the order of its
 * side effects. The fake goods, the shop opener and the game state's own events and writes all
 * report to one shared journal. A test opens the window with a chosen balance, taps the buy button
 * and compares the whole journal, so an extra, missing or misplaced step makes it fail.
 */
#include "ui/rewards/RewardWindowWorld.h"

#include "ui/widgets/StoreReadiness.h"
#include "ui/windows/additional/AdditionalGoods.h"
#include "ui/windows/additional/AdditionalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::BoosterName;
using Quarvel::UI::AdditionalWindow;

// Grants nothing and only notes what it was asked to do, so a test sees the call and its place
// among the other entries.
class FakeGoods final : public Quarvel::UI::IAdditionalGoods {
public:
    explicit FakeGoods(Journal& journal) : _journal(journal) {}
    bool IsMaxLives() const override { return MaxLives; }
    void AddLive() override { _journal.push_back("add live"); }
    void ActivateBooster(BoosterName booster) override {
        _journal.push_back("activate " + Quarvel::Core::Utils::EnumTraits<BoosterName>::ToString(booster));
    }
    // A test sets this before opening the window to get the case of full lives.
    bool MaxLives = false;

private:
    // Held by reference, so entries land in the fixture's own Log, which must outlive this object.
    Journal& _journal;
};

class AdditionalWindowTest : public RewardWindowWorld {
protected:
    void SetUp() override {
        RewardWindowWorld::SetUp();
        Goods = std::make_shared<FakeGoods>(Log);
        Quarvel::UI::AdditionalGoods::Set(Goods);
        // The opener writes a journal line in place of opening a shop, together with the source
        // that the window passed.
        Quarvel::UI::AdditionalGoods::SetShopOpener([this](const std::string& source) { Log.push_back("shop " + source); });
    }
    // Starts the game with no soft currency and the given number of crystals, then shows the
    // window through the callback. It returns null if the window never appears, which the tests
    // catch with ASSERT_TRUE.
    std::shared_ptr<AdditionalWindow> Open(int crystals, std::function<void(AdditionalWindow&)> show) {
        StartWithWindows(
            fmt::format(R"(<root version="4"><balance start_balance_applied="True" softCurrency="0" hardCurrency="{}"/></root>)", crystals));
        WindowManager::ShowWindow<AdditionalWindow>(std::move(show));
        StepUntil([] { return Shown<AdditionalWindow>() != nullptr; });
        // Loading and opening may leave entries and writes of their own. They are cleared here, so
        // what follows comes from the test's own actions.
        Log.clear();
        Storage->Writes = 0;
        return Shown<AdditionalWindow>();
    }
    bool Buy() { return Driver.Tap("UICanvas/AdditionalWindow/Panel/BuyButton"); }
    bool Closed() {
        return StepUntil([] { return !WindowManager::Instance().HasWindows(); });
    }
    // The window sees this same object through AdditionalGoods, so changing MaxLives here changes
    // its answer there.
    std::shared_ptr<FakeGoods> Goods;
};

TEST_F(AdditionalWindowTest, ALifeForCrystalsIsPaidAndGrantedInOneWrite) {
    ASSERT_TRUE(Open(15, [](AdditionalWindow& w) { w.ShowOneLive(); }));
    EXPECT_EQ(Driver.LabelText("UICanvas/AdditionalWindow/Panel/BuyButton/Amount"), "10");
    EXPECT_TRUE(Driver.IsVisible("UICanvas/AdditionalWindow/Panel/Live"));
    ASSERT_TRUE(Buy()) << Driver.LastError();
    // 15 - 10 = 5 crystals remain. The write comes last, after both payment and life, so a save
    // never holds one without the other.
    EXPECT_EQ(Log, (Journal{"BalanceChange (0,5)", "crystals_flow -10 buy_life", "add live", "write"}));
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_TRUE(Closed());
}

TEST_F(AdditionalWindowTest, TheLivesCounterAtNoLivesOpensTheOneLifeOffer) {
    // Open is not used here, because TryOpen has to bring up the window by itself.
    StartWithWindows(SaveAt(0));
    ASSERT_TRUE(Quarvel::UI::OneLifeOffer::TryOpen());
    ASSERT_TRUE(StepUntil([] { return Shown<AdditionalWindow>() != nullptr; }));
    // No booster means that the window is in its life mode.
    EXPECT_FALSE(Shown<AdditionalWindow>()->Booster());
    EXPECT_EQ(Driver.LabelTerm("UICanvas/AdditionalWindow/Panel/Title"), "Windows/Additional/LivesTitle");
}

TEST_F(AdditionalWindowTest, ShortOfCrystalsTheShopOpensAndTheWindowStays) {
    ASSERT_TRUE(Open(2, [](AdditionalWindow& w) { w.ShowOneLive(); }));
    ASSERT_TRUE(Buy());
    // Two crystals do not cover the price of 10. The journal holds the shop call alone, so there
    // was no charge, no life and no write.
    EXPECT_EQ(Log, (Journal{"shop out_of_lives"}));
    Driver.StepFrames(30);
    EXPECT_TRUE(Shown<AdditionalWindow>());
}

TEST_F(AdditionalWindowTest, AtMaximumLivesTheButtonOnlyCloses) {
    Goods->MaxLives = true;
    ASSERT_TRUE(Open(15, [](AdditionalWindow& w) { w.ShowOneLive(); }));
    ASSERT_TRUE(Buy());
    // The 15 crystals would be enough, so the empty journal shows that the full lives stopped the
    // purchase.
    EXPECT_EQ(Log, Journal{});
    EXPECT_TRUE(Closed());
}

TEST_F(AdditionalWindowTest, ABoosterPackIsBoughtAddedAndActivatedInOneWrite) {
    ASSERT_TRUE(Open(1000, [](AdditionalWindow& w) { w.ShowBooster(BoosterName::Drone); }));
    ASSERT_TRUE(Shown<AdditionalWindow>()->Booster());
    // Price and pack size are read from the window's own booster data, so the test holds when
    // those numbers are changed.
    const auto& info = *Shown<AdditionalWindow>()->Booster();
    EXPECT_EQ(Driver.LabelText("UICanvas/AdditionalWindow/Panel/Booster/Count"), fmt::format("x{}", info.PackAmount));
    EXPECT_EQ(Driver.LabelTerm("UICanvas/AdditionalWindow/Panel/Title"), "Boosters/Drone/Name");
    ASSERT_TRUE(Buy());
    EXPECT_EQ(Log,
              (Journal{fmt::format("BalanceChange (0,{})", 1000 - info.PriceCryst), fmt::format("crystals_flow -{} buy_booster", info.PriceCryst),
                       fmt::format("booster Drone {} 'crystal_exchange' ''", info.PackAmount), "activate Drone", "write"}));
    EXPECT_TRUE(Closed());
}

TEST_F(AdditionalWindowTest, WithoutTheLivesControllerNothingIsTaken) {
    // Replaces the fake installed by SetUp, leaving the window with nothing that could grant a
    // life.
    Quarvel::UI::AdditionalGoods::Set(nullptr);
    ASSERT_TRUE(Open(15, [](AdditionalWindow& w) { w.ShowOneLive(); }));
    ASSERT_TRUE(Buy());
    EXPECT_EQ(Storage->Writes, 0);
    EXPECT_EQ(Quarvel::Core::State::BalanceController::Instance()->GetBalance().HardCurrency, 15);
}

} // namespace
} // namespace QuarvelTest
