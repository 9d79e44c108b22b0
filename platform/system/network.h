#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace qpx::system {

/// Whether any network interface but the loopback is up and has an address.
bool isNetworkAlive();

/// Whether the machine that a name, an IP address, a URL or a network path stands for answers within a few seconds.
bool isDestinationReachable(const std::string& destination);

/// A TCP connection over IPv4. Destroying it closes it.
class Socket {
public:
    /// Connects to the host's first address. The result is a null pointer when the name is unknown or nobody accepts.
    static std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port);

    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// Sends a short message without waiting, and tells whether all of it went.
    bool send(std::span<const std::uint8_t> bytes);
    /// Takes what has arrived, without waiting: the number of bytes, or nothing when the connection has ended.
    std::optional<std::size_t> receive(std::span<std::uint8_t> buffer);

private:
    int descriptor_;
};

} // namespace qpx::system
