/*
 * Configures the project container as the game does and checks that it can assemble everything
 * needed to save and load a data file. It first checks which services are shared and which are
 * made anew for each request. Then it writes a record through one provider, waits until the file
 * on disk holds the expected text, and reads the record back through a second provider.
 */
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include "core/ProjectInstaller.h"
#include "core/config/IConfigDataProvider.h"
#include "core/config/PushNotificationsDataSet.h"
#include "core/persistence/FileStreamCaptureProvider.h"
#include "core/persistence/IFileStreamCachedSource.h"
#include "core/persistence/JsonSerializationProvider.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataProvider.h"
#include "core/persistence/PersistentDataSaver.h"
#include "core/persistence/PersistentDataSerializer.h"
#include "engine/WorkerPool.h"
#include "engine/di/ProjectContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Core;

// A minimal record with one field. LocalVersion() is 1, yet the file says PersistVersion 2, so the
// written number is not this value alone.
struct Audit : PersistentDataBase {
    std::string Note = "none";

protected:
    int LocalVersion() const override { return 1; }
    void WriteFields(nlohmann::ordered_json& json) const override { json["Note"] = Note; }
    void ReadFields(const nlohmann::ordered_json& json) override { ReadMember(json, "Note", Note); }
};

class DataFileCompositionTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Points the data path at the temporary folder before the container is configured, so the
        // files land there.
        App().DataPath = Folder.Path();
        ProjectInstaller::Configure();
    }
    std::string ReadFile(const std::filesystem::path& file) {
        // Binary mode keeps the bytes exact. A missing file gives an empty string, so the wait
        // below can poll before the file exists.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    TempDir Folder;
};

TEST_F(DataFileCompositionTest, TheProjectContainerComposesTheDataFileStack) {
    auto& container = Engine::DI::ProjectContext::Instance();
    EXPECT_NE(container.Resolve<DataSaverFactory>(), container.Resolve<DataSaverFactory>()) << "a new factory per request";
    EXPECT_NE(container.Resolve<IMigratorFactory>(), container.Resolve<IMigratorFactory>());
    EXPECT_EQ(container.Resolve<PersistentDataSerializer>(), container.Resolve<PersistentDataSerializer>());
    const auto json = container.Resolve<JsonSerializationProvider>();
    // Both interfaces must lead to the one JSON provider. The casts adjust its pointer to each
    // base, so the addresses can be compared.
    EXPECT_EQ(container.Resolve<ISerializationProvider>().get(), static_cast<ISerializationProvider*>(json.get()));
    EXPECT_EQ(container.Resolve<IDeserializationProvider>().get(), static_cast<IDeserializationProvider*>(json.get()));
    EXPECT_EQ(container.Resolve<FileStreamCaptureProvider>(), container.Resolve<FileStreamCaptureProvider>());
    EXPECT_NE(container.Resolve<IFileStreamCachedSource>(), nullptr);
    const auto notifications = container.Resolve<Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet>>();
    ASSERT_NE(notifications, nullptr);
    EXPECT_EQ(notifications, container.Resolve<Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet>>());

    // A record written and read back through what the container made, on the game's own threads.
    const auto file = Folder.Path() / "PersistentData" / "CommonData.dat";
    {
        // The inner block destroys this provider before the second one is made, so the second gets
        // its data from the file.
        PersistentDataProvider<Audit> provider(*container.Resolve<DataSaverFactory>(), {}, *container.Resolve<IMigratorFactory>(),
                                               PersistentDataFileName::CommonData);
        EXPECT_EQ(provider.Data().Note, "none");
        provider.Data().Note = "bought";
        provider.SaveDataAsync();
        // A save that never completes ends in the failed comparison below instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ReadFile(file) != R"({"PersistVersion":2,"Note":"bought"})" && std::chrono::steady_clock::now() < deadline) {
            // The save passes between the workers and the main thread: WaitIdle() lets the workers
            // finish, and a frame runs what they handed back. This repeats because either side may
            // queue more.
            Engine::WorkerPool::Shared()->WaitIdle();
            Frames(1);
        }
    }
    EXPECT_EQ(ReadFile(file), R"({"PersistVersion":2,"Note":"bought"})");
    PersistentDataProvider<Audit> again(*container.Resolve<DataSaverFactory>(), {}, *container.Resolve<IMigratorFactory>(),
                                        PersistentDataFileName::CommonData);
    EXPECT_EQ(again.Data().Note, "bought");
}

} // namespace
} // namespace QuarvelTest
