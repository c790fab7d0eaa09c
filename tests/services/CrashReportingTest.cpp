/*
 * Checks crash reporting at three levels: the crash recorder, the composite that passes engine log
 * lines to loggers, and the cloud reporter that queues calls until its initializer is ready. A
 * real crash would end the test run, so the recorder is tested by starting this binary again for
 * one CrashChild test and reading the JSON lines it leaves behind. Parent and child share a
 * temporary folder, named in an environment variable. The in-process tests use a fixture that sets
 * the data folder and a fake device before any reporter is made.
 */
#include "core/CoroutineRunner.h"
#include "engine/Log.h"
#include "engine/services/CrashReporter.h"
#include "services/FakeDevice.h"
#include "services/crash/CloudCrashReportImpl.h"
#include "services/crash/CloudInitializer.h"
#include "services/crash/CrashReportLoggerComposite.h"
#include "services/gdpr/GDPR.h"
#include "services/gdpr/UserIdProvider.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace QuarvelTest {
namespace {

using Quarvel::Services::CloudCrashReportImpl;
using Quarvel::Services::CloudInitializer;
using Quarvel::Services::CrashReportLoggerComposite;

// Works as both switch and parameter: RunChild sets it to the folder, and the child tests skip
// themselves when it is absent, so an ordinary run of the whole binary does not abort.
constexpr const char* ChildVariable = "QUARVEL_CRASH_CHILD_DIR";

// Reads one JSON document per line. A file that does not exist gives an empty list, so callers
// check the size before they index; a malformed line throws from parse.
std::vector<nlohmann::json> Records(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

// Runs one test of this binary in a child process with the folder in its environment; the
// child's wait status.
int RunChild(const std::string& test, const std::filesystem::path& folder) {
    const std::string filter = "--gtest_filter=" + test;
    const std::string variable = std::string(ChildVariable) + "=" + folder.string();
    // With handle_abort=0 AddressSanitizer leaves SIGABRT alone, so the child still ends by the
    // signal the parent checks for.
    std::vector<std::string> environment{variable, "ASAN_OPTIONS=handle_abort=0:detect_leaks=0"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An inherited ASAN_OPTIONS is left out, because two entries of one name would make it
        // unclear which one the child obeys.
        if (std::string_view(*entry).rfind("ASAN_OPTIONS=", 0) != 0) environment.emplace_back(*entry);
    }
    // The pointers are taken only once the list of strings is complete: a later growth of the
    // vector could move the strings and leave these pointers dangling.
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::vector<char*> argv{self.data(), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    // On glibc WIFSIGNALED is false for -1, so a failed spawn fails the caller's first assertion
    // instead of passing for a crash.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    // Blocks until the child has ended, so its report file is finished before the parent reads it.
    waitpid(child, &status, 0);
    return status;
}

// The children: they only run when started by the tests below.
TEST(CrashChild, AbortsAfterLogging) {
    const char* folder = std::getenv(ChildVariable);
    if (folder == nullptr) GTEST_SKIP() << "runs as a child of CrashReporterTest";
    Engine::CrashReporter::Install(std::filesystem::path(folder) / "crash_reports.jsonl");
    // More lines than the recorder keeps, with quotes that must be escaped to stay valid JSON.
    for (int i = 1; i <= 70; ++i) Engine::CrashReporter::Log("line " + std::to_string(i) + " \"quoted\"");
    Engine::CrashReporter::SetUserId("42");
    Engine::CrashReporter::SetCustomKey("device_id", "device-1");
    Engine::CrashReporter::SetCustomKey("is_cheater", "False");
    std::abort();
}

TEST(CrashChild, ThrowsPastEveryHandler) {
    const char* folder = std::getenv(ChildVariable);
    if (folder == nullptr) GTEST_SKIP() << "runs as a child of CrashReporterTest";
    Engine::CrashReporter::Install(std::filesystem::path(folder) / "crash_reports.jsonl");
    Engine::CrashReporter::Log("before the throw");
    // The throw needs its own thread: GoogleTest normally catches what a test body throws, while
    // an exception that leaves a thread's function goes to std::terminate.
    std::thread([] { throw std::runtime_error("boom"); }).join();
}

TEST(CrashReporterTest, AnAbortingChildLeavesItsLastLinesInOneRecord) {
    TempDir folder;
    const int status = RunChild("CrashChild.AbortsAfterLogging", folder.Path());
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const auto records = Records(folder.Path() / "crash_reports.jsonl");
    ASSERT_EQ(records.size(), 1u);
    const auto& crash = records[0];
    EXPECT_EQ(crash["kind"], "crash");
    EXPECT_EQ(crash["reason"], "SIGABRT");
    EXPECT_EQ(crash["user_id"], "42");
    EXPECT_EQ(crash["keys"]["device_id"], "device-1");
    EXPECT_EQ(crash["keys"]["is_cheater"], "False");
    ASSERT_EQ(crash["log"].size(), Engine::CrashReporter::KeptLines);
    EXPECT_EQ(crash["log"].front(), "line 7 \"quoted\"");
    EXPECT_EQ(crash["log"].back(), "line 70 \"quoted\"");
    EXPECT_TRUE(crash["time"].is_number());
}

TEST(CrashReporterTest, AnUncaughtExceptionIsReportedOnce) {
    TempDir folder;
    const int status = RunChild("CrashChild.ThrowsPastEveryHandler", folder.Path());
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    const auto records = Records(folder.Path() / "crash_reports.jsonl");
    ASSERT_EQ(records.size(), 1u); // the abort that follows adds none
    EXPECT_EQ(records[0]["reason"], "uncaught exception: boom");
    EXPECT_EQ(records[0]["log"].back(), "before the throw");
}

// Records every call, for the composite's tests.
class RecordingLogger final : public Quarvel::Services::ICrashReportLogger {
public:
    void Log(std::string_view message) override { Calls.push_back("log:" + std::string(message)); }
    void LogException(const std::exception& exception) override {
        // The composite hands over engine errors as this exception type, so the prefix lets a test
        // tell them from exceptions reported by hand.
        const bool engine = dynamic_cast<const Quarvel::Services::EngineErrorException*>(&exception) != nullptr;
        Calls.push_back(std::string(engine ? "engine-error:" : "exception:") + exception.what());
    }
    void SetUserId(std::string_view id) override { Calls.push_back("user:" + std::string(id)); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Calls.push_back("key:" + std::string(key) + "=" + std::string(value));
    }
    // All methods write to this one list, so a single comparison checks both the content and the
    // order of calls.
    std::vector<std::string> Calls;
};

class CrashReportingTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Folder.Path();
        Device = std::make_shared<FakeDevice>();
        Engine::Device::SetServices(Device);
    }
    TempDir Folder;
    std::shared_ptr<FakeDevice> Device;
};

TEST_F(CrashReportingTest, TheCompositeTakesTheLogTheUserIdAndTheKeys) {
    com::brasmo::gdpr::UserIdProvider::SetUserId(7);
    auto recorder = std::make_shared<RecordingLogger>();
    auto composite = CrashReportLoggerComposite::Create({recorder});
    // Creation alone passes on the user id set above and both keys, before anything is logged.
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"user:7", "key:device_id=device-1", "key:is_cheater=False"}));
    recorder->Calls.clear();
    Engine::Log::Info("an information line");
    Engine::Log::Warning("a warning line");
    Engine::Log::Error("an error line");
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"log:an information line", "log:a warning line", "engine-error:an error line"}));

    recorder->Calls.clear();
    com::brasmo::gdpr::UserIdProvider::SetUserId(8); // as the backend would, then its callback
    com::brasmo::gdpr::GDPR::Instance().UserIdChangedCallback.Invoke();
    ASSERT_FALSE(recorder->Calls.empty());
    EXPECT_EQ(recorder->Calls.back(), "user:8");

    // The recorder outlives the composite through the test's own pointer, so it can show that log
    // lines no longer arrive.
    composite.reset();
    recorder->Calls.clear();
    Engine::Log::Info("after the reporter is gone");
    EXPECT_TRUE(recorder->Calls.empty());
}

TEST_F(CrashReportingTest, CallsWaitForTheLibraryAndGoOutInOrder) {
    auto initializer = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    auto reporter = std::make_shared<CloudCrashReportImpl>(initializer);
    EXPECT_FALSE(initializer->IsInitialized());
    int raised = 0;
    initializer->OnInitialized.Add(Engine::Delegate<void()>::FromCallable([&raised] { ++raised; }));
    Engine::CrashReporter::Install(Folder.Path() / "crash_reports.jsonl");
    // The recorder's state is shared by the whole process; clearing it keeps lines of earlier
    // tests out of the exact log comparison below.
    Engine::CrashReporter::Clear();
    reporter->Log("first");
    // Joining at once fixes the order: the worker's call lands between the two from the main
    // thread.
    std::thread([&reporter] { reporter->Log("from a worker"); }).join();
    reporter->Log("second");
    EXPECT_EQ(reporter->Pending(), 3u);
    ASSERT_TRUE(FramesUntil([&] { return initializer->IsInitialized(); }));
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(reporter->Pending(), 0u);
    reporter->LogException(std::runtime_error("handled"));
    Frames(1);
    const auto records = Records(Folder.Path() / "crash_reports.jsonl");
    // Comes before the next ASSERT, which would leave the test on failure with the recorder still
    // installed.
    Engine::CrashReporter::Uninstall();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["kind"], "exception");
    EXPECT_EQ(records[0]["message"], "handled");
    EXPECT_EQ(records[0]["log"], (nlohmann::json{"first", "from a worker", "second"}));
    initializer->OnInitialized.Invoke(); // raised once: its subscribers are gone
    EXPECT_EQ(raised, 1);
}

TEST_F(CrashReportingTest, TheQueueKeepsTheNewestCallsWithinItsBound) {
    App().DataPath = Folder.Path() / "missing"; // the library never becomes ready
    auto initializer = std::make_shared<CloudInitializer>(CoroutineRunner::CreateCoroutineRunner());
    CloudCrashReportImpl reporter(initializer);
    // Five calls over the limit: the queue stays at MaxPending and Dropped counts the other five.
    for (std::size_t i = 0; i < CloudCrashReportImpl::MaxPending + 5; ++i) reporter.Log("line");
    Frames(5);
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_EQ(reporter.Pending(), CloudCrashReportImpl::MaxPending);
    EXPECT_EQ(reporter.Dropped(), 5u);
}

} // namespace
} // namespace QuarvelTest
