// The authored offers catalogue and its presentation: every row reads, the cyclic chain is
// closed, every offer can be sold and shown.
#include "core/config/IapConfig.h"
#include "core/config/OffersVisual.h"
#include "core/config/defs/DefsController.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/resources/SpriteLibrary.h"
#include "engine/store/SimulatedStore.h"
#include "meta/offers/OffersControllersUtils.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"
#include "ui/WindowBlueprints.h"
#include "ui/widgets/OffersWidgetViewScript.h"
#include "ui/windows/offers/OfferView.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

namespace QuarvelTest {
namespace {

namespace S = Quarvel::Core::State;
using S::OfferType;

// Both tests start from the same decoded catalogue through the one helper here, so whichever of
// them runs also checks that decoding stays silent.
class ShippedOffersTest : public TestWorld {
protected:
    // The capture is opened before the configuration is loaded, so an entry logged by the loading
    // or by the decoding becomes a test failure carrying its message. ADD_FAILURE does not end the
    // test: the catalogue is returned all the same and the caller's own checks still run.
    S::OffersCatalogue Decode() {
        Engine::ScopedLogCapture log;
        auto catalogue = S::OffersCatalogue::Decode(Quarvel::Configs::IapConfig::LoadDefault()->GetConfigData());
        for (const auto& entry : log->Entries()) ADD_FAILURE() << entry.Message;
        return catalogue;
    }
};

TEST_F(ShippedOffersTest, EveryRowReadsAndTheCyclicChainIsClosed) {
    const auto catalogue = Decode();
    // Compares the decoded offers with the raw rows they came from, so a row dropped without a log
    // entry is noticed too.
    ASSERT_EQ(catalogue.Data.size(), catalogue.Config->Data.size());
    ASSERT_TRUE(catalogue.OffersIsActive(OfferType::CyclicOffer));
    ASSERT_NE(S::OffersControllersUtils::GetStarterCyclicOfferOffers(catalogue.Data), nullptr);
    for (const auto& offer : catalogue.Data) {
        if (offer->OfferType != OfferType::CyclicOffer) continue;
        // The successor after a purchase is looked up as a cyclic offer, so an id that exists only
        // under another type breaks the chain. The successor after expiry is looked up by its id
        // alone.
        EXPECT_NE(S::OffersControllersUtils::GetOfferById(catalogue.Data, offer->nextOffer_onBuy, OfferType::CyclicOffer), nullptr) << offer->OfferId;
        EXPECT_NE(S::OffersControllersUtils::GetOfferById(catalogue.Data, offer->nextOffer_onExpiration), nullptr) << offer->OfferId;
        EXPECT_GT(offer->Lifetime, 0) << offer->OfferId << ": a cyclic offer shows its countdown";
    }
    // A win offer stands on a defined level, and the level table says so.
    auto& levels = catalogue.Config->OffersDataSet.OffersLevelsDictionary();
    for (const auto& offer : catalogue.Data) {
        if (offer->OfferType != OfferType::WinOffer) continue;
        EXPECT_FALSE(offer->forceShowOnLevel.IsUnknown()) << offer->OfferId;
        const auto& level = offer->forceShowOnLevel;
        // The level table is keyed by the three numbers joined with dashes: region 1, location 2,
        // level 3 gives "1-2-3". A level missing from the table yields a null row, which the next
        // line tests before it reads the flag.
        const auto* row = levels.Find(fmt::format("{0}-{1}-{2}", level.Region, level.Location, level.Level));
        EXPECT_TRUE(row && row->HasWinOffer) << offer->OfferId;
    }
}

TEST_F(ShippedOffersTest, EveryOfferIsSoldTitledAndHasItsTemplatesAndPictures) {
    const auto catalogue = Decode();
    std::set<std::string> products;
    const auto store = Engine::Store::SimulatedStore::CreateDefault();
    for (const auto& product : store->Catalogue()) products.insert(product.id);
    auto& localization = Engine::LocalizationManager::Instance();
    localization.LoadAll();
    // The localization manager is a shared instance, so the language is named here instead of
    // being taken from whatever was set before.
    localization.SetCurrentLanguage("English");
    const auto visual = Quarvel::Configs::OffersVisual::Load();
    ASSERT_TRUE(visual);
    // An offer with an empty window or widget name passes the checks in the loop below, so the
    // default entries are demanded here on their own.
    ASSERT_TRUE(visual->offersWindows.Find("default"));
    ASSERT_TRUE(visual->offersWidgets.Find("default"));
    for (const auto& offer : catalogue.Data) {
        EXPECT_TRUE(products.count(offer->OfferId)) << offer->OfferId << " has no store product";
        EXPECT_TRUE(localization.HasTerm("Monetization/Title/" + offer->OfferId)) << offer->OfferId;
        EXPECT_TRUE(offer->Window.empty() || visual->offersWindows.Find(offer->Window)) << offer->OfferId;
        EXPECT_TRUE(offer->Widget.empty() || visual->offersWidgets.Find(offer->Widget)) << offer->OfferId;
        // Hard currency has no entry among the booster icons; its pictures are the crystal icons,
        // which join the list of names at the end of the test.
        for (const auto& [kind, count] : offer->Reward.Items()) {
            EXPECT_TRUE(kind == S::RewardType::HARD_CURRENCY || visual->boostersConsumablesIcons.Find(kind)) << offer->OfferId;
        }
    }
    // The component types are registered before the first blueprint is loaded, because the loops
    // below ask the built objects for those components.
    Quarvel::Scenes::RegisterBlueprintComponents();
    Quarvel::UI::RegisterWindowBlueprintComponents();
    // Walks the presentation tables and not the offers, so a blueprint that no offer names is
    // built as well. The load is an ASSERT because the pointer is used on the next line.
    for (const auto& [key, path] : visual->offersWindows) {
        auto blueprint = Engine::Blueprint::Load(path);
        ASSERT_TRUE(blueprint) << path;
        auto built = blueprint->Instantiate(nullptr);
        EXPECT_TRUE(built->GetComponent<Quarvel::UI::OfferView>()) << path;
    }
    for (const auto& [key, path] : visual->offersWidgets) {
        auto blueprint = Engine::Blueprint::Load(path);
        ASSERT_TRUE(blueprint) << path;
        EXPECT_TRUE(blueprint->Instantiate(nullptr)->GetComponent<Quarvel::UI::OffersWidgetViewScript>()) << path;
    }
    Engine::SpriteLibrary sprites;
    sprites.LoadAll();
    // Gathers the sprite names in one list: two for crystals, two for each booster kind and one
    // for each offer image. With 3 boosters and 4 images that makes 2 + 6 + 4 = 12 names.
    std::vector<std::string> names{visual->crystalsConsumablesIcons.Big, visual->crystalsConsumablesIcons.Little};
    for (const auto& [kind, icons] : visual->boostersConsumablesIcons) names.insert(names.end(), {icons.Big, icons.Little});
    for (const auto& [kind, icons] : visual->offersImages) names.push_back(icons.Main);
    for (const auto& name : names) EXPECT_TRUE(sprites.Contains(name)) << name;
}

} // namespace
} // namespace QuarvelTest
