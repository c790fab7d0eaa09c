/*
 * Runs the consent service against a loopback HTTP server, from accepting the policy through
 * registration, retries and status checks to the stored user id. Fresh imitates a restart: it
 * shuts the application down and sets it up again on the same folder, so stored answers and ids
 * carry over, while the server and its request count live on. Tests act, run frames until a
 * condition holds, and then look at the requests the server saw and the state of the service. The
 * last tests cover the Base64 form of the id and the choice between its two stored copies.
 */
#include "services/gdpr/GDPR.h"

#include "core/GdprSceneController.h"
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "services/FakeDevice.h"
#include "services/gdpr/MD5.h"
#include "services/gdpr/UserIdProvider.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <set>

namespace QuarvelTest {
namespace {

using com::brasmo::gdpr::GDPR;
using com::brasmo::gdpr::UserIdProvider;
using State = GDPR::PolicyStateType;

// Goes into the configuration in Fresh and into Token, so the service and the expected signature
// use the same value.
constexpr const char* Key = "test-key-11";
constexpr const char* GoodReply = R"({"status":"ok","data":{"id":1,"acceptedLastPolicy":true}})";

class GdprTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Fresh();
    }

    // A new process on the same data folder.
    void Fresh(const std::string& url = "") {
        // Shutdown comes first; then the clock, paths, device, network source and configuration
        // are all given again to the new application.
        Engine::Application::Shutdown();
        App().SetClock(Clock);
        App().AssetsPath = QUARVEL_ASSETS_DIR;
        App().DataPath = Folder.Path();
        // A new device with default answers: whatever a test set on the old one is gone, so
        // DeviceId and Advertising must be set after Fresh.
        Device = std::make_shared<FakeDevice>();
        Engine::Device::SetServices(Device);
        // The member is read at each call, so a test can cut the network by assigning Reachable.
        // Fresh does not reset it.
        Engine::Net::Reachability::SetSource([this] { return Reachable; });
        auto config = std::make_shared<com::brasmo::backend::BackendConfig>();
        com::brasmo::backend::ServerConfig release;
        release._buildType = "Release";
        // An empty address means the fixture's own server, so Fresh("") still has a backend.
        release._url = url.empty() ? Server.Url() : url;
        release._key = Key;
        config->_serverConfigs = {release};
        config->_siteUrl = "https://maker.example";
        GDPR::Instance().SetConfig(config);
        // Reset before subscribing, so Changes counts the callbacks of the current start alone.
        Changes = 0;
        GDPR::Instance().UserIdChangedCallback.Add(Engine::Delegate<void()>::FromCallable([this] { ++Changes; }));
    }

    // Both conditions are needed: between two attempts nothing is pending although the
    // registration is still going on, and a status check can be pending without any registration.
    bool Settled() {
        return FramesUntil([] { return !GDPR::Instance().IsRegistering() && Engine::Net::Http::Pending() == 0; });
    }
    // The server's count reaches n.
    bool Requests(std::size_t n) {
        // The count can rise before the client has its reply, so this also waits until nothing is
        // pending. More than n requests pass too; tests that need an exact number compare Count
        // themselves.
        return FramesUntil([&] { return Server.Count() >= n && Engine::Net::Http::Pending() == 0; });
    }
    // The expected signature: MD5 over the device id, the time in decimal and the key, joined
    // without separators. The id goes in raw, not in the percent-encoded form used in a query.
    static std::string Token(const std::string& deviceId, std::int64_t time) {
        return com::brasmo::utils::MD5::Md5Sum(deviceId + std::to_string(time) + Key);
    }
    // Reads the exact bytes; a file that cannot be opened gives an empty string.
    static std::string FileText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDir Folder;
    LoopbackServer Server;
    std::shared_ptr<FakeDevice> Device;
    Engine::Net::NetworkReachability Reachable = Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork;
    int Changes = 0;
};

TEST_F(GdprTest, AcceptingRegistersTheSignedAnswerAndKeepsTheUserId) {
    Device->Advertising = Engine::AdvertisingIdAnswer{"ad-1", true, ""};
    Server.AnswerWith(200, GoodReply);
    // Opened before the policy is accepted, so the privacy check at the end covers the log of the
    // whole exchange.
    Engine::ScopedLogCapture log;
    GDPR::Instance().AcceptPolicy();
    EXPECT_EQ(GDPR::Instance().PolicyState(), State::Accepted); // at once, before any reply
    EXPECT_FALSE(GDPR::Instance().BackendUpToDate());
    ASSERT_TRUE(Settled());

    const auto seen = Server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Method, "POST");
    EXPECT_EQ(seen[0].Path, "/policy/accept");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    // Compared as text, so the order of the members counts as well. The time comes from the test
    // clock and must be the one used in the token.
    EXPECT_EQ(seen[0].Body, R"({"deviceId":"device-1","platform":2,"time":1767225600,"idfa":"ad-1","idfaError":"","appVersion":"0.1.0"})");
    const std::string token = seen[0].Header("token");
    EXPECT_EQ(token, Token("device-1", 1767225600));
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);

    EXPECT_TRUE(GDPR::Instance().BackendUpToDate());
    EXPECT_EQ(GDPR::Instance().UserId(), 1);
    EXPECT_EQ(Changes, 1);
    const auto file = UserIdProvider::FilePath();
    // The id is stored as eight bytes, lowest first: 1 becomes 01 followed by seven zero bytes,
    // which is this text in Base64.
    EXPECT_EQ(FileText(file), "AQAAAAAAAAA=");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask strips the file type; what is left must be read and write for the owner and nothing
    // for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The preference holds the same text as the file, which lets it step in when the file is lost
    // or damaged.
    EXPECT_EQ(Engine::Preferences::Instance().GetString("com.brasmo.gdpr.user"), "AQAAAAAAAAA=");
    // Neither the advertising id, the device id nor the key may show up in any log line.
    for (const auto& entry : log.Sink().Entries()) {
        EXPECT_EQ(entry.Message.find("ad-1"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("device-1"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(Key), std::string::npos) << entry.Message;
    }

    Fresh(); // the next start reads the id back and sends nothing new
    EXPECT_EQ(GDPR::Instance().UserId(), 1);
    EXPECT_TRUE(GDPR::Instance().BackendUpToDate());
}

TEST_F(GdprTest, TheAdvertisingIdIsBlankWheneverTrackingIsOff) {
    struct Case {
        std::optional<Engine::AdvertisingIdAnswer> Answer;
        const char* Idfa;
        const char* Error;
    };
    // The id is sent only when tracking is on and there is no error. The third case has tracking
    // on but an error, so its id is blanked too; the last has no answer at all, which makes the
    // fake device refuse the request.
    const Case cases[] = {
        {Engine::AdvertisingIdAnswer{"ad-2", true, ""}, "ad-2", ""},
        {Engine::AdvertisingIdAnswer{"ad-2", false, ""}, "", "TRACKING_DISABLED"},
        {Engine::AdvertisingIdAnswer{"ad-2", true, "LIMITED"}, "", "LIMITED"},
        {std::nullopt, "", "NOT_SUPPORTED"},
    };
    // The server remembers requests across Fresh, and each case adds two. The third case therefore
    // starts at 4 and reads requests 4 and 5.
    std::size_t sent = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Error);
        Fresh();
        Device->Advertising = test.Answer;
        Server.AnswerWith(200, GoodReply);
        GDPR::Instance().AcceptPolicy();
        // The registration must finish before the status check starts, or the two requests could
        // arrive in either order.
        ASSERT_TRUE(Requests(sent + 1));
        GDPR::Instance().CheckNewPolicy();
        ASSERT_TRUE(Requests(sent + 2));
        const auto seen = Server.Seen();
        const auto body = nlohmann::json::parse(seen[sent].Body);
        EXPECT_EQ(body["idfa"], test.Idfa);
        EXPECT_EQ(body["idfaError"], test.Error);
        EXPECT_EQ(seen[sent + 1].Path, "/policy/status");
        // The ampersands on both sides make this match the whole value, so an empty id is found as
        // "&idfa=&" and a leftover id would fail.
        EXPECT_NE(seen[sent + 1].Query.find(std::string("&idfa=") + test.Idfa + "&"), std::string::npos) << seen[sent + 1].Query;
        sent += 2;
    }
}

TEST_F(GdprTest, BadRegistrationRepliesAreRetriedEveryFiveSeconds) {
    const auto good = TestCertificate::Make(Folder.Path(), "good");
    const auto other = TestCertificate::Make(Folder.Path(), "other");
    struct Case {
        const char* Name;
        int Status;
        const char* Body;
        bool WrongCertificate = false;
    };
    const Case cases[] = {
        {"server error", 500, "{}"},
        {"garbage", 200, "<html>oops"},
        {"error-shaped success", 200, R"({"status":"error","errorDto":[{"message":"no","code":"E1"}]})"},
        {"null data", 200, R"({"status":"ok","data":null})"},
        {"wrong member type", 200, R"({"data":{"id":"one"}})"},
        {"redirect", 302, ""},
        {"wrong certificate", 200, GoodReply, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        std::unique_ptr<LoopbackServer> tls;
        if (test.WrongCertificate) {
            // The server presents the first certificate while the client trusts only the other
            // one. The connection fails before a request is served, which is why the attempt
            // counts are skipped for this case.
            tls = std::make_unique<LoopbackServer>(&good);
            Fresh(tls->Url());
            Engine::Net::Http::SetCertificateAuthorities(other.Certificate);
        } else {
            Fresh();
        }
        LoopbackServer& server = tls ? *tls : Server;
        // The plain server is shared by the cases, so attempts are counted from here.
        const std::size_t before = server.Count();
        server.Answer([&test](const SeenRequest&, httplib::Response& response) {
            response.status = test.Status;
            // If the client followed the redirect, the second request would lift the count above
            // one.
            if (test.Status == 302) response.set_redirect("/policy/elsewhere");
            else response.set_content(test.Body, "application/json");
        });
        auto attempts = [&] { return server.Count() - before; };
        auto answered = [] { return FramesUntil([] { return Engine::Net::Http::Pending() == 0; }); };
        GDPR::Instance().AcceptPolicy();
        ASSERT_TRUE(answered());
        // The retry is due five seconds after a failure. At 4.5 seconds there must still be one
        // attempt; the 0.6 seconds added below make 5.1 and bring the second.
        App().RunSeconds(4.5);
        if (!test.WrongCertificate) {
            EXPECT_EQ(attempts(), 1u); // no tight loop
        }
        EXPECT_EQ(Engine::Net::Http::Pending(), 0u);
        // The service counts as registering during the wait as well, and that makes the extra
        // UploadToServer call below send nothing.
        EXPECT_TRUE(GDPR::Instance().IsRegistering());
        EXPECT_FALSE(GDPR::Instance().BackendUpToDate());
        GDPR::Instance().UploadToServer(); // one registration at a time
        EXPECT_EQ(Engine::Net::Http::Pending(), 0u);
        App().RunSeconds(0.6);
        ASSERT_TRUE(answered());
        if (!test.WrongCertificate) {
            EXPECT_EQ(attempts(), 2u);
        }
        EXPECT_FALSE(GDPR::Instance().BackendUpToDate());

        // The certificate is now trusted and the server answers properly, so the next retry, the
        // third attempt, has to succeed.
        if (test.WrongCertificate) Engine::Net::Http::SetCertificateAuthorities(good.Certificate);
        server.AnswerWith(200, GoodReply);
        App().RunSeconds(5.1);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(GDPR::Instance().BackendUpToDate());
        EXPECT_EQ(GDPR::Instance().UserId(), 1);
        EXPECT_EQ(GDPR::Instance().PolicyState(), State::Accepted);
        if (!test.WrongCertificate) {
            EXPECT_EQ(attempts(), 3u);
        }
        Engine::Net::Http::SetCertificateAuthorities({});
        // The folder outlives Fresh, so the stored id and the accepted answer are wiped here.
        // Otherwise the next case would start already registered and its checks for an unfinished
        // registration would fail.
        std::filesystem::remove(UserIdProvider::FilePath());
        Engine::Preferences::Instance().DeleteAll();
        Engine::Preferences::Instance().Save();
    }
}

TEST_F(GdprTest, AStatusReplyMarksAnOutdatedPolicyAndHandsOutTheId) {
    // Holds a space, an ampersand and an equals sign, which would break the query apart if they
    // were not percent-encoded.
    Device->DeviceId = "dev &1=x";
    GDPR::Instance().SetPolicyState(State::Accepted);
    Server.AnswerWith(200, R"({"data":{"id":5,"acceptedLastPolicy":false}})");
    GDPR::Instance().CheckNewPolicy();
    ASSERT_TRUE(Requests(1));
    EXPECT_EQ(GDPR::Instance().PolicyState(), State::Outdated);
    EXPECT_EQ(GDPR::Instance().UserId(), 5);
    EXPECT_EQ(Changes, 1);
    const auto seen = Server.Seen();
    EXPECT_EQ(seen[0].Method, "GET");
    EXPECT_EQ(seen[0].Query, "deviceId=dev%20%261%3Dx&idfa=&time=1767225600");
    // Signed over the raw id, although the query carries it encoded.
    EXPECT_EQ(seen[0].Header("token"), Token("dev &1=x", 1767225600));

    Fresh(); // the same id again: no callback; a current policy keeps the state
    GDPR::Instance().SetPolicyState(State::Accepted);
    Server.AnswerWith(200, R"({"data":{"id":5,"acceptedLastPolicy":true}})");
    GDPR::Instance().CheckNewPolicy();
    ASSERT_TRUE(Requests(2));
    EXPECT_EQ(GDPR::Instance().PolicyState(), State::Accepted);
    EXPECT_EQ(Changes, 0);

    Fresh(); // an error-shaped success changes nothing and is asked again after 60 s
    GDPR::Instance().SetPolicyState(State::Accepted);
    Server.AnswerWith(200, R"({"status":"error"})");
    GDPR::Instance().CheckNewPolicy();
    ASSERT_TRUE(Requests(3));
    EXPECT_EQ(GDPR::Instance().PolicyState(), State::Accepted);
    EXPECT_EQ(GDPR::Instance().UserId(), 5);
    // Just short of the 60 second wait, so the count stays at three; the next 1.1 seconds pass it
    // and the fourth request goes out.
    App().RunSeconds(59);
    EXPECT_EQ(Server.Count(), 3u);
    App().RunSeconds(1.1);
    EXPECT_TRUE(Requests(4));
}

TEST_F(GdprTest, StatusFailuresAndLostAnswers) {
    GDPR::Instance().SetPolicyState(State::Accepted);
    // Set by hand so that the first request is a plain status check and not a registration.
    GDPR::Instance().SetBackendUpToDate(true);
    Server.AnswerWith(500, "{}");
    GDPR::Instance().CheckNewPolicy();
    ASSERT_TRUE(Requests(1));
    GDPR::Instance().CheckNewPolicy(); // a check already waits
    App().RunSeconds(59);
    EXPECT_EQ(Server.Count(), 1u);
    App().RunSeconds(1.1);
    ASSERT_TRUE(Requests(2));

    // The backend lost the answer: it is registered again.
    Server.Answer([](const SeenRequest& request, httplib::Response& response) {
        // Both paths return the same body, so the 404 alone must cause the new registration.
        response.status = request.Path == "/policy/status" ? 404 : 200;
        response.set_content(GoodReply, "application/json");
    });
    App().RunSeconds(60.1);
    ASSERT_TRUE(Requests(4));
    ASSERT_TRUE(Settled());
    const auto seen = Server.Seen();
    EXPECT_EQ(seen[2].Path, "/policy/status");
    EXPECT_EQ(seen[3].Path, "/policy/accept");
    EXPECT_TRUE(GDPR::Instance().BackendUpToDate());

    Fresh(); // no network: no request until it comes back
    Reachable = Engine::Net::NetworkReachability::NotReachable;
    GDPR::Instance().CheckNewPolicy();
    App().RunSeconds(30);
    EXPECT_EQ(Server.Count(), 4u);
    // A carrier connection counts as a network too. With the 30 seconds already spent offline, the
    // next 30.1 take the check past its 60 second wait.
    Reachable = Engine::Net::NetworkReachability::ReachableViaCarrierDataNetwork;
    App().RunSeconds(30.1);
    EXPECT_TRUE(Requests(5));
}

TEST_F(GdprTest, WithoutABackendTheAnswerStaysOnTheDevice) {
    Fresh("");
    auto config = std::make_shared<com::brasmo::backend::BackendConfig>();
    // Replaces the configuration from Fresh with one that has no servers. Accepting still works
    // locally, but no request is sent and no retry loop is left running.
    GDPR::Instance().SetConfig(config);
    GDPR::Instance().AcceptPolicy();
    GDPR::Instance().CheckNewPolicy();
    Frames(30);
    EXPECT_EQ(Engine::Net::Http::Pending(), 0u);
    EXPECT_EQ(Server.Count(), 0u);
    EXPECT_EQ(GDPR::Instance().PolicyState(), State::Accepted);
    EXPECT_FALSE(GDPR::Instance().BackendUpToDate());
    EXPECT_FALSE(GDPR::Instance().IsRegistering());
}

TEST_F(GdprTest, TheShippedConfigurationHasNoBackendAndNoKey) {
    auto config = com::brasmo::backend::BackendConfig::Load();
    ASSERT_NE(config, nullptr);
    // The lookup returns null for a build type that is not configured, as the Debug check below
    // shows, so the pointer is tested before use.
    const auto* release = config->GetServerConfig("Release");
    ASSERT_NE(release, nullptr);
    EXPECT_TRUE(release->URL().empty());
    EXPECT_TRUE(release->Key().empty());
    EXPECT_EQ(config->GetServerConfig("Debug"), nullptr);
}

TEST_F(GdprTest, TermsAndPrivacyOpenTheMakersPages) {
    GDPR::Instance().OpenTerms();
    GDPR::Instance().OpenPrivacy();
    EXPECT_EQ(Device->Opened, (std::vector<std::string>{"https://maker.example/terms", "https://maker.example/privacy"}));
    // Only an https address with a host and without spaces or line breaks may be opened. The
    // refused texts include other schemes and one that looks like a command line option.
    const std::pair<const char*, bool> cases[] = {
        {"https://maker.example/terms", true},
        {"http://maker.example/terms", false},
        {"https://", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(Engine::DesktopDeviceServices::IsOpenableUrl(url), openable) << url;
}

// The consent step of the first scene with the real service and a window that accepts on demand.
class AcceptingWindow final : public Quarvel::IAgreementWindow {
public:
    void Show(std::function<void()> onAccepted) override {
        ++Shown;
        // Kept so that the test decides when the player accepts; Accept is empty until Show has
        // run.
        Accept = std::move(onAccepted);
    }
    int Shown = 0;
    std::function<void()> Accept;
};

TEST_F(GdprTest, AFirstStartWithoutTheBackendGoesOnAndSendsTheAnswerAgainNextTime) {
    Server.AnswerWith(503, "{}");
    // Builds the first scene's consent step. The entry point starts inactive, since activating it
    // is what the step does when consent is settled, and the fields are filled before the first
    // frame runs. GDPR::Shared() is asked on each call, so after Fresh the step gets the current
    // service.
    auto start = [this] {
        auto window = std::make_shared<AcceptingWindow>();
        auto entry = Engine::GameObject::Create("EntryPoint");
        entry->SetActive(false);
        auto step = Engine::GameObject::Create("Gdpr")->AddComponent<Quarvel::GdprSceneController>();
        step->consent = GDPR::Shared();
        step->agreement = window;
        step->entryPoint = entry;
        Frames(1);
        return std::pair{window, entry};
    };
    auto [window, entry] = start();
    ASSERT_EQ(window->Shown, 1);
    EXPECT_FALSE(entry->ActiveSelf());
    window->Accept();
    EXPECT_TRUE(entry->ActiveSelf()); // the game never waits for the backend
    ASSERT_TRUE(Requests(1));
    App().RunSeconds(5.1);
    ASSERT_TRUE(Requests(2));
    EXPECT_FALSE(GDPR::Instance().BackendUpToDate());

    Fresh(); // the next start: accepted, so no window; the answer goes out again, then the status
    Server.AnswerWith(200, GoodReply);
    auto [second, secondEntry] = start();
    EXPECT_EQ(second->Shown, 0);
    EXPECT_TRUE(secondEntry->ActiveSelf());
    // Two requests from the first start plus two from this one. The server's list still holds the
    // old pair, so the new ones are at 2 and 3.
    ASSERT_TRUE(Requests(4));
    ASSERT_TRUE(Settled());
    const auto seen = Server.Seen();
    std::set<std::string> paths{seen[2].Path, seen[3].Path}; // both go out at once
    EXPECT_EQ(paths, (std::set<std::string>{"/policy/accept", "/policy/status"}));
    EXPECT_TRUE(GDPR::Instance().BackendUpToDate());
    EXPECT_EQ(GDPR::Instance().UserId(), 1);
}

using UserIdTest = GdprTest;

TEST_F(UserIdTest, TheBase64FormOfTheId) {
    EXPECT_EQ(UserIdProvider::Encode(1), "AQAAAAAAAAA=");
    EXPECT_EQ(UserIdProvider::Encode(0), "AAAAAAAAAAA=");
    // All eight bytes are FF, so the sign survives the round trip.
    EXPECT_EQ(UserIdProvider::Encode(-1), "//////////8=");
    struct Case {
        const char* Text;
        std::optional<std::int64_t> Id;
    };
    // Bytes are read lowest first: 01 02 up to 08 gives 0x0807060504030201. White space around the
    // text is accepted, but fewer than eight bytes, missing padding or a foreign character gives
    // no id.
    const Case cases[] = {
        {"AQAAAAAAAAA=", 1},
        {"//////////8=", -1},
        {"AQIDBAUGBwg=", 0x0807060504030201},
        {"AQIDBAUGBwgJCg==", 0x0807060504030201}, // longer: its first 8 bytes
        {" AQAAAAAAAAA=\n", 1},
        {"AQAAAAAAAA==", std::nullopt}, // 7 bytes
        {"AQAAAAAAAAA", std::nullopt},  // not padded
        {"AQAAAAAA*AA=", std::nullopt},
        {"AQAA=AAAAAA=", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& test : cases) {
        std::string error;
        EXPECT_EQ(UserIdProvider::Decode(test.Text, error), test.Id) << test.Text;
        // The error text is set exactly when no id comes back.
        EXPECT_EQ(error.empty(), test.Id.has_value()) << test.Text;
    }
}

TEST_F(UserIdTest, TheFileWinsAndABadFileFallsThroughToThePreference) {
    struct Case {
        const char* Name;
        std::optional<std::string> File;
        std::optional<std::string> Preference;
        std::int64_t Id;
    };
    // The file and the preference hold different ids, 2 and 3, so the result shows which one was
    // used. The long file is valid Base64 whose first eight bytes would read as 0; the expected 3
    // shows it is refused as a whole.
    const Case cases[] = {
        {"file and preference", "AgAAAAAAAAA=", "AwAAAAAAAAA=", 2},
        {"only the preference", std::nullopt, "AwAAAAAAAAA=", 3},
        {"truncated file", "AgAAAA==", "AwAAAAAAAAA=", 3},
        {"file not base64", "hello!", "AwAAAAAAAAA=", 3},
        {"long file", std::string(4096, 'A'), "AwAAAAAAAAA=", 3},
        {"both bad", "x", "y", 0},
        {"nothing", std::nullopt, std::nullopt, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        std::filesystem::remove(Folder.Path() / "user");
        std::filesystem::remove(Folder.Path() / "preferences.json");
        // Written before Fresh so that the new start finds it, while the preference is set
        // afterwards on the new application.
        if (test.File) std::ofstream(Folder.Path() / "user", std::ios::binary) << *test.File;
        Fresh();
        if (test.Preference) Engine::Preferences::Instance().SetString("com.brasmo.gdpr.user", *test.Preference);
        Engine::ScopedLogCapture log;
        EXPECT_EQ(UserIdProvider::UserId(), test.Id);
        // An error is expected only when a file exists and did not supply the id. Id 2 marks the
        // one case where it did; a missing file is normal and logs no error.
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) > 0, test.Id != 2 && test.File.has_value()) << "a bad file is reported";
    }
}

} // namespace
} // namespace QuarvelTest
