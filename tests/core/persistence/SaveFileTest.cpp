/*
 * Checks what is left of the XML save after failed writes, broken content and files that cannot be
 * read. A write goes through a temporary file and keeps the former save as a backup; a read falls
 * back to that backup and copies what it could not use aside under a stamped name. If no such copy
 * can be made, the run stops writing. Some tests drive the save functions or the save file object
 * directly, others go through a whole start of the state. Faults come from replaced disk steps,
 * file permissions, a size limit or a folder in the file's place.
 */
#include "SaveRecordsSupport.h"
#include "support/FileAccessLimits.h"

#include "core/persistence/SaveDocuments.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

namespace QuarvelTest {
namespace {

namespace X = Ostrel::Utils::XmlUtils;
namespace fs = std::filesystem;

// The disk steps with one of them failing: "Write" (after half of the bytes), "Sync" (the
// flush), "Link" (keeping the backup), "RenameBackup", "RenameSave" or "SyncFolder".
class FaultySteps final : public Engine::DiskFileWriteSteps {
public:
    explicit FaultySteps(std::string failAt) : _failAt(std::move(failAt)) {}

    void Write(const fs::path& file, std::string_view bytes) override {
        if (_failAt == "Write") {
            // Half of the bytes really reach the disk before the error, as when it fills up, so
            // there is a partial temporary file to clean away.
            Engine::DiskFileWriteSteps::Write(file, bytes.substr(0, bytes.size() / 2));
            Fail();
        }
        Engine::DiskFileWriteSteps::Write(file, bytes);
    }
    void Sync(const fs::path& file) override {
        // By now the bytes are written in full, so this case differs from "Write" in leaving a
        // complete but unflushed temporary file.
        if (_failAt == "Sync") Fail();
        Engine::DiskFileWriteSteps::Sync(file);
    }
    // Goes through the two overrides above, so that the "Write" and "Sync" faults also strike a
    // caller that asks for both in one step.
    void WriteSynced(const fs::path& file, std::string_view bytes) override {
        Write(file, bytes);
        Sync(file);
    }
    void Link(const fs::path& from, const fs::path& to) override {
        if (_failAt == "Link") Fail();
        Engine::DiskFileWriteSteps::Link(from, to);
    }
    void Rename(const fs::path& from, const fs::path& to) override {
        // A write renames twice through this one method, and the target tells the two apart: a
        // name ending in ".bac" is the backup, another one is the save itself.
        const bool toBackup = to.string().ends_with(".bac");
        if (_failAt == (toBackup ? "RenameBackup" : "RenameSave")) Fail();
        Engine::DiskFileWriteSteps::Rename(from, to);
    }
    void SyncFolder(const fs::path& folder) override {
        if (_failAt == "SyncFolder") Fail();
        Engine::DiskFileWriteSteps::SyncFolder(folder);
    }

private:
    // The name of the failing step becomes part of the error text.
    [[noreturn]] void Fail() const { throw std::system_error(std::make_error_code(std::errc::no_space_on_device), _failAt); }
    std::string _failAt;
};

X::XmlDocumentPtr Doc(const std::string& text) { return X::LoadXmlDocumentFromText(text); }

// A document that could not be loaded gives a text no XML can equal, so a comparison fails instead
// of dereferencing null.
std::string Text(const X::XmlDocumentPtr& doc) { return doc ? X::XmlDocumentToString(*doc) : "<null>"; }

class SaveFileTest : public SaveWorld {};

TEST_F(SaveFileTest, TheFirstWriteMovesIntoPlaceAndTheNextKeepsTheBackup) {
    ASSERT_TRUE(X::SaveXmlDocument(Doc("<root n='1'/>").get(), "save.xml", true));
    EXPECT_EQ(ReadFile("save.xml"), Canonical("<root n='1'/>"));
    EXPECT_FALSE(Exists("save.xml.tmp"));
    EXPECT_FALSE(Exists("save.xml.bac"));

    // The second write is the first that finds a save to keep, so a backup appears only now and
    // holds the previous document.
    ASSERT_TRUE(X::SaveXmlDocument(Doc("<root n='2'/>").get(), "save.xml", true));
    EXPECT_EQ(ReadFile("save.xml"), Canonical("<root n='2'/>"));
    EXPECT_EQ(ReadFile("save.xml.bac"), Canonical("<root n='1'/>"));
    EXPECT_FALSE(Exists("save.xml.tmp"));

    Engine::ScopedLogCapture capture;
    // A null document is refused with a logged error and a false result, and the save on disk
    // stays as it was.
    EXPECT_FALSE(X::SaveXmlDocument(nullptr, "save.xml", true));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "SaveXmlDocument exception: Name (save.xml), Exception ("));
    EXPECT_EQ(ReadFile("save.xml"), Canonical("<root n='2'/>"));
}

TEST_F(SaveFileTest, AWriteFailingAtAnyStepLeavesTheLastGoodSaveAndItsBackup) {
    struct Case {
        const char* FailAt;
        const char* Save;   // what the save file reads afterwards
        const char* Backup; // and its backup
    };
    // All cases start with save 2 and backup 1 and try to write 3. Up to "RenameBackup" nothing
    // has been replaced. At "RenameSave" the backup has already become a copy of save 2, so both
    // files read 2 and document 1 is gone.
    const Case cases[] = {
        {"Write", "2", "1"},        {"Sync", "2", "1"},       {"Link", "2", "1"},
        {"RenameBackup", "2", "1"}, {"RenameSave", "2", "2"}, {"SyncFolder", "3", "2"}, // renamed already: the new save stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FailAt);
        File = std::make_shared<Quarvel::Core::SaveFile>();
        // Removes what the previous case left, so that the two writes below build the same
        // starting state each time.
        File->Delete();
        ASSERT_TRUE(File->Write(*Doc("<root n='1'/>")));
        ASSERT_TRUE(File->Write(*Doc("<root n='2'/>")));

        FaultySteps steps(c.FailAt);
        File->SetWriteSteps(&steps);
        Engine::ScopedLogCapture capture;
        // The result is false for "SyncFolder" as well, although the new save is already in place
        // by then.
        EXPECT_FALSE(File->Write(*Doc("<root n='3'/>")));
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "SaveXmlDocument exception: Name (save.xml)"));
        // The save file holds only a pointer to the local steps object, so it goes back to null
        // before that object ends.
        File->SetWriteSteps(nullptr);

        EXPECT_FALSE(Exists("save.xml.tmp"));
        EXPECT_EQ(Text(X::LoadXmlDocumentFromText(ReadFile("save.xml"))), Canonical(std::string("<root n='") + c.Save + "'/>"));
        EXPECT_EQ(Text(X::LoadXmlDocumentFromText(ReadFile("save.xml.bac"))), Canonical(std::string("<root n='") + c.Backup + "'/>"));
        EXPECT_EQ(Text(File->Read()), Canonical(std::string("<root n='") + c.Save + "'/>"));
        // Both files were readable throughout, so there was no reason to copy either aside.
        EXPECT_TRUE(File->KeptAside().empty());
    }
}

TEST_F(SaveFileTest, ABrokenSaveFallsBackToTheBackupAndIsReplacedByIt) {
    const std::string backup = "<root version='4'><!-- note --><time local_offset='3'/></root>";
    struct Case {
        const char* Name;
        const char* Save; // null: no save file
        Engine::LogLevel Level;
        const char* Line;
    };
    // A save that opens but cannot be parsed is noted as information. A missing one fails on
    // opening, which gives a warning carrying the exception text.
    const Case cases[] = {
        {"truncated", "<root version='4'><time", Engine::LogLevel::Info, "LoadXmlDocumentFromSave backup file used: Name (save.xml)"},
        {"empty", "", Engine::LogLevel::Info, "LoadXmlDocumentFromSave backup file used: Name (save.xml)"},
        {"not XML", "\x01\xff garbage", Engine::LogLevel::Info, "LoadXmlDocumentFromSave backup file used: Name (save.xml)"},
        {"missing", nullptr, Engine::LogLevel::Warning, "LoadXmlDocumentFromSave backup file used: Name (save.xml), Exception ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case restored the save from the backup, so it has to go before the
        // "missing" case can mean anything. Removing a file that is not there is no error.
        fs::remove(Folder.Path() / "save.xml");
        if (c.Save) Folder.Write("save.xml", c.Save);
        Folder.Write("save.xml.bac", backup);
        Engine::ScopedLogCapture capture;
        auto doc = X::LoadXmlDocumentFromSave("save.xml");
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->child("root").child("time").attribute("local_offset").as_int(), 3);
        EXPECT_EQ(doc->child("root").first_child().type(), pugi::node_element); // the comment is dropped
        EXPECT_TRUE(capture->Contains(c.Level, c.Line));
        EXPECT_EQ(ReadFile("save.xml"), backup); // a byte-for-byte copy of the backup
    }
}

TEST_F(SaveFileTest, NeitherSaveNorBackupUsableGivesNothingAndKeepsBothAside) {
    // Both texts lack their closing tag, so neither parses.
    Folder.Write("save.xml", "<root version='4'>");
    Folder.Write("save.xml.bac", "<root");
    File = std::make_shared<Quarvel::Core::SaveFile>();
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(File->Read(), nullptr);
    // The save is kept first and its backup second.
    ASSERT_EQ(File->KeptAside().size(), 2u);
    // The stamp is a constant here, so these tests depend on a fixed clock.
    EXPECT_EQ(File->KeptAside()[0].filename(), "save.xml.unusable-20260101-000000");
    EXPECT_EQ(File->KeptAside()[1].filename(), "save.xml.bac.unusable-20260101-000000");
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "save.xml.unusable-20260101-000000"));
    EXPECT_EQ(ReadFile("save.xml"), "<root version='4'>"); // nothing restored over it

    // A second copy at the same moment takes the next free name.
    File->KeepUnusable("again");
    // The list grows over the life of the object: two copies from the read and two from this call.
    ASSERT_EQ(File->KeptAside().size(), 4u);
    EXPECT_EQ(File->KeptAside()[2].filename(), "save.xml.unusable-20260101-000000-1");
    EXPECT_EQ(ReadFile("save.xml.unusable-20260101-000000"), "<root version='4'>");

    // A fresh install has nothing to keep.
    File->Delete();
    EXPECT_FALSE(Exists("save.xml") || Exists("save.xml.bac"));
    EXPECT_EQ(File->Read(), nullptr);
    // The count stays at four: reading with no files present adds nothing, and Delete does not
    // clear the list.
    EXPECT_EQ(File->KeptAside().size(), 4u);
}

// The start with a save that cannot be used: the start goes on from the initial state, and the
// player's original bytes stay on disk under a name no later save touches.
TEST_F(SaveFileTest, AnUnusableSaveKeepsItsOriginalBytesAfterTheStart) {
    struct Case {
        const char* Name;
        const char* Save;
        const char* Backup;
        const char* Reason;
    };
    // The cases fail at different stages: a tutorial without a name parses but does not load, an
    // older version fails while being migrated, the third does not parse, and the last parses
    // under a different root name.
    const Case cases[] = {
        {"a record without its id",
         R"(<root version="4" client="0.1.0"><settings music="False"/><tutorials><tutorial completed="True"/></tutorials><balance softCurrency="900"/></root>)",
         nullptr, "the save could not be loaded"},
        {"a migration that fails",
         R"(<root version="3"><progress><region><location><attempts_count value="1"/></location></region><region/></progress></root>)", nullptr,
         "the save could not be migrated"},
        {"neither save nor backup parses", "<root version=\"4\"><balance softCurrency=\"900\"", "<ro",
         "neither the save nor its backup could be read"},
        {"another root", R"(<save version="4"><balance softCurrency="900"/></save>)", nullptr, "the save has no root element"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The folder is emptied and the records are made anew, so that neither files nor values of
        // the previous case are carried over.
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove(entry.path());
        Records = std::make_unique<SaveRecordSet>();
        Folder.Write("save.xml", c.Save);
        if (c.Backup) Folder.Write("save.xml.bac", c.Backup);

        Engine::ScopedLogCapture capture;
        Make().Reload(false);
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, c.Reason));
        // The initial balance: none of the 900 in the unusable text is taken over.
        EXPECT_EQ(Records->Balance->Record.SoftCurrency, 0);
        // Two saves, because one would still leave the former file as the backup. After the
        // second, only the copy aside can hold the original bytes.
        State->Save();
        State->Save();

        EXPECT_EQ(ReadFile("save.xml.unusable-20260101-000000"), c.Save);
        if (c.Backup) {
            EXPECT_EQ(ReadFile("save.xml.bac.unusable-20260101-000000"), c.Backup);
        }
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "kept as '" + (Folder.Path() / "save.xml.unusable-20260101-000000").string() + "'"));
        EXPECT_NE(ReadFile("save.xml").find("<balance start_balance_applied=\"False\" softCurrency=\"0\""), std::string::npos);
    }
}

// Every file of the data folder whose name holds `part`.
std::vector<std::string> FilesNamed(const fs::path& folder, const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos) names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(SaveFileTest, ABrokenSaveIsCopiedAsideBeforeTheBackupReplacesIt) {
    const std::string broken = "<root version='4'><balance softCurrency='900'";
    const std::string backup = "<root version='4'><balance softCurrency='800'/></root>";
    Folder.Write("save.xml", broken);
    Folder.Write("save.xml.bac", backup);
    File = std::make_shared<Quarvel::Core::SaveFile>();
    Engine::ScopedLogCapture capture;
    // The broken save would be lost when the backup is copied over it, so both files are checked:
    // the backup's bytes in the save's place and the broken bytes in the copy.
    ASSERT_NE(File->Read(), nullptr);
    EXPECT_EQ(ReadFile("save.xml"), backup);
    EXPECT_EQ(ReadFile("save.xml.unusable-20260101-000000"), broken);
    const std::string copy = (Folder.Path() / "save.xml.unusable-20260101-000000").string();
    std::size_t lines = 0;
    // Counts the log lines that name the copy; the player's copy is to be reported once, not at
    // each stage of the read.
    for (const auto& entry : capture->Entries()) lines += entry.Message.find(copy) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    // The copy succeeded, so there is no reason to hold back later writes.
    EXPECT_TRUE(File->BlockedReason().empty());
}

// A save that exists but can be neither read nor copied aside (a file of another user): the run
// writes nothing, so neither the save nor its backup is lost, and it says why.
TEST_F(SaveFileTest, ASaveThatCanBeNeitherReadNorKeptIsNeverWritten) {
    const std::string save = R"(<root version="4"><balance start_balance_applied="True" softCurrency="900" hardCurrency="0"/></root>)";
    const std::string backup = R"(<root version="4"><balance start_balance_applied="True" softCurrency="800" hardCurrency="0"/></root>)";
    struct Case {
        const char* Name;
        bool WithBackup;
        int Soft; // the balance the run plays with
    };
    const Case cases[] = {{"no backup", false, 0}, {"a good backup", true, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove(entry.path());
        Records = std::make_unique<SaveRecordSet>();
        Folder.Write("save.xml", save);
        if (c.WithBackup) Folder.Write("save.xml.bac", backup);
        // Without permissions the save can be neither parsed nor copied. Renaming another file
        // over it would still work, since that depends on the folder's rights, so it takes a
        // deliberate refusal to write to keep it.
        fs::permissions(Folder.Path() / "save.xml", fs::perms::none);
        Engine::ScopedLogCapture capture;
        {
            // Covers only the run itself; the checks after the block need their own access to the
            // files.
            ScopedFilePermissionsEnforced enforced;
            Make().Reload(false);
            Records->Balance->Record.SoftCurrency = 5;
            State->Save();
            State->Save();
        }
        fs::permissions(Folder.Path() / "save.xml", fs::perms::owner_read | fs::perms::owner_write);
        // Only writing is stopped: the record in memory keeps the change made during the run.
        EXPECT_EQ(Records->Balance->Record.SoftCurrency, 5);
        EXPECT_EQ(ReadFile("save.xml"), save);
        if (c.WithBackup) {
            EXPECT_EQ(ReadFile("save.xml.bac"), backup);
        } else {
            EXPECT_FALSE(Exists("save.xml.bac"));
        }
        EXPECT_TRUE(FilesNamed(Folder.Path(), "unusable").empty());
        EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "nothing is written in this run"));
        EXPECT_NE(State->SaveProblem().find("save.xml"), std::string::npos) << State->SaveProblem();
    }
}

// A copy aside cut off by a full disk leaves no truncated file that looks like a kept copy.
TEST_F(SaveFileTest, ACopyAsideThatFailsHalfWayLeavesNoPartialCopy) {
    // The padding makes the file larger than the 1024 bytes allowed below, so the copy starts and
    // is cut off part of the way.
    const std::string broken = "<root version='4'><balance softCurrency='900'" + std::string(4096, ' ');
    Folder.Write("save.xml", broken);
    File = std::make_shared<Quarvel::Core::SaveFile>();
    Engine::ScopedLogCapture capture;
    {
        ScopedFileSizeLimit full(1024);
        EXPECT_EQ(File->Read(), nullptr);
    }
    EXPECT_EQ(FilesNamed(Folder.Path(), "unusable"), std::vector<std::string>{});
    EXPECT_EQ(FilesNamed(Folder.Path(), ".tmp"), std::vector<std::string>{});
    EXPECT_TRUE(File->KeptAside().empty());
    EXPECT_EQ(ReadFile("save.xml"), broken);
    EXPECT_FALSE(File->BlockedReason().empty()); // and so the broken save is never replaced
    // The size limit has ended with the block above, so this refusal comes from the blocked state
    // and not from the disk.
    EXPECT_FALSE(File->Write(*Doc("<root n='1'/>")));
    EXPECT_EQ(ReadFile("save.xml"), broken);
}

// A save that fails for the whole run is not only logged: the state says so until a write
// succeeds again.
TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsReportedUntilAWriteSucceeds) {
    // A folder stands where the save should go, and a file cannot be renamed over a folder, so
    // writing fails until it is removed.
    fs::create_directories(Folder.Path() / "save.xml");
    Make().Reload(false);
    // The problem is already known after Reload, before the test asks for a save, so starting
    // itself attempts a write.
    EXPECT_NE(State->SaveProblem().find("save.xml"), std::string::npos) << State->SaveProblem();
    State->Save();
    EXPECT_FALSE(State->SaveProblem().empty());

    fs::remove(Folder.Path() / "save.xml");
    // This failure does not block the run: the next save tries again, and its success clears the
    // text.
    State->Save();
    EXPECT_EQ(State->SaveProblem(), "");
}

TEST_F(SaveFileTest, OddSavesStartWithoutCrashing) {
    struct Case {
        const char* Name;
        const char* Save;
        int Soft; // the balance loaded
    };
    // A newer version is loaded as it is. Among the garbage values, 9999999999 does not fit a
    // 32-bit integer and gives 0. Empty and root-less files start from the initial balance.
    const Case cases[] = {
        {"a newer version", R"(<root version="7"><balance softCurrency="5"/></root>)", 5},
        {"no version", R"(<root><balance softCurrency="6"/></root>)", 6},
        {"garbage values", R"(<root version="4x"><balance softCurrency="9999999999" hardCurrency="&#x1F600;" start_balance_applied="yes"/></root>)",
         0},
        {"an empty file", "", 0},
        {"a declaration only", "<?xml version=\"1.0\"?>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove(entry.path());
        Records = std::make_unique<SaveRecordSet>();
        Folder.Write("save.xml", c.Save);
        Make().Reload(false);
        EXPECT_EQ(Records->Balance->Record.SoftCurrency, c.Soft);
        // No Save is called in this test, so the file read here was written by the start. It
        // carries version 4 even where the stored text said 7 or nothing.
        const auto written = X::LoadXmlDocumentFromText(ReadFile("save.xml"));
        ASSERT_NE(written, nullptr);
        EXPECT_STREQ(written->child("root").attribute("version").value(), "4");
    }
}

} // namespace
} // namespace QuarvelTest
