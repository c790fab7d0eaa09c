#include "engine/Random.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/di/ProjectContext.h"
#include "engine/store/SimulatedStore.h"
#include "game/autoplay/Autoplayer.h"
#include "game/flow/LevelStarter.h"
#include "meta/AdTypes.h"
#include "meta/ads/AdsController.h"
#include "meta/purchases/IPurchaseOffers.h"
#include "meta/purchases/PurchasesController.h"
#include "scenes/Scenes.h"
#include "services/RecordingAnalytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/gdpr/GDPR.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace {

using Quarvel::Game::Autoplayer;
using Quarvel::Game::LevelStarter;
namespace S = Quarvel::Core::State;

// Set QUARVEL_UPDATE_GOLDEN=1 to write the file anew after a deliberate change of the vocabulary.
std::filesystem::path GoldenFile() {
    return std::filesystem::path(QUARVEL_ASSETS_DIR).parent_path() / "tests" / "services" / "analytics" / "GoldenTrace.jsonl";
}

// The simulated store's transaction ids carry the wall time and a random part: only their form
// and running number are compared.
nlohmann::ordered_json Comparable(const std::string& key, const Quarvel::Services::AnalyticsValue& value) {
    static const std::regex transaction("sim-[0-9]+-[0-9]+-([0-9]+)");
    std::smatch match;
    const auto* text = std::get_if<std::string>(&value);
    if (key == "transaction_id" && text && std::regex_match(*text, match, transaction)) return "sim-<time>-<random>-" + match[1].str();
    return Quarvel::Services::ToJson(value);
}

// One JSON line per event: its name, then its parameters in the order they were sent.
std::vector<std::string> JsonLines(const QuarvelTest::RecordingAnalytics& recorder) {
    std::vector<std::string> lines;
    for (const auto& sent : recorder.Events) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : sent.Parameters) parameters[key] = Comparable(key, value);
        nlohmann::ordered_json line;
        line["event"] = sent.Name;
        line["parameters"] = parameters;
        lines.push_back(line.dump());
    }
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The whole game headless from its first scene: the autoplayer wins the first level, then a lot
// is bought in the simulated store and a rewarded video is watched on the simulated network.
// Every analytics event on the way is recorded and compared with the golden trace, line by line.
class GoldenTraceTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Data.Path();
        Engine::Random::Seed(1);
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
        Store = std::make_shared<Engine::Store::SimulatedStore>(Engine::Store::SimulatedStore::CreateDefault()->Catalogue(),
                                                                Data.Path() / "transactions.json");
        Engine::Store::StoreService::Set(Store);
        Network = std::make_shared<Engine::Ads::SimulatedAdNetwork>();
        Network->SetRefillDelay(0.0);
        Engine::Ads::AdNetworkService::Set(Network);
    }
    static void PlayUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
    }

    QuarvelTest::TempDir Data;
    std::shared_ptr<Engine::Store::SimulatedStore> Store;
    std::shared_ptr<Engine::Ads::SimulatedAdNetwork> Network;
};

TEST_F(GoldenTraceTest, ALevelAPurchaseAndAnAdSendTheirEventsInOrder) {
    auto recorder = std::make_shared<QuarvelTest::RecordingAnalytics>();
    auto player = Autoplayer::Create(1);
    Quarvel::Scenes::RegisterScenes();
    Engine::DI::ProjectContext::Instance().Resolve<Quarvel::Services::AnalyticsServices>()->SetServices({recorder});
    App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);

    PlayUntil([&] { return player->Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(player->Finished());
    ASSERT_TRUE(player->Results().front().Won) << player->Results().front().ToString();
    PlayUntil([] { return LevelStarter::Instance() && !LevelStarter::Instance()->IsPlaying; }, 600);
    Frames(120);

    auto* purchases = S::PurchasesController::Instance();
    ASSERT_NE(purchases, nullptr);
    PlayUntil([&] { return purchases->StoreIsReady(); }, 600);
    ASSERT_TRUE(purchases->StoreIsReady());
    const auto& lots = purchases->Offers().GetAllInApps();
    ASSERT_FALSE(lots.empty());
    purchases->InitiatePurchase(lots.front(), "lobby_to_bank");
    Frames(60);
    EXPECT_TRUE(purchases->IsPayingUser());

    auto ads = S::AdsController::FromState();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->ShowRewardedAd(S::AdTypes::TELEVISOR, {}));
    Frames(60);

    const auto actual = JsonLines(*recorder);
    if (std::getenv("QUARVEL_UPDATE_GOLDEN")) {
        std::ofstream out(GoldenFile());
        for (const auto& line : actual) out << line << "\n";
    }
    const auto expected = ReadLines(GoldenFile());
    ASSERT_FALSE(expected.empty()) << GoldenFile();
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        EXPECT_EQ(i < actual.size() ? actual[i] : "(none)", i < expected.size() ? expected[i] : "(none)") << "event " << i;
    }
    // Every line is valid JSON whatever a parameter holds.
    for (const auto& line : actual) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

} // namespace
