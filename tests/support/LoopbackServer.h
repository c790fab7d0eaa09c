/*
 * Serves GET and POST requests on the loopback address inside the test process and keeps a copy of
 * each, so a test can check what a client sent. A request comes in on one of httplib's threads, is
 * stored under the mutex and is answered by the handler set at that moment; the test thread sets
 * the handler and reads the stored requests under the same mutex. FramesUntil keeps the engine
 * running on the test thread while such an exchange is under way. For TLS the certificate files
 * must exist before the server is built.
 */
#pragma once

// A cpp-httplib server on 127.0.0.1 for tests of the HTTP paths, plain or TLS with a
// certificate made at test time.

#include "engine/Application.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuarvelTest {

// A self-signed certificate for 127.0.0.1 and localhost, written as PEM files.
struct TestCertificate {
    std::filesystem::path Certificate;
    std::filesystem::path Key;

    static TestCertificate Make(const std::filesystem::path& folder, const std::string& name) {
        TestCertificate made{folder / (name + ".crt"), folder / (name + ".key")};
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // X.509 numbers its versions from zero, so 2 is version 3, which the extensions need.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(std::hash<std::string>{}(name)&0x7FFFFFFF));
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
        X509_set_pubkey(cert, key);
        X509_NAME* subject = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(cert, subject);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        for (auto [id, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            X509_add_ext(cert, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers the key, names and extensions set above.
        X509_sign(cert, key, EVP_sha256());
        if (FILE* out = std::fopen(made.Certificate.c_str(), "w")) {
            PEM_write_X509(out, cert);
            std::fclose(out);
        }
        if (FILE* out = std::fopen(made.Key.c_str(), "w")) {
            PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(out);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
        return made;
    }
};

// What the server saw of one request.
struct SeenRequest {
    std::string Method;
    std::string Path;
    std::string Query; // the raw target after '?'
    std::string Body;
    httplib::Headers Headers;

    std::string Header(const std::string& name) const {
        // Header names compare without regard to case, and a missing header looks the same as an
        // empty one.
        auto found = Headers.find(name);
        return found == Headers.end() ? std::string() : found->second;
    }
};

class LoopbackServer {
public:
    using Handler = std::function<void(const SeenRequest&, httplib::Response&)>;

    // Plain http, or TLS with the certificate when given.
    explicit LoopbackServer(const TestCertificate* tls = nullptr) {
        if (tls) {
            _server = std::make_unique<httplib::SSLServer>(tls->Certificate.c_str(), tls->Key.c_str());
        } else {
            _server = std::make_unique<httplib::Server>();
        }
        _server->set_keep_alive_max_count(1); // so that stopping it waits for no idle connection
        auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
        _server->Get(".*", handler);
        _server->Post(".*", handler);
        // Binding happens before the thread starts, so the port is known by the time Url can be
        // called.
        _port = _server->bind_to_any_port("127.0.0.1");
        // The constructor waits until the server runs; stopping it earlier could have no effect
        // and leave the join waiting.
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _scheme = tls ? "https" : "http";
    }
    ~LoopbackServer() {
        // Once the join returns, no request can still be using the members that are about to be
        // destroyed.
        _server->stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return _scheme + "://127.0.0.1:" + std::to_string(_port); }

    // The answer for every request from now on.
    void Answer(Handler answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }
    void AnswerWith(int status, std::string body) {
        Answer([status, body](const SeenRequest&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    std::vector<SeenRequest> Seen() const {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _seen.size();
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        SeenRequest seen;
        seen.Method = request.method;
        seen.Path = request.path;
        // For /a?x=1&y=2 the query is x=1&y=2, still percent-encoded as sent.
        const auto mark = request.target.find('?');
        seen.Query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
        seen.Body = request.body;
        seen.Headers = request.headers;
        Handler answer;
        {
            // The request is stored before it is answered, so a client that has its answer is
            // already counted. The handler is copied and called outside the lock, so a slow one,
            // or one that calls Seen or Count, blocks nobody.
            std::lock_guard lock(_mutex);
            _seen.push_back(seen);
            answer = _answer;
        }
        if (answer) {
            answer(seen, response);
        } else {
            response.status = 200;
        }
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::string _scheme;
    mutable std::mutex _mutex;
    std::vector<SeenRequest> _seen;
    Handler _answer;
};

// Steps frames until the condition holds or the wall-clock limit passes.
inline bool FramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    // The condition is tested before the first frame, so one that already holds steps none.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Engine::Application::Instance().Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace QuarvelTest
