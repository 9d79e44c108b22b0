#include "tests/support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace qpx::test {

namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";

std::size_t contentLengthIn(const std::string& head)
{
    constexpr std::string_view header = "Content-Length: ";
    const std::size_t found = head.find(header);
    return found == std::string::npos ? 0 : std::stoul(head.substr(found + header.size()));
}

bool isWhole(const std::string& reply)
{
    const std::size_t head = reply.find(endOfHead);
    return head != std::string::npos && reply.size() == head + endOfHead.size() + contentLengthIn(reply);
}

} // namespace

std::string Peer::read(std::size_t count)
{
    std::string bytes(count, '\0');
    const ssize_t received = count ? recv(descriptor_, bytes.data(), count, MSG_WAITALL) : 0;
    bytes.resize(received > 0 ? received : 0);
    return bytes;
}

std::optional<HttpRequest> Peer::readRequest()
{
    std::string head;
    while (!head.ends_with(endOfHead)) {
        const std::string next = read(1);
        if (next.empty())
            return std::nullopt;
        head += next;
    }
    return HttpRequest{head, read(contentLengthIn(head))};
}

bool Peer::write(std::string_view bytes)
{
    return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string httpReply(std::string_view body, std::string_view headers, int status)
{
    return "HTTP/1.1 " + std::to_string(status) + " Reply\r\n" + std::string(headers) +
           "Content-Length: " + std::to_string(body.size()) + std::string(endOfHead) + std::string(body);
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> serve)
    : serve_(std::move(serve)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer()
{
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    for (auto& [descriptor, thread] : connections_) {
        shutdown(descriptor, SHUT_RDWR);
        thread.join();
        close(descriptor);
    }
}

std::string LoopbackServer::address() const
{
    return "127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::acceptConnections()
{
    for (int descriptor; (descriptor = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections_.emplace_back(descriptor, [this, descriptor] {
            Peer peer(descriptor);
            serve_(peer);
            shutdown(descriptor, SHUT_RDWR);
        });
    }
}

ScriptedServer::ScriptedServer(std::list<std::string> replies)
    : replies_(std::move(replies)), server_([this](Peer& peer) { serve(peer); })
{
}

std::vector<HttpRequest> ScriptedServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

int ScriptedServer::connections() const
{
    const std::lock_guard lock(mutex_);
    return connections_;
}

void ScriptedServer::serve(Peer& peer)
{
    for (bool first = true; const auto request = peer.readRequest(); first = false) {
        std::string reply;
        {
            const std::lock_guard lock(mutex_);
            connections_ += first;
            requests_.push_back(*request);
            if (replies_.empty())
                return;
            reply = std::move(replies_.front());
            replies_.pop_front();
        }
        peer.write(reply);
        if (!isWhole(reply))
            return;
    }
}

} // namespace qpx::test
