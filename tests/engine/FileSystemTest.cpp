/*
 * Drives FileSystem and FileStream against real files in a throwaway folder and reads the results
 * back with plain streams, so a check rests on what is on disk and not on what a call reports.
 * Failures are provoked by handing in a FailingFileWriteSteps, which does the real disk work until
 * the chosen step throws. Setting its Failing field back to None lets the same object serve a
 * retry that succeeds. The folder is declared first in each test, so it is removed after the
 * streams and steps that use it are gone.
 */
#include "FileSystemTestSupport.h"

#include "engine/FileStream.h"
#include "engine/FileSystem.h"

#include <gtest/gtest.h>

#include <system_error>

using Engine::FileSystem;
using Engine::ReplaceOptions;
using QuarvelTests::FailingFileWriteSteps;
using QuarvelTests::ReadText;
using QuarvelTests::TemporaryFolder;
using QuarvelTests::WriteText;

namespace {

// Looks at direct entries and at the last extension only: "save.xml.bak.tmp" counts as a
// temporary, "save.xml.bak" does not.
bool NoTemporaryLeft(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") return false;
    }
    return true;
}

} // namespace

TEST(FileSystemReplace, WritesTheWholeContentAndKeepsThePreviousAsBackup) {
    TemporaryFolder folder;
    const auto target = folder / "save.xml";

    ASSERT_TRUE(FileSystem::ReplaceAtomically(target, "first", {.BackupSuffix = ".bak"}));
    EXPECT_EQ(ReadText(target), "first");
    EXPECT_FALSE(std::filesystem::exists(folder / "save.xml.bak")) << "nothing to back up yet";

    ASSERT_TRUE(FileSystem::ReplaceAtomically(target, "second", {.BackupSuffix = ".bak"}));
    EXPECT_EQ(ReadText(target), "second");
    EXPECT_EQ(ReadText(folder / "save.xml.bak"), "first");

    // "3" is shorter than "second", so a leftover tail of the old content would show. Without
    // options the backup is not renewed either: it stays at "first" and does not move on to
    // "second".
    ASSERT_TRUE(FileSystem::ReplaceAtomically(target, "3"));
    EXPECT_EQ(ReadText(target), "3");
    EXPECT_EQ(ReadText(folder / "save.xml.bak"), "first") << "no backup asked";
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
}

TEST(FileSystemReplace, AMissingFolderIsAFailureNotACrash) {
    TemporaryFolder folder;
    // The parent folder is not created on the way. The failure has to come back as a result with a
    // message, since an exception leaving the call would fail the test.
    const auto result = FileSystem::ReplaceAtomically(folder / "missing" / "f.dat", "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Error.empty());
}

// Whichever step fails, the target holds a whole content (the previous one until the rename
// over it), the backup never holds anything but the previous content, and no temporary stays.
TEST(FileSystemReplace, AFailingStepLeavesAWholeContentReadable) {
    using Step = FailingFileWriteSteps::Step;
    struct Case {
        Step Failing;
        const char* Expected;
    };
    // Only SyncFolder expects the new content, because it fails after the rename over the target.
    // The failing write puts down 11 of the 22 bytes, "the new, lo", which must never be seen
    // under the target's name.
    const Case cases[] = {
        {Step::Write, "previous record"},        {Step::Sync, "previous record"},         {Step::Link, "previous record"},
        {Step::RenameBackup, "previous record"}, {Step::RenameTarget, "previous record"}, {Step::SyncFolder, "the new, longer record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Failing));
        TemporaryFolder folder;
        const auto target = folder / "save.xml";
        WriteText(target, "previous record");
        FailingFileWriteSteps steps(c.Failing);

        const auto result = FileSystem::ReplaceAtomically(target, "the new, longer record", {.BackupSuffix = ".bak", .Steps = &steps});

        EXPECT_FALSE(result);
        // The word comes from the injected exception, so an unrelated disk error cannot pass for
        // the failure under test.
        EXPECT_NE(result.Error.find("injected"), std::string::npos) << result.Error;
        EXPECT_EQ(ReadText(target), c.Expected);
        // Whether a backup exists depends on how far the call got, so only its content is checked.
        if (std::filesystem::exists(folder / "save.xml.bak")) {
            EXPECT_EQ(ReadText(folder / "save.xml.bak"), "previous record");
        }
        EXPECT_TRUE(NoTemporaryLeft(folder.Path()));

        // The retry uses the same folder and steps object, so nothing the failed call left behind
        // may block it, including a backup that is already in place.
        steps.Failing = Step::None;
        ASSERT_TRUE(FileSystem::ReplaceAtomically(target, "retried", {.BackupSuffix = ".bak", .Steps = &steps}));
        EXPECT_EQ(ReadText(target), "retried");
    }
}

TEST(FileSystemRead, TellsAMissingFileFromAReadOne) {
    TemporaryFolder folder;
    const auto missing = FileSystem::ReadAll(folder / "none");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Missing);

    // The length is given because a string built from the literal alone would end at the zero byte
    // and hold just "a".
    WriteText(folder / "f", std::string("a\0b", 3));
    const auto read = FileSystem::ReadAll(folder / "f");
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Bytes, std::string("a\0b", 3));

    // A folder exists but has no bytes to read: a failure with Missing unset, so a caller can tell
    // it from a file that is not there.
    const auto folderRead = FileSystem::ReadAll(folder.Path());
    EXPECT_FALSE(folderRead);
    EXPECT_FALSE(folderRead.Missing);
}

TEST(FileSystemStream, CreatesAMissingFileAndCommitsOnlyAtFlush) {
    TemporaryFolder folder;
    const auto path = folder / "f.dat";
    auto stream = Engine::FileStream::OpenOrCreate(path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(stream->Length(), 0);

    stream->Write("a long first content");
    // Written bytes stay in the stream until Flush; a separate reader still finds the empty file
    // made on opening.
    EXPECT_EQ(ReadText(path), "");
    stream->Flush();
    EXPECT_EQ(ReadText(path), "a long first content");

    // The write left the position at 20. Going back to 0 and cutting to 5 leaves "a lon", which
    // the five bytes of "short" then cover exactly.
    stream->SetPosition(0);
    stream->SetLength(5);
    stream->Write("short");
    stream->Close();
    EXPECT_FALSE(stream->IsOpen());
    EXPECT_EQ(ReadText(path), "short") << "closing commits, cut to the new length";
    EXPECT_THROW(stream->Length(), std::system_error);

    auto reopened = Engine::FileStream::OpenOrCreate(path);
    // The buffer is larger than the file, so the count returned by Read, 5 here, decides how much
    // of it is kept.
    std::string bytes(16, '\0');
    bytes.resize(reopened->Read(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes, "short");
}

TEST(FileSystemStream, AFailedFlushKeepsTheFileAndTheChanges) {
    TemporaryFolder folder;
    const auto path = folder / "f.dat";
    WriteText(path, "old");
    // Declared before the stream, which is given a pointer to it; locals are destroyed in reverse
    // order.
    FailingFileWriteSteps steps(FailingFileWriteSteps::Step::RenameTarget);
    auto stream = Engine::FileStream::OpenOrCreate(path, &steps);
    stream->SetLength(0);
    stream->Write("new");

    EXPECT_THROW(stream->Flush(), std::system_error);
    EXPECT_EQ(ReadText(path), "old");

    // Nothing is written again before the second flush, so the stream itself must have kept the
    // cut and the new bytes through the failure.
    steps.Failing = FailingFileWriteSteps::Step::None;
    stream->Flush();
    EXPECT_EQ(ReadText(path), "new");
}
