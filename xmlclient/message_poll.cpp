#include "xmlclient/message_poll.h"

#include "platform/system/clock.h"
#include "platform/system/network.h"

#include <array>

namespace qpx::xmlclient::inline QPXMessagingModule {

namespace {

constexpr system::Milliseconds patience{2000};
constexpr system::Milliseconds pause{10};

/// Both directions carry 32-bit numbers, lowest byte first.
using Request = std::array<std::uint8_t, 4>;
using Reply = std::array<std::uint8_t, 16>;

Request requestFor(std::int32_t userId)
{
    Request bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(userId >> (8 * i));
    return bytes;
}

MessageCounts countsIn(const Reply& reply)
{
    const auto numberAt = [&](std::size_t at) -> std::int32_t {
        return MakeWord(reply[at + 2], reply[at + 3]) << 16 | MakeWord(reply[at], reply[at + 1]);
    };
    return {.MessageCount = numberAt(0),
            .DocumentsInStaging = numberAt(4),
            .UserEnabled = numberAt(8) == 0,
            .OpenTasks = numberAt(12)};
}

std::optional<Reply> awaitReply(system::Socket& socket)
{
    const auto deadline = system::clock().uptime() + patience;
    Reply reply{};
    std::span<std::uint8_t> missing(reply);
    while (const auto received = socket.receive(missing)) {
        missing = missing.subspan(*received);
        if (missing.empty())
            return reply;
        if (system::clock().uptime() >= deadline)
            break;
        system::clock().wait(pause);
    }
    return std::nullopt;
}

} // namespace

void PollMessageServer(const std::string& server, std::int32_t userId, MessageCounts& counts, std::uint16_t port)
{
    const auto socket = system::Socket::connect(server, port);
    if (!socket)
        return;
    const auto reply = socket->send(requestFor(userId)) ? awaitReply(*socket) : std::nullopt;
    counts = reply ? countsIn(*reply) : MessageCounts();
}

} // namespace qpx::xmlclient::inline QPXMessagingModule
