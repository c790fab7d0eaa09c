/*
 * Tests the path from a spreadsheet URL to imported level data: the key is cut from the URL, put
 * into an export URL, fetched and parsed. The download tests run against a local HTTP server whose
 * answer depends on the key it receives, so a test chooses success, an error, a delay or a
 * redirect by the spreadsheet URL it uses. The server must be running before an endpoint is made,
 * because the endpoint contains its port. Failures are also checked for what their messages and
 * the log must not reveal.
 */
#include "ConfigTestSupport.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/sheets/ConfigDataFromSheetsProvider.h"
#include "core/config/sheets/ConfigImporter.h"
#include "core/config/sheets/SheetsDownload.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/RouteServer.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace Quarvel::Configs;
using namespace Quarvel::Configs::GoogleSheets;

// 44 characters, the shape of a document key; 56 of a deployment id.
const std::string Key = "1AbCdEfGhIjKlMnOpQrStUvWxYz0123456789-_abcde";
const std::string Deployment = "AKfycbz0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ-_x";
const std::string Prefix = GoogleSpreadsheetKeyParser::SpreadsheetUrlPrefix;

TEST(GoogleSpreadsheetKeyParser, KeysFromUrls) {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(GoogleSpreadsheetKeyParser::ParseKeyFromUrl(Prefix + Key + "/edit#gid=0"), Key);
    EXPECT_EQ(GoogleSpreadsheetKeyParser::ParseKeyFromUrl(Prefix + Key), Key);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0U);
    // Without the expected prefix an error is logged, and the text before the first slash is taken
    // as the key.
    EXPECT_EQ(GoogleSpreadsheetKeyParser::ParseKeyFromUrl("abc/def"), "abc");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Invalid spreadsheet url: abc/def!"));
    // The slash is the first character, so there is nothing before it, and the whole text comes
    // back.
    EXPECT_EQ(GoogleSpreadsheetKeyParser::ParseKeyFromUrl("/abc"), "/abc");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Invalid spreadsheet url: /abc!"));

    // A key in a URL of the wrong form is still used, but never written to the log.
    EXPECT_EQ(GoogleSpreadsheetKeyParser::ParseKeyFromUrl("https://elsewhere/" + Key), "https:");
    EXPECT_FALSE(log->Contains(Key));
    EXPECT_TRUE(log->Contains("Invalid spreadsheet url: https://elsewhere/***!"));
}

TEST(ScriptUrlCreator, BuildsTheExportUrlWithAnEncodedKey) {
    const ScriptUrlCreator creator({"https://script.test/", Deployment, 5});
    // The host and the spreadsheet URL both end in a slash. Neither may show up in the result as a
    // double slash or as part of the key.
    EXPECT_EQ(creator.CreateScriptUrl(Prefix + Key + "/"),
              "https://script.test/macros/s/" + Deployment + "/exec?key=" + Key + "&action=GetLanguageJson&version=0");
    Engine::ScopedLogCapture log;
    // An unencoded "&" or "=" in the key would be read as a further query parameter, so both are
    // escaped, and the space becomes %20.
    EXPECT_EQ(creator.CreateScriptUrl(Prefix + "a&b=c d"),
              "https://script.test/macros/s/" + Deployment + "/exec?key=a%26b%3Dc%20d&action=GetLanguageJson&version=0");
    // The id becomes part of the URL path, where "../" would lead to another address. The
    // constructor rejects it, so no URL can be made from it.
    EXPECT_THROW(ScriptUrlCreator({"https://script.test", "../../evil", 5}), std::invalid_argument);
    EXPECT_THROW(ScriptUrlCreator({"", Deployment, 5}), std::invalid_argument);
}

// A loopback export service; it answers the export of the spreadsheet whose key it was given.
class LoopbackSheets : public QuarvelTest::ConfigAssetsTest {
protected:
    void SetUp() override {
        ConfigAssetsTest::SetUp();
        // Notes the key and action of the latest request for the tests to check once the download
        // has returned. A later request overwrites both.
        Server.Get("/macros/s/" + Deployment + "/exec", [this](const httplib::Request& request, httplib::Response& response) {
            ReceivedKey = request.get_param_value("key");
            ReceivedAction = request.get_param_value("action");
            if (ReceivedKey == "slow") {
                // Longer than the one-second time-out of the time-out test. Afterwards the key
                // "slow" still gets status 500 below, as it is not the served key.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            } else if (ReceivedKey == "moved") {
                // The target is this same server with the valid key, so a client that followed the
                // redirect would succeed and change ReceivedKey.
                response.set_redirect(Endpoint().ScriptHost + "/macros/s/" + Deployment + "/exec?key=" + Key + "&action=GetLanguageJson&version=0");
                return;
            }
            if (ReceivedKey != Key) {
                response.status = 500;
                return;
            }
            response.set_content(Export, "application/json");
        });
        // Endpoint() reads Port, so it gives a usable address only after this line. The handler
        // calls it only while answering a request, when Port is set.
        Port = Loopback.Start();
        ASSERT_GT(Port, 0);
    }
    void TearDown() override {
        // The handler uses members of this fixture, and those declared after Loopback are
        // destroyed before it, so the server is stopped first.
        Loopback.Stop();
        // SheetsUrl is static and would otherwise carry over into the next test.
        LevelsListAsset::SheetsUrl.clear();
        ConfigAssetsTest::TearDown();
    }
    SheetsEndpoint Endpoint() const { return {"http://127.0.0.1:" + std::to_string(Port), Deployment, 5}; }

    // Each "items" value is itself JSON stored as a text, so it needs a second parse after the
    // outer document.
    std::string Export = R"({"name": "levels", "version": "1", "script_version": "1", "sheets": [
        {"sheetName": "LevelsList", "items": "{\"list\": [{\"Id\": 1, \"SingleOrders\": \"2\"}]}"},
        {"sheetName": "GoalsList", "items": "{\"list\": [{\"Id\": 1, \"CallsCount\": 5}]}"},
        {"sheetName": "1", "items": "{\"list\": [{\"ClientId\": \"cat\", \"OrderItem_1\": \"fries\"}]}"}]})";
    QuarvelTest::RouteServer Loopback;
    httplib::Server& Server = Loopback.Server;
    int Port = 0;
    std::string ReceivedKey;
    std::string ReceivedAction;
};

TEST_F(LoopbackSheets, DownloadsTheExportOfTheSpreadsheet) {
    // The provider is given only the endpoint and takes the spreadsheet from this static, so it
    // must be set before the provider is constructed.
    LevelsListAsset::SheetsUrl = Prefix + Key + "/";
    LevelsListFromSheetsProvider provider(Endpoint());
    // The request has already been received before GetConfigData is called: the download happens
    // in the constructor.
    EXPECT_EQ(ReceivedKey, Key);
    EXPECT_EQ(ReceivedAction, "GetLanguageJson");
    auto data = provider.GetConfigData();
    ASSERT_EQ(data->Levels.size(), 1U);
    EXPECT_EQ(data->Levels[0]->TutorialOrders.at(0).OrderItems.at(0), Quarvel::Game::FoodType::FRIES);
}

TEST_F(LoopbackSheets, TheCommandLineImportsADownload) {
    setenv("QUARVEL_SHEETS_SCRIPT_HOST", Endpoint().ScriptHost.c_str(), 1);
    setenv("QUARVEL_SHEETS_SCRIPT_ID", Deployment.c_str(), 1);
    setenv("QUARVEL_LEVELS_SHEET_URL", (Prefix + Key).c_str(), 1);
    std::ostringstream out, err;
    const int code = ConfigImporter::Main({"--assets", Assets.Path().string(), "--levels-download"}, out, err);
    // The variables belong to the whole process. They are removed before the ASSERT, which would
    // leave the test on failure and skip the clean-up.
    unsetenv("QUARVEL_SHEETS_SCRIPT_HOST");
    unsetenv("QUARVEL_SHEETS_SCRIPT_ID");
    unsetenv("QUARVEL_LEVELS_SHEET_URL");
    ASSERT_EQ(code, 0) << err.str();
    // The 2 matches the SingleOrders of the LevelsList row, not the CallsCount of 5 in GoalsList.
    EXPECT_EQ(LevelsListAsset::LoadDefault()->levels.at(0)->Goals->CallsCount, 2);
}

TEST_F(LoopbackSheets, FailuresNameTheUrlWithoutItsSecrets) {
    Engine::ScopedLogCapture log;
    // Any key other than the served one makes the server answer 500.
    const std::string otherKey = "9ZyXwVuTsRqPoNmLkJiHgFeDcBa9876543210_-zyxw";
    try {
        // Loading happens in the constructor, so the exception is expected from this declaration,
        // and reaching the next line is the failure.
        JsonSheetSyncLoader loader(Prefix + otherKey, Endpoint());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // rfind with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(message.rfind("Failed to execute http://127.0.0.1:", 0), 0U) << message;
        EXPECT_NE(message.find("cause of HTTP status 500"), std::string::npos) << message;
        EXPECT_EQ(message.find(otherKey), std::string::npos);
        EXPECT_EQ(message.find(Deployment), std::string::npos);
    }
    // Plain http leaves this machine only over https; nothing is sent.
    try {
        JsonSheetSyncLoader loader(Prefix + Key, {"http://sheets.test", Deployment, 5});
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("https is required"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find(Key), std::string::npos);
    }
    // Covers what both failed downloads above wrote to the log, as the capture was opened before
    // them.
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.Message.find(Key), std::string::npos);
        EXPECT_EQ(entry.Message.find(Deployment), std::string::npos);
    }
}

// The download gives up after the endpoint's time-out, and follows a redirect only to https.
TEST_F(LoopbackSheets, TheDownloadHasATimeOutAndFollowsRedirectsOnlyToHttps) {
    auto endpoint = Endpoint();
    endpoint.TimeoutSeconds = 1;
    const auto started = std::chrono::steady_clock::now();
    try {
        JsonSheetSyncLoader loader(Prefix + "slow", endpoint);
        ADD_FAILURE() << "no time-out";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("timed out"), std::string::npos) << e.what();
    }
    // The bound lies between the time-out of 1000 ms and the server's delay of 1500 ms, so a
    // client that simply waited for the answer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1400));

    try {
        JsonSheetSyncLoader loader(Prefix + "moved", Endpoint());
        ADD_FAILURE() << "a redirect to plain http was followed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Failed to execute http://127.0.0.1:", 0), 0U) << e.what();
    }
    // A second request would have carried the valid key and replaced "moved".
    EXPECT_EQ(ReceivedKey, "moved") << "the redirected address was never asked";
}

} // namespace
