/*
 * Loads the real shipped config assets and checks them against one another. The region layout
 * comes first, because the levels and locks are then looked up in it; the remaining assets mainly
 * have to load without an error.
 */
#include "support/TestWorld.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/IapConfig.h"
#include "core/config/LevelsListAsset.h"
#include "core/config/LocksDefsAsset.h"
#include "core/config/NotificationsListAsset.h"
#include "core/config/OffersVisual.h"
#include "core/config/RegionsConfigAsset.h"
#include "core/config/ServicesConfigAsset.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarvel::Configs;

class ConfigDefaults : public QuarvelTest::TestWorld {};

// The shipped defaults load, and every level and lock lies inside the layout.
TEST_F(ConfigDefaults, ShippedAssetsLoadAndAgree) {
    auto regions = RegionsConfigAsset::LoadDefault()->GetConfigData();
    auto levels = LevelsListAsset::LoadDefault();
    ASSERT_FALSE(levels->levels.empty());
    ASSERT_TRUE(levels->ClientsDeck && levels->PlacementDeck);
    for (const auto& level : levels->levels) {
        // An import leaves OrdersDeck null for a level that the replaced asset did not list, so a
        // newly added level fails here until it has a deck.
        EXPECT_TRUE(level->Goals && level->OrdersDeck) << level->Id;
        EXPECT_NE(regions->FindLocationInfo(level->LevelId), nullptr) << level->Id;
    }
    const auto locks = LocksDefsAsset::LoadDefault()->GetConfigData();
    using Traits = Quarvel::Core::Utils::EnumTraits<Quarvel::Core::State::LockId>;
    // Walking the enum and not the file means that a new LockId without an entry in the asset
    // fails here.
    for (const auto& member : Traits::Members()) {
        if (member.Value == Quarvel::Core::State::LockId::Invalid) continue;
        const auto* level = locks->Locks.Find(member.Value);
        ASSERT_NE(level, nullptr) << member.Name;
        EXPECT_NE(regions->FindLocationInfo(*level), nullptr) << member.Name;
    }
    EXPECT_NO_THROW(NotificationsListAsset::LoadDefault()->GetConfigData()->NotificationsDictionary());
    EXPECT_NO_THROW(ServicesConfigAsset::LoadDefault());
    EXPECT_NO_THROW(IapConfig::LoadDefault());
    // A missing visual is reported by a null result and not by an exception, so it is tested
    // before the next line dereferences it.
    ASSERT_TRUE(OffersVisual::Load());
    EXPECT_TRUE(OffersVisual::Load()->offersWindows.Contains("default"));
}

} // namespace
