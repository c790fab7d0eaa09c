/*
 * Loads XML documents over HTTP from a server on the loopback address and checks both the parsed
 * result and the text of the errors. SetUp() registers the routes and then starts the server; the
 * tests build their addresses with Url(), which needs the server to be running.
 */
#include "core/persistence/SaveDocuments.h"
#include "support/RouteServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

namespace X = Ostrel::Utils::XmlUtils;

// A loopback document server; "/private" wants basic authorization for user:s3cret.
class XmlFromUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Server.Get("/defs.xml", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<?xml version=\"1.0\"?><defs><!-- tuning --><level id=\"1\"/></defs>", "application/xml");
        });
        Server.Get("/private", [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") != "Basic dXNlcjpzM2NyZXQ=") {
                response.status = 401;
                return;
            }
            response.set_content("<secret/>", "application/xml");
        });
        Server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.set_content("<defs><level", "application/xml"); });
        // The target address is built when a request arrives and not during registration, because
        // the server has not been started at this point.
        Server.Get("/moved", [this](const httplib::Request&, httplib::Response& response) { response.set_redirect(Url("/defs.xml")); });
        ASSERT_GT(Loopback.Start(), 0);
    }
    std::string Url(const std::string& path) const { return Loopback.Url(path); }

    QuarvelTest::RouteServer Loopback;
    // A reference into Loopback, which has to be declared first since members are initialised in
    // the order of their declaration.
    httplib::Server& Server = Loopback.Server;
};

TEST_F(XmlFromUrlTest, LoadsTheDocumentWithItsComments) {
    const auto document = X::LoadXmlDocumentFromUrl(Url("/defs.xml"));
    ASSERT_NE(document, nullptr);
    const auto defs = document->child("defs");
    // pugixml drops comments by default, so finding one here shows that the loader asks for them.
    EXPECT_EQ(defs.first_child().type(), pugi::node_comment);
    EXPECT_STREQ(defs.child("level").attribute("id").value(), "1");

    const auto secret = X::LoadXmlDocumentFromUrl(Url("/private"), "user", "s3cret");
    EXPECT_TRUE(secret->child("secret"));
}

TEST_F(XmlFromUrlTest, FailuresThrowNamingTheAddressButNotTheSecret) {
    struct Case {
        const char* Name;
        std::string Url;
        const char* Secret; // basic authorization with user "user" when set
        const char* Says;
    };
    // The redirect leads to /defs.xml, which the test above loads without trouble, so that case
    // fails because of the redirect and not because of the document.
    const Case cases[] = {
        {"a wrong secret", Url("/private"), "guess-me", "HTTP status 401"},
        {"no such document", Url("/none"), nullptr, "HTTP status 404"},
        {"not well-formed", Url("/broken"), nullptr, "is not well-formed XML"},
        {"plain http to another machine", "http://defs.test/defs.xml", nullptr, "https is required"},
        {"a redirect to plain http", Url("/moved"), nullptr, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            if (c.Secret) {
                X::LoadXmlDocumentFromUrl(c.Url, "user", c.Secret);
            } else {
                X::LoadXmlDocumentFromUrl(c.Url);
            }
            // Reached only when the load returned normally. It does not throw, so the catch below
            // cannot mistake it for the expected error.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The message has to name the address that was asked for; in the redirect case that is
            // /moved, not its target.
            EXPECT_NE(message.find(c.Url), std::string::npos) << message;
            EXPECT_NE(message.find(c.Says), std::string::npos) << message;
            if (c.Secret) {
                EXPECT_EQ(message.find(c.Secret), std::string::npos) << message;
            }
        }
    }
}

} // namespace
