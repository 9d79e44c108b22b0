#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A server that says exactly what a test tells it to, for the replies that no sound server gives.

namespace qpx::test {

struct HttpRequest {
    /// The request line and the headers.
    std::string head;
    std::string body;
};

/// The server's end of one connection.
class Peer {
public:
    explicit Peer(int descriptor) : descriptor_(descriptor) {}

    /// Fewer bytes only when the connection has ended.
    std::string read(std::size_t count);
    /// Nothing when the connection has ended.
    std::optional<HttpRequest> readRequest();
    /// False once the client has closed the connection.
    bool write(std::string_view bytes);

private:
    int descriptor_;
};

/// A whole HTTP reply. Each of the `headers` ends with CR LF.
std::string httpReply(std::string_view body, std::string_view headers = {}, int status = 200);

/// Listens on a free loopback port. Each connection has a thread of its own, and is closed when `serve` returns.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Peer&)> serve);
    ~LoopbackServer();

    std::uint16_t port() const { return port_; }
    /// "127.0.0.1:PORT".
    std::string address() const;

private:
    void acceptConnections();

    std::function<void(Peer&)> serve_;
    int listener_;
    std::uint16_t port_ = 0;
    std::vector<std::pair<int, std::thread>> connections_;
    std::thread acceptor_;
};

/// Answers the requests that it gets with the replies, in their order, and keeps the requests. After a reply that is
/// empty, or shorter than it says, it closes the connection.
class ScriptedServer {
public:
    explicit ScriptedServer(std::list<std::string> replies);

    std::string address() const { return server_.address(); }
    std::vector<HttpRequest> requests() const;
    int connections() const;

private:
    void serve(Peer& peer);

    mutable std::mutex mutex_;
    std::list<std::string> replies_;
    std::vector<HttpRequest> requests_;
    int connections_ = 0;
    LoopbackServer server_;
};

} // namespace qpx::test
