/*
 * Reads the offers from the in-app purchase configuration and the products from the simulated
 * store's catalogue, then reduces each side to a set of ids and compares them. The walks over the
 * two lists also check rewards and prices, and two flags record whether the bank offers that are
 * needed turned up. The offered ids are used once more at the end, to look up a title in each
 * language.
 */
#include "core/config/IapConfig.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/resources/Resources.h"
#include "engine/store/SimulatedStore.h"
#include "meta/Offer.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::OfferType;

// The shipped offers and the simulated store's catalogue sell the same products, every one
// with a price, and both bank pages have something to show.
class StoreContentTest : public TestWorld {};

TEST_F(StoreContentTest, TheOffersAndTheStoreCatalogueAgree) {
    const auto config = Quarvel::Configs::IapConfig::LoadDefault();
    const auto offers = Quarvel::Core::State::Offer::ListFromJson(config->GetConfigData()->Data);
    // Path and parser both belong to the simulated store, so the test reads the catalogue as that
    // class does.
    const auto json = Engine::Resources::LoadJson(Engine::Store::SimulatedStore::CatalogueResourcePath);
    ASSERT_TRUE(json);
    const auto catalogue = Engine::Store::SimulatedStore::CatalogueFromJson(*json);

    std::set<std::string> offered;
    bool small = false;
    bool bigWithBoosters = false;
    for (const auto& offer : offers) {
        offered.insert(offer->OfferId);
        small = small || (offer->OfferType == OfferType::SmallBankOffer && offer->CanBeShownInBank);
        // One offer must meet all three conditions at once. A big offer with hard currency alone
        // does not count, since it has a single item.
        bigWithBoosters = bigWithBoosters ||
                          (offer->OfferType == OfferType::BigBankOffer && offer->Reward.Items().Size() > 1 && offer->Reward.GetHardCurrency() > 0);
        EXPECT_FALSE(offer->Reward.Items().Size() == 0) << offer->OfferId << " grants nothing";
    }
    EXPECT_TRUE(small);
    EXPECT_TRUE(bigWithBoosters);
    std::set<std::string> sold;
    for (const auto& product : catalogue) {
        sold.insert(product.id);
        EXPECT_FALSE(product.metadata.localizedPrice.IsZero()) << product.id;
        EXPECT_FALSE(product.metadata.isoCurrencyCode.empty()) << product.id;
    }
    // Comparing sets ignores order and repeats, but an id found on only one side fails.
    EXPECT_EQ(offered, sold);

    // Every lot's title is a term of each language.
    auto& localization = Engine::LocalizationManager::Instance();
    localization.LoadAll();
    for (const auto& language : localization.Languages()) {
        // The language is switched before the lookups so that each pass asks for the titles in
        // that language.
        localization.SetCurrentLanguage(language);
        for (const auto& id : offered) EXPECT_TRUE(localization.HasTerm("Monetization/Title/" + id)) << language << " " << id;
    }
}

} // namespace
} // namespace QuarvelTest
