/*
 * Sends requests through the HTTP client to a server on the local machine and checks both the
 * replies and what the server saw. Replies arrive through a callback while frames run, never
 * inside Send, so the fixture steps frames until the answer is there. A request that gets no
 * usable answer still calls back, with status 0 and an error text, while a real answer keeps the
 * server's status whether it is a success or not. Only a cancelled request stays silent.
 */
#include "engine/net/Http.h"

#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace QuarvelTest {
namespace {

using Engine::Net::Http;
using Engine::Net::HttpRequest;
using Engine::Net::HttpResponse;
using Engine::Net::SchemePolicy;

class HttpTest : public TestWorld {
protected:
    // Sends and steps frames until the answer; the answer.
    std::optional<HttpResponse> Exchange(HttpRequest request) {
        // The callback writes to this local through a reference, so the function has to keep
        // stepping frames until the answer has come.
        std::optional<HttpResponse> reply;
        Http::Send(std::move(request), [&reply](const HttpResponse& response) { reply = response; });
        EXPECT_FALSE(reply.has_value()) << "answered inside Send";
        EXPECT_TRUE(FramesUntil([&] { return reply.has_value(); }));
        // Empty if no answer came within the frames allowed; the failed expectation above has
        // already been recorded by then.
        return reply;
    }
    TempDir Folder;
};

TEST_F(HttpTest, AGetAndAPostReachTheServerWithTheirHeadersAndBody) {
    LoopbackServer server;
    // A status other than 200, so the test also shows that success covers more than that one code.
    server.AnswerWith(201, R"({"ok":true})");
    HttpRequest get;
    get.Url = server.Url() + "/status?x=1";
    get.Headers = {{"token", "abc"}};
    auto reply = Exchange(get);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Status, 201);
    EXPECT_TRUE(reply->IsSuccessStatusCode());
    EXPECT_EQ(reply->Body, R"({"ok":true})");

    HttpRequest post;
    post.Verb = HttpRequest::Method::Post;
    post.Url = server.Url() + "/policy/accept";
    post.Body = R"({"a":1})";
    post.ContentType = "application/json";
    ASSERT_TRUE(Exchange(post));
    const auto seen = server.Seen();
    // Checked before indexing. The requests were exchanged one after the other, so the GET is
    // first.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Method, "GET");
    EXPECT_EQ(seen[0].Query, "x=1");
    EXPECT_EQ(seen[0].Header("token"), "abc");
    EXPECT_EQ(seen[1].Method, "POST");
    EXPECT_EQ(seen[1].Body, R"({"a":1})");
    EXPECT_EQ(seen[1].Header("Content-Type"), "application/json");
}

TEST_F(HttpTest, FailuresAnswerWithoutAStatusOrWithTheirOwn) {
    LoopbackServer server;
    server.Answer([](const SeenRequest& request, httplib::Response& response) {
        // Sleeps well past the 150 ms timeout of the client, so the client gives up first.
        if (request.Path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (request.Path == "/moved") response.set_redirect("/elsewhere");
        if (request.Path == "/error") response.status = 500;
        // One byte over the limit, the smallest reply that must be refused.
        if (request.Path == "/big") response.set_content(std::string(Http::MaxReplyBytes + 1, 'x'), "text/plain");
    });
    HttpRequest slow;
    slow.Url = server.Url() + "/slow";
    slow.Timeout = std::chrono::milliseconds(150);
    auto timedOut = Exchange(slow);
    // Status 0 stands for no usable answer, and the reason is in the error text.
    EXPECT_EQ(timedOut->Status, 0);
    EXPECT_FALSE(timedOut->Error.empty());

    HttpRequest moved;
    moved.Url = server.Url() + "/moved";
    EXPECT_EQ(Exchange(moved)->Status, 302); // not followed

    HttpRequest error;
    error.Url = server.Url() + "/error";
    EXPECT_FALSE(Exchange(error)->IsSuccessStatusCode());

    HttpRequest big;
    big.Url = server.Url() + "/big";
    auto tooBig = Exchange(big);
    EXPECT_EQ(tooBig->Status, 0);
    // A reply over the limit is dropped whole, not handed over cut short.
    EXPECT_TRUE(tooBig->Body.empty());
    // One for each request sent. Following the redirect to /elsewhere would have made it five.
    EXPECT_EQ(server.Count(), 4u);
}

TEST_F(HttpTest, TlsNeedsACertificateTheClientTrusts) {
    // Two unrelated certificates: the server presents the first, and the second serves as an
    // authority that does not vouch for it.
    const auto good = TestCertificate::Make(Folder.Path(), "good");
    const auto other = TestCertificate::Make(Folder.Path(), "other");
    LoopbackServer server(&good);
    server.AnswerWith(200, "{}");
    HttpRequest request;
    request.Url = server.Url() + "/policy/status";

    auto untrusted = Exchange(request); // the system's authorities do not know it
    EXPECT_EQ(untrusted->Status, 0);
    EXPECT_FALSE(untrusted->Error.empty());

    // Having some authority set is not enough; it must be the one behind the server's certificate.
    Http::SetCertificateAuthorities(other.Certificate);
    EXPECT_EQ(Exchange(request)->Status, 0);

    // Replaces the authority for the requests that follow, so the same request now succeeds.
    Http::SetCertificateAuthorities(good.Certificate);
    auto trusted = Exchange(request);
    EXPECT_EQ(trusted->Status, 200);
    EXPECT_EQ(server.Count(), 1u); // the refused handshakes never reached the handler
}

TEST_F(HttpTest, AddressesByPolicy) {
    struct Case {
        const char* Url;
        SchemePolicy Policy;
        bool Allowed;
    };
    // Plain http passes under HttpsOnly for loopback hosts alone, with or without a port. The host
    // is compared as a whole, so 127.0.0.1.example is an ordinary name and is refused. Allowing
    // plain http opens no other scheme: file stays refused.
    const Case cases[] = {
        {"https://backend.example/policy", SchemePolicy::HttpsOnly, true},
        {"http://backend.example/policy", SchemePolicy::HttpsOnly, false},
        {"http://127.0.0.1:8080/policy", SchemePolicy::HttpsOnly, true},
        {"http://localhost/policy", SchemePolicy::HttpsOnly, true},
        {"http://[::1]:99/", SchemePolicy::HttpsOnly, true},
        {"http://127.0.0.1.example/", SchemePolicy::HttpsOnly, false},
        {"ftp://127.0.0.1/", SchemePolicy::HttpsOnly, false},
        {"file:///etc/passwd", SchemePolicy::PlainHttpAllowed, false},
        {"http://site.example/", SchemePolicy::PlainHttpAllowed, true},
        {"not a url", SchemePolicy::PlainHttpAllowed, false},
    };
    for (const auto& test : cases) {
        // The check returns the reason for a refusal, so an empty text means that the address is
        // allowed.
        EXPECT_EQ(Http::CheckAddress(test.Url, test.Policy).empty(), test.Allowed) << test.Url;
    }
    std::optional<HttpResponse> reply;
    HttpRequest refused;
    refused.Url = "http://backend.example/policy";
    // A refused address is reported like any other failure, through the callback on a later frame,
    // so callers need only one path for errors.
    Http::Send(refused, [&reply](const HttpResponse& response) { reply = response; });
    EXPECT_FALSE(reply);
    Frames(1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Status, 0);
    EXPECT_NE(reply->Error.find("https"), std::string::npos);
}

TEST_F(HttpTest, ACancelledRequestNeverCallsBack) {
    LoopbackServer server;
    HttpRequest request;
    request.Url = server.Url() + "/";
    bool called = false;
    const auto id = Http::Send(request, [&called](const HttpResponse&) { called = true; });
    Http::Cancel(id);
    // The request is forgotten inside Cancel, before any frame has run.
    EXPECT_EQ(Http::Pending(), 0u);
    // Gives an answer already on its way time to arrive, so that a late callback would show.
    Frames(30);
    EXPECT_FALSE(called);
}

TEST(UrlEncodeTest, QueryValuesByCharacter) {
    // Letters, digits and - _ . ~ stay as they are, and other characters are escaped byte by byte,
    // so a two-byte character gives two escapes. A space becomes %20, not a plus. Escaping & and =
    // keeps a value from adding a parameter of its own to the query.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abcXYZ019-_.~", "abcXYZ019-_.~"},
        {"a b", "a%20b"},
        {"a&idfa=x", "a%26idfa%3Dx"},
        {"1+2/3?#", "1%2B2%2F3%3F%23"},
        {"\xC3\xBC", "%C3%BC"},
        {"%", "%25"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(Engine::Net::UrlEncode(text), encoded) << text;
}

} // namespace
} // namespace QuarvelTest
