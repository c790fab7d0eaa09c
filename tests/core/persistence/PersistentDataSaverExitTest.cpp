/*
 * Checks that saves still waiting when the application shuts down reach the file, and that the
 * last one requested wins. Each case builds the project container over an empty folder, requests a
 * run of saves of a counter and shuts down without waiting for them. In one case the saves are
 * requested by a component as it is destroyed, when shutdown is already under way.
 */
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include "core/ProjectInstaller.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataProvider.h"
#include "core/persistence/PersistentDataSaver.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/di/ProjectContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Core;

struct Tally : PersistentDataBase {
    int Count = 0;

protected:
    // Puts the type at version 2, the number expected in the file.
    int LocalVersion() const override { return 1; }
    void WriteFields(nlohmann::ordered_json& json) const override { json["Count"] = Count; }
    void ReadFields(const nlohmann::ordered_json& json) override { ReadMember(json, "Count", Count); }
};

using TallyProvider = PersistentDataProvider<Tally>;

// Counts upwards so that the file tells which save came last: after five saves it must hold 5, and
// a lost or late write leaves a smaller number.
void SaveCounts(TallyProvider& provider, int saves) {
    for (int i = 1; i <= saves; ++i) {
        provider.Data().Count = i;
        provider.SaveDataAsync();
    }
}

// Saves as its object is destroyed, the way an owner that writes at its end does.
class SavesWhenDestroyed final : public Engine::Component {
public:
    std::shared_ptr<TallyProvider> Provider;
    int Saves = 0;
    // Provider is used unchecked, so it has to be set before the object can be destroyed.
    void OnDestroy() override { SaveCounts(*Provider, Saves); }
};

// A file that cannot be opened gives an empty string, which then fails the comparison instead of
// throwing.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's own stack (the project container, the shared workers, the main-thread queue),
// shut down with its writes still queued.
using PersistentDataSaverExitTest = TestWorld;

TEST_F(PersistentDataSaverExitTest, SavesQueuedAtShutdownAllReachTheFileInOrder) {
    struct Case {
        const char* Name;
        int Saves;
        bool WhileTheSceneIsDestroyed;
    };
    const Case cases[] = {
        {"one save behind the first write", 1, false},
        {"several back to back", 5, false},
        {"many back to back", 40, false},
        {"asked for by an object as the scene goes", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir folder;
        App().DataPath = folder.Path();
        ProjectInstaller::Configure();
        Engine::ScopedLogCapture log;
        auto& container = Engine::DI::ProjectContext::Instance();
        auto provider = std::make_shared<TallyProvider>(*container.Resolve<DataSaverFactory>(), VersionMigrators<Tally>{},
                                                        *container.Resolve<IMigratorFactory>(), PersistentDataFileName::CommonData);
        provider->Data(); // first start: the fresh record is written on a worker
        if (c.WhileTheSceneIsDestroyed) {
            auto owner = Engine::GameObject::Create("owner")->AddComponent<SavesWhenDestroyed>();
            owner->Provider = provider;
            owner->Saves = c.Saves;
        } else {
            SaveCounts(*provider, c.Saves);
        }
        // Nothing waits between the last request and this call, so finishing the queue is left to
        // Shutdown.
        Engine::Application::Shutdown();
        EXPECT_EQ(ReadFile(folder.Path() / "PersistentData" / "CommonData.dat"), R"({"PersistVersion":2,"Count":)" + std::to_string(c.Saves) + "}");
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
        // Released only after the checks, so that destroying the provider cannot be what completed
        // the file.
        provider.reset();
        Engine::Application::Shutdown();
    }
}

} // namespace
} // namespace QuarvelTest
