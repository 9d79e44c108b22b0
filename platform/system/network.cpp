#include "platform/system/network.h"

#include <QString>
#include <QUrl>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace qpx::system {

namespace {

constexpr int connectMilliseconds = 3000;

struct Attempt {
    std::unique_ptr<Socket> socket;
    /// 0 when the socket is connected, else the reason as an errno value.
    int error = 0;
};

int awaitConnection(int descriptor)
{
    pollfd writable{.fd = descriptor, .events = POLLOUT};
    if (poll(&writable, 1, connectMilliseconds) <= 0)
        return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

Attempt tryToConnect(const std::string& host, int port, int family)
{
    const addrinfo wanted{.ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0)
        return {.error = EHOSTUNREACH};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    const int descriptor = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return {.error = errno};
    Attempt attempt{std::make_unique<Socket>(descriptor)};
    if (connect(descriptor, found->ai_addr, found->ai_addrlen) != 0)
        attempt.error = errno == EINPROGRESS ? awaitConnection(descriptor) : errno;
    return attempt;
}

} // namespace

bool isNetworkAlive()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (running && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

bool isDestinationReachable(const std::string& destination)
{
    constexpr int httpPort = 80;
    constexpr int httpsPort = 443;
    QString address = QString::fromStdString(destination).replace('\\', '/');
    if (!address.contains("//"))
        address.prepend("//");
    const QUrl url(address);

    // A ping needs privileges, so we knock at the web ports instead. A refusal is an answer too.
    const auto answersAt = [&](int port) {
        const int error = tryToConnect(url.host().toStdString(), port, AF_UNSPEC).error;
        return error == 0 || error == ECONNREFUSED;
    };
    return url.port() > 0 ? answersAt(url.port()) : answersAt(httpPort) || answersAt(httpsPort);
}

std::unique_ptr<Socket> Socket::connect(const std::string& host, std::uint16_t port)
{
    Attempt attempt = tryToConnect(host, port, AF_INET);
    return attempt.error == 0 ? std::move(attempt.socket) : nullptr;
}

Socket::~Socket()
{
    close(descriptor_);
}

bool Socket::send(std::span<const std::uint8_t> bytes)
{
    return ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::optional<std::size_t> Socket::receive(std::span<std::uint8_t> buffer)
{
    const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (count > 0)
        return count;
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return std::nullopt;
}

} // namespace qpx::system
