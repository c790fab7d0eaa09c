/*
 * Follows a record between memory and its JSON data file: first read, migration, queued and
 * immediate saves, reset, busy files and files that cannot be written. Most tests run on a fixture
 * with manual executors, so queued work stands still until the test pumps it and the file can be
 * compared between two steps. The tests that need real overlap use a worker pool and a main-thread
 * queue they drain themselves. The remaining tests take the JSON provider and the migrator alone,
 * without files. Expected texts are compared byte for byte, so member order and spacing matter.
 */
#include "../../engine/FileSystemTestSupport.h"

#include "core/persistence/FileStreamCachedSource.h"
#include "core/persistence/FileStreamCaptureProvider.h"
#include "core/persistence/JsonSerializationProvider.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataProvider.h"
#include "core/persistence/PersistentDataSaver.h"
#include "core/persistence/SavePathUtil.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/WorkerPool.h"

#include "events/EventManager.h"
#include "events/StateEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Quarvel::Core;
using QuarvelTests::ReadText;
using QuarvelTests::TemporaryFolder;
using QuarvelTests::WriteText;

namespace {

// A record whose type is at version 1 + Local.
template <int Local>
struct TestRecord : PersistentDataBase {
    // The default doubles as a marker: a test that still sees "fresh" knows that no stored name
    // was applied.
    std::string Name = "fresh";
    std::vector<int> Values;

protected:
    // With Local 3 the type is at version 4, which is the number the migration test expects in the
    // file.
    int LocalVersion() const override { return Local; }
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Name"] = Name;
        json["Values"] = Values;
    }
    // Name is assigned before Values is looked at, so a bad Values fails with Name already read.
    // The JSON tests expect the whole record to be unchanged even then.
    void ReadFields(const nlohmann::ordered_json& json) override {
        ReadMember(json, "Name", Name);
        ReadMember(json, "Values", Values);
    }
};

// A migration step that leaves two traces: an entry such as "1>2" in a list shared between steps,
// and a suffix such as "+2" on the record's name. The list shows which steps ran and in what
// order, the name that they worked on the same record one after another.
template <typename T>
struct Step final : IConcreteVersionMigrator<T> {
    Step(int from, int to, std::vector<std::string>& ran, bool throws = false) : From(from), To(to), Ran(ran), Throws(throws) {}
    int FromVersion() const override { return From; }
    int ToVersion() const override { return To; }
    void Migrate(T& data) override {
        // Throws before leaving a trace, so a later successful run of the same step gives exactly
        // one suffix and one entry.
        if (Throws) throw std::runtime_error("step failed");
        Ran.push_back(std::to_string(From) + ">" + std::to_string(To));
        data.Name += "+" + std::to_string(To);
    }
    int From;
    int To;
    // A reference, so the list has to outlive the step; tests declare it before the provider that
    // owns the steps.
    std::vector<std::string>& Ran;
    // Can be changed from outside, so one step object can fail on the first load and succeed on
    // the next.
    bool Throws;
};

// The data files of one test: its own data folder, cache and executors.
class PersistentDataTest : public ::testing::Test {
protected:
    // Save paths are built from this folder, so it is set before a test body can make a provider.
    // Folder is a member and already exists when this body runs.
    PersistentDataTest() { Engine::Application::Instance().DataPath = Folder.Path(); }
    void TearDown() override {
        Pump(); // queued work holds captures, and captures hold the cache
        Engine::Application::Shutdown();
    }

    // Runs both queues until they are empty. The main queue gets a turn only when the worker has
    // nothing to do, and after each job the worker is asked again, so work that one queue posts to
    // the other is picked up as well.
    void Pump() {
        while (Worker->RunOne() || Main->RunOne()) {
        }
    }

    template <int Local>
    std::unique_ptr<PersistentDataProvider<TestRecord<Local>>> MakeProvider(VersionMigrators<TestRecord<Local>> steps = {}) {
        // Each call gives a new provider on the same file name, through the one cache and factory
        // of the fixture. Loading is left to the first Data() call.
        return std::make_unique<PersistentDataProvider<TestRecord<Local>>>(Factory, std::move(steps), MigratorFactory{},
                                                                           PersistentDataFileName::PurchasingTechAnalytics);
    }

    std::filesystem::path DataFile() const { return Folder / "PersistentData" / "PurchasingTechAnalytics.dat"; }
    void Store(const std::string& text) {
        // A test may store a file before a provider has created the folder, so it is created here.
        std::filesystem::create_directories(DataFile().parent_path());
        WriteText(DataFile(), text);
    }

    TemporaryFolder Folder;
    Engine::ScopedLogCapture Log;
    // The order of these members matters: they are initialised from top to bottom, and the cache
    // takes Worker, the capture provider takes the cache and Main, and the factory takes all of
    // them. Moving one above what it uses would pass on an unset pointer.
    std::shared_ptr<Engine::ManualExecutor> Worker = std::make_shared<Engine::ManualExecutor>();
    std::shared_ptr<Engine::ManualExecutor> Main = std::make_shared<Engine::ManualExecutor>();
    std::shared_ptr<FileStreamCachedSource> Cache = FileStreamCachedSource::Create(Worker);
    std::shared_ptr<FileStreamCaptureProvider> Captures = std::make_shared<FileStreamCaptureProvider>(Cache, Main);
    std::shared_ptr<JsonSerializationProvider> Json = std::make_shared<JsonSerializationProvider>();
    // One JSON provider fills both arguments of the serializer.
    DataSaverFactory Factory{std::make_shared<PersistentDataSerializer>(Json, Json), Captures, Worker, Main};
};

// The data-file stack on real worker threads, with a main-thread queue the test drains.
struct ThreadedFiles {
    // Three workers, so operations can really overlap. As in the fixture, the members below depend
    // on the ones above them and must keep this order.
    std::shared_ptr<Engine::WorkerPool> Pool = std::make_shared<Engine::WorkerPool>(3);
    // Work posted here runs only when the test calls Drain.
    std::shared_ptr<Engine::MainThreadQueue> Main = std::make_shared<Engine::MainThreadQueue>();
    std::shared_ptr<FileStreamCachedSource> Cache = FileStreamCachedSource::Create(Pool);
    std::shared_ptr<FileStreamCaptureProvider> Captures = std::make_shared<FileStreamCaptureProvider>(Cache, Main);
    std::shared_ptr<JsonSerializationProvider> Json = std::make_shared<JsonSerializationProvider>();
    DataSaverFactory Factory{std::make_shared<PersistentDataSerializer>(Json, Json), Captures, Pool, Main};
};

} // namespace

TEST_F(PersistentDataTest, TheFileIsNamedAfterTheDataFolderAndTheMember) {
    EXPECT_EQ(SavePathUtil::CreateSavePath(PersistentDataFileName::PurchasingTechAnalytics),
              Folder.Path().string() + "/PersistentData/PurchasingTechAnalytics.dat");
    EXPECT_EQ(ToString(PersistentDataFileName::TournamentUIData), "TournamentUIData");
    // A value without a name is printed as its number.
    EXPECT_EQ(ToString(static_cast<PersistentDataFileName>(7)), "7");
}

TEST_F(PersistentDataTest, FirstStartCreatesTheFileAndWritesTheFreshRecordWithTheCurrentVersion) {
    auto provider = MakeProvider<1>();
    // Constructing the provider loads nothing; the first Data() call does.
    EXPECT_FALSE(provider->DataLoaded());
    EXPECT_EQ(provider->Data().Name, "fresh");
    EXPECT_TRUE(provider->DataLoaded());
    // Checked before Pump: the read itself has created the file, while its content is written by
    // queued work.
    EXPECT_TRUE(std::filesystem::exists(DataFile()));
    Pump();
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"fresh","Values":[]})");
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PersistentDataTest, ARecordIsWrittenAgainOnlyWhenItsStoredVersionIsNotCurrent) {
    // The spaces and the unknown member make this text differ from what a provider would write, so
    // finding it unchanged proves that no write took place, not merely that an equal one did.
    const std::string stored2 = R"({ "PersistVersion": 2, "Name": "kept", "Unknown": true })";
    const std::string stored9 = R"({ "PersistVersion": 9, "Name": "kept" })";
    {
        Store(stored2);
        auto provider = MakeProvider<1>();
        EXPECT_EQ(provider->Data().Name, "kept");
        Pump();
        EXPECT_EQ(ReadText(DataFile()), stored2) << "current: no write";
    }
    {
        Store(stored2);
        // The type is now at version 3 and no steps are given, so the record keeps its content and
        // only the version and the missing member are filled in by the write.
        auto provider = MakeProvider<2>();
        EXPECT_EQ(provider->Data().Name, "kept");
        Pump();
        EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":3,"Name":"kept","Values":[]})") << "no step from 2: written with the current version";
    }
    {
        Store(stored9);
        auto provider = MakeProvider<1>();
        // Called for its effect: it loads the record and requests the write. The stored 9 then
        // goes down to 2, the version of this type.
        provider->Data();
        Pump();
        EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"kept","Values":[]})") << "newer than this build";
    }
}

TEST_F(PersistentDataTest, MigrationRunsTheChainThatStartsAtTheStoredVersion) {
    using Record = TestRecord<3>;
    std::vector<std::string> ran;
    Store(R"({"PersistVersion":1,"Name":"old"})");
    // The steps are given out of order and with a gap. From version 1 the chain runs 1>2 and 2>3;
    // nothing starts at 3, so 5>6 stays out. The file still gets 4, the version of the type, not 3
    // where the chain stopped.
    auto provider = MakeProvider<3>(
        {std::make_shared<Step<Record>>(5, 6, ran), std::make_shared<Step<Record>>(2, 3, ran), std::make_shared<Step<Record>>(1, 2, ran)});

    EXPECT_EQ(provider->Data().Name, "old+2+3");
    EXPECT_EQ(ran, (std::vector<std::string>{"1>2", "2>3"}));
    Pump();
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":4,"Name":"old+2+3","Values":[]})");
}

TEST_F(PersistentDataTest, AFailingStepLeavesTheRecordUnloadedSoTheNextReadLoadsAgain) {
    using Record = TestRecord<1>;
    std::vector<std::string> ran;
    Store(R"({"PersistVersion":1,"Name":"old"})");
    // Kept in a variable of its own so that Throws can be changed after the provider has received
    // the step.
    auto failing = std::make_shared<Step<Record>>(1, 2, ran, true);
    auto provider = MakeProvider<1>({failing});

    EXPECT_THROW(provider->Data(), std::runtime_error);
    // A record counts as loaded only once migration has finished, which is what makes the next
    // Data() call try again.
    EXPECT_FALSE(provider->DataLoaded());
    failing->Throws = false;
    EXPECT_EQ(provider->Data().Name, "old+2");
    EXPECT_TRUE(provider->DataLoaded());
}

TEST_F(PersistentDataTest, AnEmptyOrCorruptFileIsReportedAndReplacedByTheFreshRecord) {
    struct Case {
        const char* Content;
        // Error lines expected from one load and its replacement write. An empty file is treated
        // as having no data yet and logs none.
        std::size_t Errors;
    };
    // The last case is well-formed JSON with the current version and fails only at Values, after a
    // good Name; "changed" must not get into the record.
    const Case cases[] = {
        {"", 0},
        {R"({"PersistVersion":2,"Name":"trunc)", 1},
        {"not json at all", 1},
        {"[1,2,3]", 1},
        {R"({"PersistVersion":2,"Name":"changed","Values":"not a list"})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content);
        // The log is shared by the cases, so it is cleared to make the count cover one of them.
        Log.Sink().Clear();
        Store(c.Content);
        auto provider = MakeProvider<1>();
        EXPECT_EQ(provider->Data().Name, "fresh") << "nothing of a bad file is taken";
        Pump();
        EXPECT_EQ(Log->Count(Engine::LogLevel::Error), c.Errors);
        EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"fresh","Values":[]})");
        // The cache outlives the provider of this case. Its stream is released, and Pump lets that
        // finish, before the next case puts other text into the file.
        Captures->ReleaseFileStreamAsync(DataFile().string());
        Pump();
    }
}

TEST_F(PersistentDataTest, SavesOfOneFileRunInRequestOrderEachWithItsOwnSnapshot) {
    auto provider = MakeProvider<1>();
    provider->Data();
    Pump();

    provider->Data().Name = "a much longer first snapshot";
    // The record is captured at the time of the request, so the edits that follow do not change
    // what this save writes.
    provider->SaveDataAsync();
    provider->Data().Name = "second";
    provider->SaveDataAsync();
    provider->Data().Name = "changed after the last save";

    // Runs a single worker job, which leaves the second save waiting and lets the test see the
    // first snapshot on disk.
    ASSERT_TRUE(Worker->RunOne()); // the first write and flush
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"a much longer first snapshot","Values":[]})");
    Pump();
    // The second text is shorter than the first. Without cutting the file, the tail of the first
    // would remain behind it.
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"second","Values":[]})") << "the last snapshot, cut to its length";
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PersistentDataTest, ASynchronousSaveOfAFreeFileWritesInsideTheCall) {
    auto provider = MakeProvider<1>();
    provider->Data();
    Pump();
    provider->Data().Values = {1, 2};
    // There is no Pump between this call and the check, so the write has to happen before SaveData
    // returns. The Pump above made sure nothing else still held the file.
    provider->SaveData();
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"fresh","Values":[1,2]})");
}

TEST_F(PersistentDataTest, ResetProgressWritesAFreshRecordAtOnce) {
    Store(R"({"PersistVersion":2,"Name":"kept","Values":[4]})");
    auto provider = MakeProvider<1>();
    EXPECT_EQ(provider->Data().Name, "kept");
    // The provider reacts inside Fire: both the record and the file are checked without pumping,
    // so the reset is saved synchronously.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::ResetProgress{});
    EXPECT_EQ(provider->Data().Name, "fresh");
    EXPECT_EQ(ReadText(DataFile()), R"({"PersistVersion":2,"Name":"fresh","Values":[]})");

    // A disposed provider no longer listens.
    provider->Data().Name = "changed";
    provider->Dispose();
    Ostrel::Events::EventManager::Fire(Quarvel::Events::ResetProgress{});
    EXPECT_EQ(provider->Data().Name, "changed");
}

// The first read of a busy file waits until the file is free and gives its content, so what the
// caller then changes is not overwritten by the content arriving later.
TEST(PersistentDataBusyFile, AFirstReadWaitsForTheContentOfABusyFile) {
    TemporaryFolder folder;
    Engine::Application::Instance().DataPath = folder.Path();
    const auto file = folder / "PersistentData" / "CommonData.dat";
    std::filesystem::create_directories(file.parent_path());
    // Version 2 is current for this type, so a correct load writes nothing and the text stays
    // without "Values". A write of the fresh record would show up here.
    const std::string stored = R"({"PersistVersion":2,"Name":"kept"})";
    WriteText(file, stored);
    {
        // The inner block ends the provider, the pool and the queue before Shutdown is called
        // below.
        ThreadedFiles files;
        auto& captures = files.Captures;
        // Another operation holds the file and ends on a worker a little later.
        std::thread holder;
        captures->DoAsyncOperationAsync(file.string(), [&holder](const std::shared_ptr<IFileStreamCapture>&, Completion done) {
            // The operation returns at once but counts as running until done is called, which
            // happens on a thread of its own so that no pool worker sleeps.
            holder = std::thread([done = std::move(done)] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                done(nullptr);
            });
        });
        PersistentDataProvider<TestRecord<1>> provider(files.Factory, {}, MigratorFactory{}, PersistentDataFileName::CommonData);
        EXPECT_EQ(provider.Data().Name, "kept");
        provider.Data().Name = "edited";
        // Having read "kept" means the holder has released the file, so the thread was started and
        // can be joined.
        holder.join();
        // The pool is waited for first, so that what its jobs post to the main queue is there to
        // be drained.
        files.Pool->WaitIdle();
        files.Main->Drain();
        EXPECT_EQ(provider.Data().Name, "edited");
        EXPECT_EQ(ReadText(file), stored) << "migration looked at the stored record, not the fresh one";
    }
    Engine::Application::Shutdown();
}

// A file that stays busy beyond the wait: the read returns, and the content follows when it is free.
TEST_F(PersistentDataTest, AFileBusyBeyondTheWaitGivesItsContentWhenItIsFree) {
    const std::string stored = R"({"PersistVersion":2,"Name":"kept"})";
    Store(stored);
    // Keeps the completion of the operation below; the file counts as busy until the test calls
    // it.
    Completion release;
    Captures->DoAsyncOperationAsync(DataFile().string(),
                                    [&release](const std::shared_ptr<IFileStreamCapture>&, Completion done) { release = std::move(done); });

    // A short wait keeps the test quick. Nothing can free the file in the meantime, so the wait is
    // bound to run out.
    Factory.SetBusyWait(std::chrono::milliseconds(20));
    auto provider = MakeProvider<1>();
    EXPECT_EQ(provider->Data().Name, "fresh");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Warning, "stays busy; its content is applied when it is free"));
    release(nullptr);
    Pump();
    EXPECT_EQ(provider->Data().Name, "kept");
    EXPECT_EQ(ReadText(DataFile()), stored) << "migration looked at the stored record, not the fresh one";
}

TEST_F(PersistentDataTest, AFileThatCannotBeWrittenIsLoggedAndTheRecordStaysValid) {
    // A plain file takes the name of the folder, so neither the folder nor the data file can be
    // created, whatever rights the user has.
    WriteText(Folder / "PersistentData", "a file where the folder should be");
    auto provider = MakeProvider<1>();
    EXPECT_EQ(provider->Data().Name, "fresh");
    Pump();
    // Drops the errors of the first load, so that the count below belongs to one save.
    Log.Sink().Clear();
    provider->SaveDataAsync();
    Pump();
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 4u) << "opening, the capture, the runner and the provider";
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "PersistentDataProvider.SaveDataAsync() Error:"));
}

TEST(PersistentDataJson, WritesCompactOrderedJsonAndReadsOnlyWhatItKnows) {
    JsonSerializationProvider json;
    TestRecord<1> record;
    record.Values = {3};
    // Serializing does not stamp the version: it stays 0 although the type is at version 2.
    EXPECT_EQ(json.Serialize(record), R"({"PersistVersion":0,"Name":"fresh","Values":[3]})");

    json.DeserializeToObject(R"({"Name":"read","Other":1})", record);
    EXPECT_EQ(record.Name, "read");
    EXPECT_EQ(record.Values, (std::vector<int>{3})) << "no member: the field keeps its value";

    EXPECT_THROW(json.DeserializeToObject(R"({"Name":"half","Values":{}})", record), nlohmann::json::exception);
    EXPECT_EQ(record.Name, "read") << "a failed read changes nothing";

    EXPECT_FALSE(json.CheckFormat(""));
    EXPECT_TRUE(json.CheckFormat("{}"));
    // One leading space is enough to be refused, so this check is stricter than a JSON parser,
    // which skips whitespace.
    EXPECT_FALSE(json.CheckFormat(" {}"));
}

TEST(PersistentDataJson, AStrayByteInATextIsWrittenAsAReplacementCharacter) {
    JsonSerializationProvider json;
    TestRecord<1> record;
    // The byte 0xFF cannot occur in UTF-8, and the JSON library throws on such text unless told to
    // replace it. The escape ends at the dash, which is no hex digit.
    record.Name = "id\xff-1";
    const std::string bytes = json.Serialize(record);
    // EF BF BD is U+FFFD in UTF-8, so one stray byte becomes three. The original byte is lost, and
    // reading the text back gives the replacement.
    EXPECT_EQ(bytes, "{\"PersistVersion\":0,\"Name\":\"id\xEF\xBF\xBD-1\",\"Values\":[]}");
    TestRecord<1> read;
    json.DeserializeToObject(bytes, read);
    EXPECT_EQ(read.Name, "id\xEF\xBF\xBD-1");
}

// A number out of its field's range once reached an undefined conversion; it is now an error that
// names the member and leaves the record as it was.
TEST(PersistentDataJson, ANumberItsFieldCannotHoldIsAnErrorAndChangesNothing) {
    JsonSerializationProvider json;
    const struct {
        const char* Content;
        // The text expected right after "member " in the message: the name and, where given, the
        // offending number as printed.
        const char* Member;
    } cases[] = {
        {R"({"PersistVersion":1e300})", "'PersistVersion': 1e+300"}, {R"({"PersistVersion":3000000000})", "'PersistVersion': 3000000000"},
        {R"({"Name":"x","Values":[1,1e20]})", "'Values': 1e+20"},    {R"({"Values":[-2147483649]})", "'Values'"},
        {R"({"Values":[18446744073709551615]})", "'Values'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content);
        TestRecord<1> record;
        // Only std::out_of_range is caught. The JSON library's own exceptions do not derive from
        // it, so one of those would fail the test.
        try {
            json.DeserializeToObject(c.Content, record);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("PersistentDataBase.ReadJson() member ") + c.Member), std::string::npos) << e.what();
        }
        // Compares all fields at once. In the third case "x" and the 1 before the bad element are
        // fine by themselves, and neither may stay.
        EXPECT_EQ(json.Serialize(record), R"({"PersistVersion":0,"Name":"fresh","Values":[]})");
    }
    // The edges of the range still read; a fraction still truncates.
    TestRecord<1> record;
    json.DeserializeToObject(R"({"PersistVersion":2147483647,"Values":[-2147483648,2.5,-2147483648.0]})", record);
    EXPECT_EQ(record.PersistVersion, 2147483647);
    // 2147483648 is too large for int, so the literal has a wider type; the negated constant fits
    // int and is accepted in the braces.
    EXPECT_EQ(record.Values, (std::vector<int>{-2147483648, 2, -2147483648}));
}

// Real worker threads, for the thread sanitizer: two files written many times while the focus
// comes and goes; each file ends with its last snapshot.
TEST(PersistentDataThreads, ConcurrentSavesOfTwoFilesEndWithTheirLastSnapshots) {
    TemporaryFolder folder;
    Engine::Application::Instance().DataPath = folder.Path();
    {
        ThreadedFiles files;
        auto& pool = files.Pool;
        auto& main = files.Main;
        auto& cache = files.Cache;
        auto& factory = files.Factory;
        PersistentDataProvider<TestRecord<1>> first(factory, {}, MigratorFactory{}, PersistentDataFileName::CommonData);
        PersistentDataProvider<TestRecord<1>> second(factory, {}, MigratorFactory{}, PersistentDataFileName::Bundles);
        first.Data();
        second.Data();
        constexpr int Saves = 60;
        for (int i = 0; i < Saves; ++i) {
            first.Data().Name = "first " + std::to_string(i);
            first.SaveDataAsync();
            second.Data().Values.push_back(i);
            // Every third save is synchronous, so it meets queued saves of the same file. The last
            // round, 59, is asynchronous.
            if (i % 3 == 0) second.SaveData();
            else second.SaveDataAsync();
            // Focus goes at 0, 10, up to 50 and returns at 5, 15, up to 55, so the rounds after 55
            // run with focus.
            if (i % 10 == 0) cache->OnApplicationFocus(false);
            if (i % 10 == 5) cache->OnApplicationFocus(true);
            main->Drain();
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Draining may start new worker jobs and those may post again, so the loop goes on until a
        // drain finds nothing. The deadline keeps a stack that never settles from hanging the
        // test.
        do {
            pool->WaitIdle();
        } while (main->Drain() > 0 && std::chrono::steady_clock::now() < deadline);
        EXPECT_EQ(ReadText(folder / "PersistentData" / "CommonData.dat"), R"({"PersistVersion":2,"Name":"first 59","Values":[]})");
        // The end of the list is enough: it shows that the last snapshot arrived and was written
        // through to its closing brackets.
        EXPECT_NE(ReadText(folder / "PersistentData" / "Bundles.dat").find(",58,59]}"), std::string::npos);
    }
    Engine::Application::Shutdown();
}

TEST(PersistentDataMigrator, AnswersWithoutTouchingTheStoredVersionAndSortsMissingStepsFirst) {
    using Record = TestRecord<1>;
    std::vector<std::string> ran;
    // The steps are out of order and one is null; the null is sorted to the front and skipped.
    Migrator<Record> migrator({std::make_shared<Step<Record>>(1, 2, ran), nullptr, std::make_shared<Step<Record>>(0, 1, ran)});
    Record record;
    EXPECT_TRUE(migrator.MigrateIfNeeded(record));
    EXPECT_EQ(ran, (std::vector<std::string>{"0>1", "1>2"}));
    EXPECT_EQ(record.PersistVersion, 0) << "only a write stamps the version";

    record.PersistVersion = 2;
    EXPECT_FALSE(migrator.MigrateIfNeeded(record));
    record.PersistVersion = 7;
    EXPECT_TRUE(migrator.MigrateIfNeeded(record)) << "no step from 7, and 7 is not current";
    EXPECT_EQ(ran.size(), 2u);

    // Null sorts before a step, and a step is equal to itself, as an ordering needs.
    Migrator<Record>::ConcreteMigratorComparer comparer;
    Step<Record> step(3, 4, ran);
    EXPECT_EQ(comparer.Compare(&step, &step), 0);
    EXPECT_EQ(comparer.Compare(nullptr, &step), -1);
    EXPECT_EQ(comparer.Compare(&step, nullptr), 1);
}
