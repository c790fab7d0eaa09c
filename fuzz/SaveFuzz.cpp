// The whole save reader: bytes of "save.xml" -> document -> migration -> every save record
// loaded by its controller -> the next save. Nothing may crash, and what is written must parse.
#include "core/GameState.h"
#include "core/persistence/SaveRecordSet.h"
#include "core/persistence/StateMigrator.h"
#include "core/utils/XmlUtils.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace X = Ostrel::Utils::XmlUtils;

// The input as the save, read the way the save file reads it; the last write kept.
class FuzzStorage final : public Quarvel::Core::ISaveStorage {
public:
    std::string_view Input;
    std::string Written;
    std::unique_ptr<pugi::xml_document> Read() override { return X::LoadXmlDocumentFromText(Input); }
    bool Write(const pugi::xml_document& document) override {
        Written = X::XmlDocumentToString(document);
        return true;
    }
    void Delete() override {}
    std::filesystem::path Path() const override { return "fuzz/save.xml"; }
};

// Migration with a fixed shop, so old saves exercise every step.
std::unique_ptr<pugi::xml_document> FuzzMigration(std::unique_ptr<pugi::xml_document> document) {
    Quarvel::Utils::StateMigrator::Context context;
    context.ApplicationVersion = "1.2.0";
    context.UpgradeShop = [] {
        return std::make_shared<Quarvel::Utils::UpgradeShopAssetTiers>(std::map<std::string, int>{{"Kitchen", 3}, {"Scooter", 1}, {"Empty", 0}});
    };
    return Quarvel::Utils::StateMigrator::Migrate(std::move(document), context);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::Application::Instance().SetClock(std::make_shared<Engine::FakeClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto storage = std::make_shared<FuzzStorage>();
    storage->Input = std::string_view(reinterpret_cast<const char*>(data), size);
    {
        Quarvel::Core::GameState state;
        state.SetSaveStorage(storage);
        state.SetMigration(&FuzzMigration);
        const QuarvelTest::SaveRecordSet records;
        state.SetRegistrations(records.Rows());
        state.Reload(false);
    }
    // Whatever was loaded, the save written after it is a well-formed document of version 4.
    const auto written = X::LoadXmlDocumentFromText(storage->Written);
    if (!written || std::string_view(written->child("root").attribute("version").value()) != "4") std::abort();
    return 0;
}
