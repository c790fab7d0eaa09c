#include "core/CoroutineRunner.h"
#include "engine/Log.h"
#include "engine/services/CloudLibrary.h"
#include "services/analytics/CloudAnalyticsImpl.h"
#include "services/analytics/EngineAnalyticsImpl.h"
#include "services/analytics/FakeAnalyticsImpl.h"
#include "services/crash/CloudInitializer.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <atomic>
#include <fstream>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Services;
using namespace Quarvel::Services::AnalyticsImpl;
using Status = Engine::CloudLibrary::DependencyStatus;

class AnalyticsBackendsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Folder.Path();
        Engine::CloudLibrary::SetAnalyticsCollectionEnabled(false);
        Engine::CloudLibrary::SetDependencyCheck([open = Open] {
            while (!open->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Status::Available;
        });
        Initializer = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    }
    void TearDown() override {
        Open->store(true); // lets the worker go
        TestWorld::TearDown();
    }
    void StartLibrary() {
        Open->store(true);
        ASSERT_TRUE(FramesUntil([this] { return Initializer->IsInitialized(); }));
    }
    std::vector<nlohmann::ordered_json> Records(std::string_view file) const {
        std::vector<nlohmann::ordered_json> records;
        std::ifstream in(Folder.Path() / std::string(file));
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::ordered_json::parse(line));
        return records;
    }
    // The cloud records' parameters as name=value texts.
    static std::vector<std::string> Params(const nlohmann::ordered_json& record) {
        std::vector<std::string> out;
        for (const auto& entry : record["params"]) out.push_back(entry["name"].get<std::string>() + "=" + entry["value"].get<std::string>());
        return out;
    }

    TempDir Folder;
    std::shared_ptr<std::atomic<bool>> Open = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<CloudInitializer> Initializer;
};

TEST_F(AnalyticsBackendsTest, EventsBeforeTheLibraryStartsWaitWithTheirValuesOfThatMoment) {
    CloudAnalyticsImpl cloud(Initializer);
    EngineAnalyticsImpl engine;
    AnalyticsParams params{{"level", std::string("1-1-001")}, {"coins", std::int64_t{5}}, {"ok", true}, {"ratio", 0.5}};
    cloud.SendEvent("level_start", params);
    engine.SendEvent("level_start", params);
    cloud.SetUserId("77");
    params.Set("coins", std::int64_t{99});
    cloud.SendEvent("shop_open", params);
    Frames(5);
    EXPECT_TRUE(Records(Engine::CloudLibrary::FileName).empty());
    EXPECT_EQ(cloud.Waiting(), 3u);
    EXPECT_EQ(Records(Engine::EngineAnalytics::FileName).size(), 2u); // game start, level start: at once

    StartLibrary();
    const auto records = Records(Engine::CloudLibrary::FileName);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["event"], Engine::CloudLibrary::EventLevelStart);
    EXPECT_EQ(Params(records[0]), (std::vector<std::string>{"level=1-1-001", "coins=5", "ok=True", "ratio=0.5"}));
    EXPECT_EQ(records[1]["user_id"], "77");
    EXPECT_EQ(records[2]["event"], "shop_open");
    EXPECT_EQ(Params(records[2])[1], "coins=99");
    EXPECT_EQ(cloud.Waiting(), 0u);

    cloud.SendEvent("shop_close", {}); // ready now: straight out
    EXPECT_EQ(Records(Engine::CloudLibrary::FileName).size(), 4u);
}

TEST_F(AnalyticsBackendsTest, TheCloudServiceKeepsToItsLimits) {
    StartLibrary();
    CloudAnalyticsImpl cloud(Initializer);
    AnalyticsParams params;
    for (int i = 0; i < 30; ++i) params.Set(fmt::format("p{}", i), std::int64_t{i});
    params.Set("p0", std::string(120, 'v'));
    const std::string longName(45, 'n');
    params.Set("p1", AnalyticsValue{}); // no value: left out, the rest still go
    Engine::ScopedLogCapture log;
    cloud.SendEvent(fmt::format("{}\xC3\xA9", std::string(50, 'e')), params);
    AnalyticsParams named{{longName, std::string("x")}};
    cloud.SendEvent("named", named);

    const auto records = Records(Engine::CloudLibrary::FileName);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], std::string(40, 'e'));
    const auto sent = Params(records[0]);
    ASSERT_EQ(sent.size(), 25u);
    EXPECT_EQ(sent[0], "p0=" + std::string(100, 'v'));
    EXPECT_EQ(sent[1], "p2=2");
    EXPECT_EQ(sent[24], "p25=25");
    EXPECT_EQ(Params(records[1])[0], std::string(40, 'n') + "=x");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u + 4u + 1u); // name, four surplus parameters, long parameter name
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "MaxStringValueLength(100)"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "is out of limits by MaxParams(25)"));
}

TEST_F(AnalyticsBackendsTest, TheEngineServiceDropsAndMapsEvents) {
    EngineAnalyticsImpl engine;
    AnalyticsParams win{{"level", std::string("2-1-003")},          {"superstaff_current", std::int64_t{1}},
                        {"superstations_current", std::int64_t{2}}, {"doubleincome_current", std::int64_t{3}},
                        {"sale_current", std::int64_t{4}},          {"drone_current", std::int64_t{5}}};
    engine.SendEvent("level_win", win);
    engine.SendEvent("level_lose", win);
    engine.SendEvent("level_quit", win);
    for (const char* ignored : {"tutorial", "user_flow", "purchasing_audit"}) engine.SendEvent(ignored, win);
    Engine::ScopedLogCapture log;
    engine.SendEvent("level_start", {{"coins", std::int64_t{1}}});
    engine.SetUserId("9");

    const auto records = Records(Engine::EngineAnalytics::FileName);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["event"], "game_start");
    EXPECT_EQ(records[1]["event"], "level_complete");
    EXPECT_EQ(records[1]["name"], "2-1-003");
    EXPECT_EQ(records[1]["params"].dump(), R"({"level":"2-1-003","sale_current":4,"drone_current":5})");
    EXPECT_EQ(records[2]["event"], "level_fail");
    EXPECT_EQ(records[3]["event"], "custom");
    EXPECT_EQ(records[3]["name"], "level_quit");
    EXPECT_EQ(records[3]["params"].size(), 3u);
    EXPECT_EQ(records[4]["event"], "level_start");
    EXPECT_EQ(records[4]["name"], "");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "EngineAnalyticsImpl"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "' not found!"));
    EXPECT_EQ(records[5]["user_id"], "9");
}

TEST_F(AnalyticsBackendsTest, AFailedStartKeepsEventsInMemoryWithinTheirBound) {
    Engine::CloudLibrary::SetDependencyCheck([] { return Status::UnavailableOther; });
    auto failed = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    CloudAnalyticsImpl cloud(failed);
    for (std::size_t i = 0; i < CloudAnalyticsImpl::MaxWaiting + 10; ++i) cloud.SendEvent("tick", {});
    Frames(10);
    EXPECT_FALSE(failed->IsInitialized());
    EXPECT_EQ(cloud.Waiting(), CloudAnalyticsImpl::MaxWaiting);
    EXPECT_TRUE(Records(Engine::CloudLibrary::FileName).empty());
}

TEST_F(AnalyticsBackendsTest, TheFakeServiceOnlyLogs) {
    Engine::ScopedLogCapture log;
    FakeAnalyticsImpl fake(2);
    fake.SendEvent("shop_open", {{"a", std::int64_t{1}}, {"b", std::string("x")}});
    fake.SetUserId("5");
    EXPECT_TRUE(log->Contains("FakeAnalyticsImpl instance created (paramsLimit:2)"));
    EXPECT_TRUE(
        log->Contains("event <color=red><b>shop_open</b></color>. Params count:<color=red><b>2</b></color>\n Parameters:\n\ta : 1\n\tb : x\n"));
    EXPECT_TRUE(log->Contains("<color=white><b>[ANALYTICS]</b></color> SetUserId 5"));
    EXPECT_TRUE(Records(Engine::CloudLibrary::FileName).empty());
}

} // namespace
} // namespace QuarvelTest
