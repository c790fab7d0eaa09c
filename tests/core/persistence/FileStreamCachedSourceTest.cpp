/*
 * Drives the cached file streams and the operations queued on them, with two manually run
 * executors standing for the worker and the main thread, so a test decides when queued work goes
 * on. An operation asks the provider for a capture of a path; the cache grants one capture at a
 * time per file, and returning it wakes the next one waiting. Losing focus closes the streams,
 * which waits for busy files and holds back new captures meanwhile. Callbacks write their labels
 * to Order, and a test must pump after finishing an operation before the waiting ones run.
 */
#include "../../engine/FileSystemTestSupport.h"

#include "core/persistence/FileStreamCachedSource.h"
#include "core/persistence/FileStreamCaptureProvider.h"
#include "engine/Application.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quarvel::Core;
using QuarvelTests::ReadText;
using QuarvelTests::TemporaryFolder;

namespace {

class FileStreamCachedSourceTest : public ::testing::Test {
protected:
    void TearDown() override {
        Pump(); // queued work holds captures, and captures hold the cache
        Cache.reset();
        Engine::Application::Shutdown();
    }

    // Runs queued work, worker and main thread alike, until none is left.
    void Pump() {
        // The main thread gets a turn when the worker has nothing left. Both are asked again after
        // each item, since one may queue work on the other.
        while (Worker->RunOne() || Main->RunOne()) {
        }
    }

    // Frames pass the focus change to the cache.
    void SetFocus(bool focus) {
        Engine::Application::Instance().SetFocus(focus);
        Engine::Application::Instance().Frame();
    }

    std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

    // An operation that keeps its capture until the test ends it.
    struct Held {
        std::shared_ptr<IFileStreamCapture> Capture;
        Completion Finish;
        bool Ended = false;
    };
    std::shared_ptr<Held> Hold(const std::string& name, const std::string& label) {
        auto held = std::make_shared<Held>();
        Provider.DoAsyncOperationAsync(
            PathOf(name),
            [this, held, label](const std::shared_ptr<IFileStreamCapture>& capture, Completion finish) {
                Order.push_back(label);
                held->Capture = capture;
                // Keeping the completion uncalled is what keeps the operation running and the file
                // occupied; a test ends it by calling Finish.
                held->Finish = std::move(finish);
            },
            [weak = std::weak_ptr<Held>(held)](std::exception_ptr) {
                // Held owns Finish, and Finish leads to this callback, so a strong pointer here
                // would form a cycle and keep Held alive.
                if (auto h = weak.lock()) h->Ended = true;
            });
        return held;
    }
    void Note(const std::string& name, const std::string& label) {
        // Unlike Hold(), this returns its capture as soon as the callback ends, so operations
        // behind it can go on.
        Provider.BeginOperation(PathOf(name), [this, label](IFileStreamCapture&) { Order.push_back(label); });
    }
    // The stream a capture of the file sees, kept alive past the capture's return.
    std::shared_ptr<Engine::FileStream> StreamOf(const std::string& name) {
        std::shared_ptr<Engine::FileStream> seen;
        Cache->GetFileStreamCaptureAsync(PathOf(name), {}, [&seen](std::shared_ptr<IFileStreamCapture> capture, std::exception_ptr, bool) {
            // No capture means that the file could not be opened; StreamOf() then returns null.
            if (!capture) return;
            // The pointer shares ownership of the capture but points at its stream. It must be
            // taken before Dispose(), because a returned capture throws when asked for its stream.
            seen = std::shared_ptr<Engine::FileStream>(capture, &capture->FileStream());
            capture->Dispose();
        });
        Pump();
        return seen;
    }

    TemporaryFolder Folder;
    // Members are initialised in the order declared, so the executors must stand before the cache
    // and the provider that receive them.
    std::shared_ptr<Engine::ManualExecutor> Worker = std::make_shared<Engine::ManualExecutor>();
    std::shared_ptr<Engine::ManualExecutor> Main = std::make_shared<Engine::ManualExecutor>();
    std::shared_ptr<FileStreamCachedSource> Cache = FileStreamCachedSource::Create(Worker);
    FileStreamCaptureProvider Provider{Cache, Main};
    std::vector<std::string> Order;
    Engine::ScopedLogCapture Log;
};

} // namespace

TEST_F(FileStreamCachedSourceTest, AnOperationOnAFreeFileRunsInsideTheCallAndCreatesFolderAndFile) {
    Note("PersistentData/new.dat", "first");
    EXPECT_EQ(Order, (std::vector<std::string>{"first"}));
    // Nothing was queued, which shows that the operation ran directly and did not go through an
    // executor.
    EXPECT_EQ(Worker->Pending() + Main->Pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists(Folder / "PersistentData" / "new.dat"));
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(FileStreamCachedSourceTest, OperationsOnOneFileRunOneAfterAnotherInArrivalOrder) {
    auto first = Hold("f.dat", "1");
    Note("f.dat", "2");
    auto third = Hold("f.dat", "3");
    Note("f.dat", "4");
    // Pumping alone changes nothing: the first operation still holds the file until its Finish is
    // called.
    Pump();
    EXPECT_EQ(Order, (std::vector<std::string>{"1"}));

    first->Finish(nullptr);
    EXPECT_TRUE(first->Ended);
    // The waiting operation wakes on a worker, then its callback comes back to the main thread.
    ASSERT_TRUE(Worker->RunOne());
    EXPECT_EQ(Order.size(), 1u);
    ASSERT_TRUE(Main->RunOne());
    Pump();
    EXPECT_EQ(Order, (std::vector<std::string>{"1", "2", "3"})) << "the third holds the file";

    third->Finish(nullptr);
    Pump();
    EXPECT_EQ(Order, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(FileStreamCachedSourceTest, PathsToOneFileShareItsStreamAndOtherFilesAreIndependent) {
    // The folder has to exist for the path through sub/.. to resolve on systems that walk it step
    // by step.
    std::filesystem::create_directories(Folder / "sub");
    EXPECT_EQ(StreamOf("f.dat"), StreamOf("sub/../f.dat"));
    EXPECT_EQ(StreamOf("f.dat"), StreamOf("./f.dat"));

    auto a = Hold("a.dat", "a");
    auto b = Hold("b.dat", "b");
    EXPECT_EQ(Order, (std::vector<std::string>{"a", "b"})) << "both captured at once";
    a->Finish(nullptr);
    b->Finish(nullptr);
}

TEST_F(FileStreamCachedSourceTest, DisposingACaptureTwiceReturnsItOnce) {
    auto first = Hold("f.dat", "1");
    auto second = Hold("f.dat", "2");
    auto third = Hold("f.dat", "3");
    first->Capture->Dispose();
    // If this second call counted as another return, the third operation would start while the
    // second still holds the file.
    first->Capture->Dispose();
    Pump();
    EXPECT_EQ(Order, (std::vector<std::string>{"1", "2"}));
    try {
        first->Capture->FileStream();
        FAIL() << "a returned capture gives no stream";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.ObjectName(), "FileStreamCapture");
    }
    second->Finish(nullptr);
    Pump();
    EXPECT_EQ(Order.back(), "3");
    third->Finish(nullptr);
}

TEST_F(FileStreamCachedSourceTest, FocusLossClosesIdleStreamsAndTheNextOperationReopensTheFile) {
    Provider.BeginOperation(PathOf("f.dat"), [](IFileStreamCapture& capture) {
        capture.FileStream().Write("kept");
        capture.FileStream().Flush();
    });
    auto stream = StreamOf("f.dat");
    ASSERT_TRUE(stream && stream->IsOpen());

    SetFocus(false);
    Pump();
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(ReadText(Folder / "f.dat"), "kept");

    // Deleting the closed file makes the reopening visible: a new, empty file of length 0 appears
    // instead of the four bytes of "kept".
    std::filesystem::remove(Folder / "f.dat");
    auto reopened = StreamOf("f.dat");
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->IsOpen());
    EXPECT_EQ(reopened->Length(), 0);
    EXPECT_TRUE(std::filesystem::exists(Folder / "f.dat"));
}

TEST_F(FileStreamCachedSourceTest, FocusLossClosesABusyFileOnlyAfterItsWriteReturned) {
    auto write = Hold("f.dat", "write");
    Engine::FileStream& stream = write->Capture->FileStream();
    SetFocus(false);
    Pump();
    EXPECT_TRUE(stream.IsOpen()) << "the closing waits for the capture";

    // A different file on purpose: even one that nobody uses has to wait until the closing is
    // over.
    auto later = Hold("g.dat", "later");
    Pump();
    EXPECT_EQ(Order.size(), 1u) << "no capture starts while a closing runs";

    stream.Write("complete record");
    stream.Flush();
    write->Finish(nullptr);
    Pump();
    EXPECT_EQ(ReadText(Folder / "f.dat"), "complete record");
    EXPECT_EQ(Order.back(), "later");
    later->Finish(nullptr);
    // "complete record" has 15 characters, so reopening did not truncate the file.
    EXPECT_EQ(StreamOf("f.dat")->Length(), 15) << "reopened with the written content";
}

TEST_F(FileStreamCachedSourceTest, RegainedFocusCancelsAWaitingClosingSilently) {
    auto idle = StreamOf("b.dat");
    auto busy = Hold("a.dat", "busy"); // closed first: the registry is ordered by path
    // Taken while the capture is held, because it is read again after Finish, when the capture no
    // longer gives it out. It stays valid as long as the cache keeps the stream.
    Engine::FileStream& busyStream = busy->Capture->FileStream();
    SetFocus(false);
    Pump();
    // The closing is still waiting for a.dat and has not reached b.dat, so cancelling it now must
    // leave both open.
    SetFocus(true);
    Pump();

    EXPECT_EQ(StreamOf("c.dat") != nullptr, true) << "the registry guard is free again";
    busy->Finish(nullptr);
    Pump();
    EXPECT_TRUE(busyStream.IsOpen());
    EXPECT_TRUE(idle->IsOpen());
    EXPECT_EQ(StreamOf("b.dat"), idle) << "still the cached stream";
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(FileStreamCachedSourceTest, AFileThatCannotBeOpenedIsLoggedAndItsGuardFreed) {
    std::filesystem::create_directories(Folder / "f.dat"); // a folder where the file should be
    std::exception_ptr failure;
    Provider.DoOperationAsync(
        PathOf("f.dat"), [](IFileStreamCapture&) { FAIL() << "no capture"; }, [&](std::exception_ptr e) { failure = e; });
    // The failure arrives within the call, without pumping.
    EXPECT_TRUE(failure);
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 3u) << "where it is opened, the capture and the runner";
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "FileStreamCachedSource.GetStreamAsync() Error:"));

    std::filesystem::remove(Folder / "f.dat");
    // Had the failed opening kept the file's guard, this operation would wait and leave Order
    // empty.
    Note("f.dat", "after");
    EXPECT_EQ(Order, (std::vector<std::string>{"after"}));
}

TEST_F(FileStreamCachedSourceTest, AFailingOperationReturnsItsCaptureAndKeepsTheStream) {
    auto before = StreamOf("f.dat");
    std::exception_ptr failure;
    Provider.DoOperationAsync(
        PathOf("f.dat"), [](IFileStreamCapture&) { throw std::runtime_error("broken callback"); }, [&](std::exception_ptr e) { failure = e; });
    EXPECT_TRUE(failure);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "FileStreamCaptureProvider.DoAsyncOperationAsync() Error: broken callback"));
    // The pointer in before keeps the old stream alive, so an equal address means the same stream
    // and not a new one in its place.
    EXPECT_EQ(StreamOf("f.dat"), before);
}

TEST_F(FileStreamCachedSourceTest, ReleasingOneStreamClosesItAndAnUnknownPathChangesNothing) {
    bool done = false;
    Provider.ReleaseFileStreamAsync(PathOf("never.dat"), [&](std::exception_ptr) { done = true; });
    // Releasing a path that has no stream completes at once, without pumping.
    EXPECT_TRUE(done);

    auto stream = StreamOf("f.dat");
    Provider.ReleaseFileStreamAsync(PathOf("f.dat"));
    Pump();
    EXPECT_FALSE(stream->IsOpen());
    // A second release finds nothing to close, which must not count as an error.
    Provider.ReleaseFileStreamAsync(PathOf("f.dat"));
    Pump();
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(std::filesystem::exists(Folder / "never.dat"));
}
