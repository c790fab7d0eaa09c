#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace QuarvelTest {

// An HTTP server on 127.0.0.1 with routes of its own: add the handlers to Server, then Start.
// (LoopbackServer.h answers every path with one handler and records what it saw.)
class RouteServer {
public:
    ~RouteServer() { Stop(); }

    // The port, 0 when no port could be had.
    int Start() {
        Port = Server.bind_to_any_port("127.0.0.1");
        if (Port <= 0) return 0;
        _thread = std::thread([this] { Server.listen_after_bind(); });
        while (!Server.is_running()) std::this_thread::yield();
        return Port;
    }
    void Stop() {
        Server.stop();
        if (_thread.joinable()) _thread.join();
    }
    std::string Url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(Port) + path; }

    httplib::Server Server;
    int Port = 0;

private:
    std::thread _thread;
};

} // namespace QuarvelTest
