/*
 * Checks the local versions of the SDK services: calls are written down by a recorder, in memory
 * and in a file under the data folder, and can be read back from there. Answers to callers, such
 * as server data or the notification setting, arrive only after a frame has run. The tests also
 * hold the recorder to leaving out the app secret and purchase receipts, and to accepting ids that
 * are not valid text. Services are reached through getInstance, so each test begins with the
 * fixture's fresh set-up.
 */
#include "engine/sdk/VorskMetrics.h"
#include "engine/sdk/VorskNotifications.h"
#include "engine/sdk/VorskRecorder.h"
#include "engine/sdk/VorskService.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Engine::Sdk;

class ServerData final : public IVorskServiceDelegate {
public:
    void loadServerDataDidFinished(const std::string& json) override { Received.push_back(json); }
    std::vector<std::string> Received;
};

class VorskSdkTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The recorder's file goes under DataPath, so this keeps the records in the test's own
        // folder.
        App().DataPath = Folder.Path();
    }
    QuarvelTest::TempDir Folder;
};

TEST_F(VorskSdkTest, TheStartUpIsRecordedOnceWithoutTheSecretAndAnsweredLater) {
    auto delegate = std::make_shared<ServerData>();
    auto params = VorskServiceParams::initWithAppId("app-1", "very-secret");
    params->CrashReportEnabled = true;
    auto external = std::make_shared<VorskExternalSDKParams>();
    external->Trunvel = VorskTrunvelParams::initWithAppId("tracker");
    external->Trunvel->ForwardMetrics = true;
    VorskService::getInstance().initWithParams(delegate, params, external);
    // The repeated call must leave no trace: one record below, and one answer to the delegate
    // instead of two.
    VorskService::getInstance().initWithParams(delegate, params, external);
    // Nothing may arrive inside initWithParams itself; the answer comes with the next frame.
    EXPECT_TRUE(delegate->Received.empty());
    Frames(1);
    EXPECT_EQ(delegate->Received, std::vector<std::string>{"{}"});
    const auto calls = VorskRecorder::getInstance().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["appId"], "app-1");
    EXPECT_EQ(calls[0]["trunvel"]["forwardMetrics"], true);
    std::ifstream file(Folder.Path() / VorskRecorder::FileName);
    // The extra brackets round the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Finding the app id first proves that the file was written and read, so the missing secret on
    // the next check means something.
    EXPECT_NE(text.find("app-1"), std::string::npos);
    EXPECT_EQ(text.find("very-secret"), std::string::npos);
}

TEST_F(VorskSdkTest, TheNotificationCentreKeepsWhatIsScheduledAndTellsItsDelegate) {
    class Taps final : public VorskNotificationCenter::Delegate {
    public:
        void OnNotificationReceive(const VorskNotification& n, const std::map<std::string, std::string>&) override {
            Seen.push_back("receive " + n.Id);
        }
        void OnNotificationClick(const VorskNotification& n, const std::map<std::string, std::string>& payload) override {
            // at() throws when the key is absent, so a click also proves that the payload reached
            // the delegate.
            Seen.push_back("click " + n.Id + " " + payload.at("kind"));
        }
        std::vector<std::string> Seen;
    };
    auto& centre = VorskNotificationCenter::getInstance();
    auto taps = std::make_shared<Taps>();
    centre.SetDelegate(taps);
    centre.createNotificationChannel({"lives", "Lives", "Lives are back", "game"});
    for (int id : {7, 8}) {
        auto n = VorskNotification::Create(id);
        n->Title = "t";
        // The intervals are 420 and 480, so number 7 comes first both by time and by order of
        // adding.
        n->Trigger = VorskNotificationTrigger::TriggerWithTimeInterval(60 * id, false);
        n->DeveloperPayload["kind"] = "lives";
        centre.addNotification(n);
    }
    ASSERT_EQ(centre.Pending().size(), 2u);
    EXPECT_EQ(centre.Pending()[0]->Id, "7");
    // The second argument chooses the callback: true reports a click, false only that the
    // notification was received.
    centre.Deliver("7", true);
    centre.Deliver("8", false);
    EXPECT_EQ(taps->Seen, (std::vector<std::string>{"click 7 lives", "receive 8"}));
    // Number 9 has no trigger, payload or title; the removal that follows has to leave the list
    // empty all the same.
    centre.addNotification(VorskNotification::Create(9));
    centre.removeAllPendingNotifications();
    EXPECT_TRUE(centre.Pending().empty());
    bool answer = false;
    centre.SetNotificationsEnabled(true);
    centre.isNotificationsEnabledWithCompletion([&](bool enabled) { answer = enabled; });
    // The completion must not run inside the call. It writes to a local by reference, which is
    // fine here because the frame runs before the test returns.
    EXPECT_FALSE(answer);
    Frames(1);
    EXPECT_TRUE(answer);
    // Removing the pending notifications leaves the channels alone.
    EXPECT_EQ(centre.Channels().size(), 1u);
}

TEST_F(VorskSdkTest, APurchaseIsReportedWithItsProductRecord) {
    Engine::Store::Product product;
    product.id = "p";
    product.transactionID = "t";
    product.receipt = "secret receipt";
    product.metadata.localizedPrice = *Engine::Store::Decimal::Parse("1.99");
    VorskMetrics::getInstance().AddPurchase(product);
    VorskUsers::getInstance().setUserId("12345");
    EXPECT_EQ(VorskRecorder::getInstance().CallNames(), (std::vector<std::string>{"VorskMetrics.AddPurchase", "VorskUsers.setUserId"}));
    const auto call = VorskRecorder::getInstance().Calls()[0];
    // The price is recorded as decimal text, so no binary rounding can creep in.
    EXPECT_EQ(call["price"], "1.99");
    // Searching the whole dumped record catches the receipt under whatever key it might appear.
    EXPECT_EQ(call.dump().find("secret receipt"), std::string::npos);
    EXPECT_EQ(VorskUsers::getInstance().UserId(), "12345");
}

// The purchase is recorded just before its payout: a stray byte in the store's ids must not
// throw there, or the payout would fail each time the store sent the purchase again.
TEST_F(VorskSdkTest, AStrayByteInAPurchasesIdsIsRecordedWithoutThrowing) {
    Engine::Store::Product product;
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that is cut off here.
    // By default nlohmann's dump throws on either, so the ids need treatment before they are
    // written out.
    product.id = "p\xff";
    product.transactionID = "t\xc3";
    product.metadata.localizedPrice = *Engine::Store::Decimal::Parse("1.99");
    EXPECT_NO_THROW(VorskMetrics::getInstance().AddPurchase(product));
    EXPECT_EQ(VorskRecorder::getInstance().CallNames(), (std::vector<std::string>{"VorskMetrics.AddPurchase"}));
}

} // namespace
