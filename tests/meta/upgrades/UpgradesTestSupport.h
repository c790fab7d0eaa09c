/*
 * Gives upgrade tests a small two-item shop, an analytics sink and a fixture that turns controller
 * calls into lines of text. Analytics calls and the subscribed events append to the same log, so a
 * test can check their order against each other as well as their content. The fixture owns the
 * shop and the fake progress and hands them to the game through static seams in SetUp, while
 * AddRows registers the upgrades controller.
 */
#pragma once

#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "events/StateEvents.h"
#include "game/level/LevelServices.h"
#include "game/upgrades/UpgradeTestSupport.h"
#include "meta/MetaWorld.h"
#include "meta/upgrades/RecommendationController.h"
#include "meta/upgrades/UpgradesController.h"
#include "meta/upgrades/UpgradesSeams.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace QuarvelTest::UpgradesFakes {

// Keeps only a reference to the journal, so it must not be called once the journal's owner is
// gone.
class JournalingUpgradesAnalytics final : public Quarvel::Meta::IUpgradesAnalytics {
public:
    explicit JournalingUpgradesAnalytics(Journal& journal) : _journal(journal) {}
    void UpgradeBought(const std::string& id, std::int32_t tier) override { _journal.push_back(fmt::format("bought {} {}", id, tier)); }
    void UpgradeReceived(const std::string& id, std::int32_t tier) override { _journal.push_back(fmt::format("received {} {}", id, tier)); }
    void UpgradeSpeedup(const std::string& id, std::int32_t tier, std::int32_t crystals) override {
        _journal.push_back(fmt::format("speedup {} {} {}", id, tier, crystals));
    }

private:
    Journal& _journal;
};

// A small shop: SodaStation has four tiers (tier 0 given at level 0; tier 1 for 100 coins in
// 120 minutes; tier 2 for 200 coins and 5 crystals, delivered at once; tier 3 for 300 coins in
// 30 minutes); HotdogStation three (tier 0 given from level 3; tiers for 50 coins in 10 minutes).
// The plan: SodaStation, HotdogStation, SodaStation.
inline std::shared_ptr<Quarvel::Game::UpgradeShop> MakeShop() {
    using Quarvel::Game::UpgradeShop;
    auto shop = std::make_shared<UpgradeShop>("Test/Shop");
    auto soda = UpgradeFakes::MakeItem("SodaStation", 4);
    soda->ShopOrder = 1;
    // The braces fill the tier's fields by position: coins, crystals, delivery minutes, a field
    // left at 0 here, the level, and whether the tier is given. Reordering the struct's fields
    // would shift these values without a compile error.
    soda->tiers[0] = {0, 0, 0, 0, 0, true};
    soda->tiers[1] = {100, 0, 120, 0, 0, false};
    soda->tiers[2] = {200, 5, 0, 0, 0, false};
    soda->tiers[3] = {300, 0, 30, 0, 0, false};
    auto hotdog = UpgradeFakes::MakeItem("HotdogStation", 3);
    // HotdogStation has the lower ShopOrder although it is added second, so sorting by ShopOrder
    // and keeping the order of insertion give different results.
    hotdog->ShopOrder = 0;
    hotdog->tiers[0] = {0, 0, 0, 0, 3, true};
    hotdog->tiers[1] = {50, 0, 10, 0, 0, false};
    hotdog->tiers[2] = {50, 0, 10, 0, 0, false};
    shop->AddItem(soda);
    shop->AddItem(hotdog);
    shop->recommendations.values = {"SodaStation", "HotdogStation", "SodaStation"};
    return shop;
}

// The meta-game world with the upgrades controller over the small shop, its events journaled.
class UpgradesWorld : public MetaWorld {
protected:
    using Upgrades = Quarvel::Meta::UpgradesController;

    void SetUp() override {
        MetaWorld::SetUp();
        Quarvel::Game::UpgradeSeams::SetCityShop(Shop);
        Quarvel::Game::LevelServices::Current().Progress = Progress;
        // The sink writes to Log, which the listeners below fill too; with two separate logs the
        // order between a purchase and its events would be lost.
        Quarvel::Meta::UpgradesSeams::SetAnalytics(std::make_shared<JournalingUpgradesAnalytics>(Log));
        using namespace Quarvel::Events;
        Listen<Upgrades_DeliveryLaunched>([](const auto& e) { return fmt::format("launched {} {}", e.Name, e.Timer.Pretty()); });
        Listen<Upgrades_UpgradeDelivered>([](const auto& e) { return "delivered " + e.Name; });
        Listen<Upgrades_UpgradeTierChange>([](const auto& e) { return "tier " + e.Name; });
        Listen<Upgrades_RecommendationUpdated>([](const auto& e) { return "recommended " + e.Name; });
    }
    void TearDown() override {
        // The pointer is null in tests that never call MakeRecommendation. Reset and release come
        // before the base teardown, while the world is still up.
        if (Recommendation) Recommendation->Reset();
        Recommendation.reset();
        MetaWorld::TearDown();
    }
    void AddRows(GameState::Registrations& rows) override { rows.push_back(GameState::Constructed<Upgrades>("upgrades")); }

    // The text function is copied into the subscription, but the fixture is captured by pointer,
    // so no event of this type may reach it after the fixture is destroyed.
    template <typename E, typename F>
    void Listen(F text) {
        Ostrel::Events::EventManager::Subscribe<E>(
            nullptr, Ostrel::Events::EventManager::Action<E>::FromCallable([this, text](const E& e) { Log.push_back(text(e)); }));
    }

    static Upgrades& Controller() { return *Upgrades::Instance(); }
    static std::shared_ptr<Quarvel::Core::State::Upgrade> Record(const std::string& id) { return Controller().GetUpgradeData(id); }
    // The reference points into the shop's own item. The tier must exist, 0 to 3 for SodaStation,
    // since a negative number would become a huge index in the cast.
    const Quarvel::Game::UpgradeShop::Item::TierData& TierOf(const std::string& id, int tier) const {
        return Shop->GetItem(id)->tiers[static_cast<std::size_t>(tier)];
    }
    // Buys the item's next tier as the journal does.
    bool Buy(const std::string& id) { return Controller().RaiseTier(id, TierOf(id, Record(id)->Tier() + 1)); }
    // Minutes(120) advances the clock by 7200 seconds, the full delivery time of SodaStation's
    // tier 1.
    void Minutes(double minutes) { Clock->AdvanceSeconds(minutes * 60); }

    // Made on request, so that tests without recommendations run without this controller. The
    // returned reference holds until TearDown or the next call.
    Quarvel::Meta::RecommendationController& MakeRecommendation() {
        Recommendation = std::make_unique<Quarvel::Meta::RecommendationController>();
        Recommendation->Init();
        return *Recommendation;
    }

    // The test framework builds a new fixture object for each test, so changes to the shop or the
    // progress do not carry over.
    std::shared_ptr<Quarvel::Game::UpgradeShop> Shop = MakeShop();
    std::shared_ptr<UpgradeFakes::FakeProgress> Progress = std::make_shared<UpgradeFakes::FakeProgress>();
    std::unique_ptr<Quarvel::Meta::RecommendationController> Recommendation;
};

} // namespace QuarvelTest::UpgradesFakes
