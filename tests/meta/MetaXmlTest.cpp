/*
 * Checks how level positions, prices, timers, rewards and reward packs are read from XML elements
 * and, for positions and timers, written to them. A test either parses a literal through the
 * fixture or saves into a document of its own, then compares values or the element's attributes
 * joined as one text. The fixture keeps one parsed document, so a node from Parse is good only
 * until the next Parse.
 */
#include "meta/LevelId.h"
#include "meta/OffTimer.h"
#include "meta/PriceInfo.h"
#include "meta/RewardInfo.h"
#include "meta/RewardsPackInfo.h"

#include "core/utils/Exceptions.h"
#include "engine/Application.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

using Ostrel::State::Common::TimeDelta;
using Quarvel::Core::State::OffTimer;
using Quarvel::Core::State::PriceInfo;
using Quarvel::Core::State::RewardInfo;
using Quarvel::Core::State::RewardsPackInfo;
using Quarvel::Core::State::RewardType;
using Quarvel::Core::Utils::DateTime;
using Quarvel::State::Common::LevelId;

class MetaXmlTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Shutdown(); }

    // A non-void method cannot use a fatal assertion, so on malformed text the failure is recorded
    // and the test goes on with whatever root was parsed, which may be a null node.
    pugi::xml_node Parse(const char* text) {
        EXPECT_TRUE(_doc.load_string(text));
        return _doc.document_element();
    }
    // Keeps the attributes' order and puts a space after each, so expected texts end in a space
    // and a changed order fails too.
    static std::string Attrs(pugi::xml_node node) {
        std::string text;
        for (const auto& attr : node.attributes()) text += std::string(attr.name()) + "=" + attr.value() + " ";
        return text;
    }

    pugi::xml_document _doc;
};

TEST_F(MetaXmlTest, LevelIdRoundTripsOnTheOwnersElementAndReadsMissingPartsAsZero) {
    pugi::xml_document out;
    auto element = out.append_child("progress");
    element.append_attribute("other") = "kept";
    LevelId(2, 1, 17).Save(element);
    EXPECT_EQ(Attrs(element), "other=kept region=2 location=1 level=17 ");
    EXPECT_EQ(LevelId().Load(element), LevelId(2, 1, 17));

    // Starts from fives so that the zeros prove overwriting: "x" is no number, location is absent,
    // and " 3 " is read despite its spaces.
    LevelId id(5, 5, 5);
    id.Load(Parse(R"(<e region="x" level=" 3 "/>)"));
    EXPECT_EQ(id, LevelId(0, 0, 3));
}

// A price forgets what it held; a timer keeps it. The two defaults differ on purpose.
TEST_F(MetaXmlTest, MissingAttributesZeroAPriceButKeepATimer) {
    PriceInfo price(7, 8);
    price.Load(Parse(R"(<e hardCurrency="oops"/>)"));
    EXPECT_EQ(price, PriceInfo(0, 0));
    price.Load(Parse(R"(<e softCurrency="120" hardCurrency="3"/>)"));
    EXPECT_EQ(price, PriceInfo(120, 3));

    const DateTime start = DateTime::FromParts(2026, 1, 1, 12, 0, 0, 900);
    OffTimer timer(start, TimeDelta::FromMin(30));
    timer.Load(Parse(R"(<e start_time="bad"/>)"));
    EXPECT_EQ(timer.StartTime, start);
    EXPECT_EQ(timer.DeltaTime, TimeDelta::FromMin(30));
}

TEST_F(MetaXmlTest, TimerSavesWholeSecondsAndMilliseconds) {
    pugi::xml_document out;
    auto element = out.append_child("timer");
    // 1 minute 40 seconds after the epoch is written as 100, and 1.5 seconds as 1500 milliseconds.
    OffTimer(DateTime::FromParts(1970, 1, 1, 0, 1, 40, 900), TimeDelta::FromSec(1.5F)).Save(element);
    EXPECT_EQ(Attrs(element), "start_time=100 delta_time=1500 ");

    OffTimer loaded;
    // Set before loading because it is not among the saved attributes: Load must leave it as it
    // was.
    loaded.UseTimeZone = true;
    loaded.Load(element);
    EXPECT_EQ(loaded.StartTime, DateTime::FromParts(1970, 1, 1, 0, 1, 40)); // the 900 ms are gone
    EXPECT_EQ(loaded.DeltaTime, TimeDelta::FromMsLong(1500));
    EXPECT_TRUE(loaded.UseTimeZone);

    // The start is also accepted as a date text, with a dash between hour and minute. Seconds read
    // as zero.
    loaded.Load(Parse(R"(<e start_time="2021-03-04 05-06"/>)"));
    EXPECT_EQ(loaded.StartTime, DateTime::FromParts(2021, 3, 4, 5, 6));
}

TEST_F(MetaXmlTest, RewardTypeIsReadInAnyCaseAndAnUnknownOneIsAConversionError) {
    EXPECT_EQ(RewardInfo::FromNode(Parse(R"(<reward type="coin" count="300"/>)")), RewardInfo(RewardType::Coin, 300));
    EXPECT_EQ(RewardInfo::FromNode(Parse(R"(<reward type="AUTODOUBLEINCOME"/>)")), RewardInfo(RewardType::AutoDoubleIncome, 0));
    for (const char* text : {R"(<reward type="Gold" count="1"/>)", R"(<reward type="" count="1"/>)", R"(<reward count="1"/>)"}) {
        const pugi::xml_node node = Parse(text);
        // A missing attribute gives an empty text in pugixml, so the last two cases expect the
        // same message.
        const std::string typeText = node.attribute("type").value();
        try {
            RewardInfo::FromNode(node);
            ADD_FAILURE() << text;
        } catch (const Quarvel::Core::Utils::InvalidCastException& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot convert to Quarvel.Core.State.RewardType from string '" + typeText + "'");
        }
    }
    EXPECT_THROW(RewardInfo::FromNode(pugi::xml_node()), Quarvel::Core::Utils::ArgumentNullException);
}

TEST_F(MetaXmlTest, RewardsPackReadsItsRewardChildrenInOrder) {
    const auto pack =
        RewardsPackInfo::FromNode(Parse(R"(<tier><reward type="Coin" count="300"/><note/><reward type="AutoDoubleIncome" count="15"/></tier>)"));
    // The note element between the rewards is skipped. A fatal assertion, because the lines below
    // index the list.
    ASSERT_EQ(pack.Rewards().size(), 2U);
    EXPECT_EQ(pack.Rewards()[0], RewardInfo(RewardType::Coin, 300));
    EXPECT_EQ(pack.Rewards()[1], RewardInfo(RewardType::AutoDoubleIncome, 15));
    EXPECT_TRUE(RewardsPackInfo::FromNode(Parse("<tier/>")).Rewards().empty());
    EXPECT_THROW(RewardsPackInfo::FromNode(pugi::xml_node()), Quarvel::Core::Utils::ArgumentNullException);
}

} // namespace
