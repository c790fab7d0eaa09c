/*
 * Checks what the analytics back-ends store by reading their files back from a temporary folder,
 * one JSON record per line. The cloud back-end depends on a library start that the fixture holds
 * back with an atomic flag: events sent earlier wait in memory until StartLibrary sets the flag
 * and runs frames until the initializer is ready. The engine back-end writes at once and stores a
 * game start record first, so its counts and indexes run one ahead of the events sent. The fake
 * back-end writes to the log.
 */
#include "core/CoroutineRunner.h"
#include "engine/Log.h"
#include "engine/services/CloudLibrary.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/AnalyticsUtils.h"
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
        // The files are looked up in this folder by Lines, and because the folder belongs to the
        // fixture, records of one test do not show up in the next.
        App().DataPath = Folder.Path();
        Engine::CloudLibrary::SetAnalyticsCollectionEnabled(false);
        // The check blocks until the flag is set, which gives a test time to send events before
        // the library is ready. The lambda holds its own shared pointer to the flag, so a check
        // that is still polling never reads a destroyed fixture.
        Engine::CloudLibrary::SetDependencyCheck([open = Open] {
            while (!open->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Status::Available;
        });
        // Created after the gated check is in place, so that its start cannot go through some
        // other check first.
        Initializer = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    }
    void TearDown() override {
        // A test that never called StartLibrary can still have the check looping here, so the flag
        // is set before the base teardown.
        Open->store(true); // lets the worker go
        TestWorld::TearDown();
    }
    // A timeout is a fatal failure, but the assertion returns from this helper only; the calling
    // test still runs its next lines.
    void StartLibrary() {
        Open->store(true);
        ASSERT_TRUE(FramesUntil([this] { return Initializer->IsInitialized(); }));
    }
    // The ordered JSON type keeps the keys as the file has them, which the comparisons of dumped
    // text rely on. A line that is not valid JSON makes parse throw and so fails the test.
    std::vector<nlohmann::ordered_json> Records(std::string_view file) const {
        std::vector<nlohmann::ordered_json> records;
        for (const auto& line : Lines(file)) records.push_back(nlohmann::ordered_json::parse(line));
        return records;
    }
    // The file's lines as stored, byte for byte.
    std::vector<std::string> Lines(std::string_view file) const {
        std::vector<std::string> lines;
        // Binary mode keeps line ends and control bytes untouched. A file that does not exist yet
        // fails to open and gives no lines, so "nothing written" and "no file" both read as empty.
        std::ifstream in(Folder.Path() / std::string(file), std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The cloud records' parameters as name=value texts.
    static std::vector<std::string> Params(const nlohmann::ordered_json& record) {
        std::vector<std::string> out;
        // Cloud values are stored as text whatever their type was, so the integer 5 comes back as
        // "coins=5"; a value stored as a JSON number would make get throw.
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
    // Changed after the first send while that event is still waiting. Its record must keep coins=5
    // and only shop_open may show 99, which holds only if the values are copied when the event is
    // sent.
    params.Set("coins", std::int64_t{99});
    cloud.SendEvent("shop_open", params);
    Frames(5);
    EXPECT_TRUE(Records(Engine::CloudLibrary::FileName).empty());
    // Two events and the user id: the id takes a place in the same queue and comes out between the
    // events, as records[1] shows.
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
    // Setting an existing name replaces the value and keeps the place, so p0 is still the first
    // parameter sent.
    params.Set("p0", std::string(120, 'v'));
    const std::string longName(45, 'n');
    params.Set("p1", AnalyticsValue{}); // no value: left out, the rest still go
    Engine::ScopedLogCapture log;
    // The name has 51 characters, 50 letters and one of two bytes, and is cut to the first 40.
    cloud.SendEvent(fmt::format("{}\xC3\xA9", std::string(50, 'e')), params);
    AnalyticsParams named{{longName, std::string("x")}};
    cloud.SendEvent("named", named);

    const auto records = Records(Engine::CloudLibrary::FileName);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], std::string(40, 'e'));
    const auto sent = Params(records[0]);
    // Of 30 parameters p1 has no value and drops out without using up a place. The first 25 of the
    // other 29 go, p0 and p2 to p25, and p26 to p29 are the four surplus ones.
    ASSERT_EQ(sent.size(), 25u);
    EXPECT_EQ(sent[0], "p0=" + std::string(100, 'v'));
    EXPECT_EQ(sent[1], "p2=2");
    EXPECT_EQ(sent[24], "p25=25");
    EXPECT_EQ(Params(records[1])[0], std::string(40, 'n') + "=x");
    // Cutting the value of p0 from 120 to 100 characters is logged as a warning, so it is not
    // among these six errors.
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
    // Capturing starts only now, so the errors checked below come from the level_start without a
    // level and not from the events before it.
    Engine::ScopedLogCapture log;
    engine.SendEvent("level_start", {{"coins", std::int64_t{1}}});
    engine.SetUserId("9");

    const auto records = Records(Engine::EngineAnalytics::FileName);
    // Game start, win, lose, quit, level start and user id make six; the three ignored events
    // leave no record.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0]["event"], "game_start");
    EXPECT_EQ(records[1]["event"], "level_complete");
    EXPECT_EQ(records[1]["name"], "2-1-003");
    // The superstaff, superstations and doubleincome counts are left out, while the level and the
    // last two counts stay in their order.
    EXPECT_EQ(records[1]["params"].dump(), R"({"level":"2-1-003","sale_current":4,"drone_current":5})");
    EXPECT_EQ(records[2]["event"], "level_fail");
    EXPECT_EQ(records[3]["event"], "custom");
    EXPECT_EQ(records[3]["name"], "level_quit");
    EXPECT_EQ(records[3]["params"].size(), 3u);
    EXPECT_EQ(records[4]["event"], "level_start");
    // Without a level parameter the event is still stored, with an empty name, and the gap is
    // reported in the log.
    EXPECT_EQ(records[4]["name"], "");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "EngineAnalyticsImpl"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "' not found!"));
    EXPECT_EQ(records[5]["user_id"], "9");
}

// A parameter text from outside: each back-end's file keeps one valid JSON line per event, and
// the text reads back as it was sent (cut to the cloud's 100 characters, never inside one).
TEST_F(AnalyticsBackendsTest, AwkwardTextsStayOneJsonLinePerEventAndReadBackAsSent) {
    struct Case {
        const char* Name;
        std::string Sent;
        std::string Cloud; // what the cloud file reads back
        std::string Engine;
    };
    const std::string cafe120 = [] {
        std::string text;
        for (int i = 0; i < 120; ++i) text += "\xC3\xA9";
        return text;
    }();
    // 101 pictures of four bytes each, one more than the limit of 100 characters. The cut must
    // drop exactly one and keep 400 bytes; a limit counted in bytes would keep only 25 pictures.
    const std::string burgers = [] {
        std::string text;
        for (int i = 0; i < 101; ++i) text += "\xF0\x9F\x8D\x94";
        return text;
    }();
    // The length is given because the text holds a nul, where a plain C string would end after
    // three bytes. The literal is split so that the b is not read as another digit of the hex
    // escape before it.
    const std::string nul("a\x01"
                          "b\0c\x1F",
                          6);
    // Some literals are split after a hex escape because the next letter, such as e, is itself a
    // hex digit and would be taken into the escape. In the last case the two bad bytes each become
    // U+FFFD, stored as EF BF BD.
    const Case cases[] = {
        {"quotes and backslashes", R"(say "hi" \ {"a":1})", R"(say "hi" \ {"a":1})", R"(say "hi" \ {"a":1})"},
        {"newlines and tabs", "two\nlines\r\nand\ta tab", "two\nlines\r\nand\ta tab", "two\nlines\r\nand\ta tab"},
        {"control characters and a nul", nul, nul, nul},
        {"non-ASCII text",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8D\x94",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8D\x94",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8D\x94"},
        {"a line separator", "a\xE2\x80\xA8z", "a\xE2\x80\xA8z", "a\xE2\x80\xA8z"},
        {"two-byte letters cut at 100 characters", cafe120, cafe120.substr(0, 200), cafe120},
        {"four-byte pictures cut at 100 characters", burgers, burgers.substr(0, 400), burgers},
        // Not UTF-8 at all: replaced, so the line still reads.
        {"broken UTF-8", "a\xFF\xC3", "a\xEF\xBF\xBD\xEF\xBF\xBD", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // With the library started first the cloud events go straight out, so record i belongs to case
    // i.
    StartLibrary();
    CloudAnalyticsImpl cloud(Initializer);
    EngineAnalyticsImpl engine;
    for (const auto& c : cases) {
        const AnalyticsParams params{{"product", c.Sent}, {"level", std::string("1-1-001")}};
        cloud.SendEvent("shop_open", params);
        engine.SendEvent("shop_open", params);
    }
    const std::size_t events = std::size(cases);
    const auto cloudRecords = Records(Engine::CloudLibrary::FileName);
    const auto engineRecords = Records(Engine::EngineAnalytics::FileName);
    // Fatal, because the loop below indexes the records by case and would run past the end if one
    // were missing.
    ASSERT_EQ(cloudRecords.size(), events);
    ASSERT_EQ(engineRecords.size(), events + 1); // after the game start
    for (std::size_t i = 0; i < events; ++i) {
        const auto& c = cases[i];
        // The cloud record holds its parameters as a list of name and value pairs, read by
        // position; the engine record holds them as an object, read by key.
        EXPECT_EQ(cloudRecords[i]["params"][0]["value"].get<std::string>(), c.Cloud) << c.Name;
        EXPECT_EQ(cloudRecords[i]["params"][1]["value"], "1-1-001") << c.Name;
        EXPECT_EQ(engineRecords[i + 1]["params"]["product"].get<std::string>(), c.Engine) << c.Name;
        EXPECT_EQ(engineRecords[i + 1]["params"]["level"], "1-1-001") << c.Name;
    }
}

// The flow source that begins with the Cyrillic U+0441 is stored as its 13 bytes, not escaped and
// not confused with the Latin word, whether it went out at once or waited for the library.
TEST_F(AnalyticsBackendsTest, TheCompensationSourceIsStoredByItsBytes) {
    const std::string source = Quarvel::Utils::AnalyticsUtils::Source::Compensation;
    // The first letter takes two bytes and the other eleven one each, which gives 13 bytes for 12
    // characters.
    ASSERT_EQ(source, std::string("\xD1\x81ompensation"));
    AnalyticsServices services(
        AnalyticsServices::ServiceList{std::make_shared<CloudAnalyticsImpl>(Initializer), std::make_shared<EngineAnalyticsImpl>()});
    const AnalyticsParams flow{{"amount", std::int64_t{30}}, {"source", source}, {"level", std::string("1-1-001")}};
    // The same call takes both paths: the cloud back-end queues the event while the engine
    // back-end writes it now. After StartLibrary the second event goes straight out in both.
    services.SendEvent("gold_flow", flow); // waits for the library
    StartLibrary();
    services.SendEvent("crystals_flow", flow);

    const std::string stored = "\"source\":\"\xD1\x81ompensation\"";
    for (const auto file : {Engine::CloudLibrary::FileName, Engine::EngineAnalytics::FileName}) {
        SCOPED_TRACE(std::string(file));
        std::size_t withSource = 0;
        for (const auto& line : Lines(file)) {
            // Searching for the tail finds the word whether its first letter is stored raw,
            // escaped or as the Latin c, so a wrong form reaches the checks below instead of being
            // skipped.
            if (line.find("ompensation") == std::string::npos) continue;
            ++withSource;
            EXPECT_EQ(line.find("\\u0441"), std::string::npos) << line;
            EXPECT_EQ(line.find("\"compensation\""), std::string::npos) << line;
            const auto at = line.find("\xD1\x81ompensation");
            ASSERT_NE(at, std::string::npos) << line;
            // Starts one byte before the word and takes 15 bytes: the 13 of the word and a quote
            // on each side.
            EXPECT_EQ(line.substr(at - 1, 15), "\"\xD1\x81ompensation\"") << "the 13 bytes, quoted, nothing around them";
        }
        // One line for each of the two events; without this count a file that lacks the word
        // altogether would pass the loop.
        EXPECT_EQ(withSource, 2u);
    }
    const auto cloud = Records(Engine::CloudLibrary::FileName);
    ASSERT_EQ(cloud.size(), 2u);
    for (const auto& record : cloud) EXPECT_EQ(record["params"][1]["value"].get<std::string>(), source);
    const auto engine = Records(Engine::EngineAnalytics::FileName);
    ASSERT_EQ(engine.size(), 3u);
    // The last argument turns off ASCII escaping in dump; with it on, the first letter would be
    // printed as an escape and the texts would differ. Here the amount is a number, not text as in
    // the cloud file.
    EXPECT_EQ(engine[1]["params"].dump(-1, ' ', false), "{\"amount\":30," + stored + ",\"level\":\"1-1-001\"}");
    const std::string readBack = engine[2]["params"]["source"].get<std::string>();
    ASSERT_EQ(readBack.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(readBack[0]), 0xD1);
    EXPECT_EQ(static_cast<unsigned char>(readBack[1]), 0x81);
}

TEST_F(AnalyticsBackendsTest, AFailedStartKeepsEventsInMemoryWithinTheirBound) {
    // Replaces the gated check before a second initializer is made, so this one's start fails
    // without waiting for the flag.
    Engine::CloudLibrary::SetDependencyCheck([] { return Status::UnavailableOther; });
    auto failed = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    CloudAnalyticsImpl cloud(failed);
    // Sends ten events more than the queue may hold. Waiting must stop at MaxWaiting, but which
    // ten are lost is not checked.
    for (std::size_t i = 0; i < CloudAnalyticsImpl::MaxWaiting + 10; ++i) cloud.SendEvent("tick", {});
    // Gives the failed start time to finish; afterwards the queue is still full and nothing has
    // been written.
    Frames(10);
    EXPECT_FALSE(failed->IsInitialized());
    EXPECT_EQ(cloud.Waiting(), CloudAnalyticsImpl::MaxWaiting);
    EXPECT_TRUE(Records(Engine::CloudLibrary::FileName).empty());
}

TEST_F(AnalyticsBackendsTest, TheFakeServiceOnlyLogs) {
    // Opened before the back-end is made, because the constructor itself logs a line that is
    // checked below.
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
