#pragma once

#include <cstdint>
#include <string>

// The poll of the message server. It is dormant: see timer_form.h.

namespace qpx::xmlclient::inline QPXMessagingModule {

constexpr std::uint16_t messageServerPort = 1492;

struct MessageCounts {
    std::int32_t MessageCount = 0;
    std::int32_t DocumentsInStaging = 0;
    /// 1 or 0.
    std::int32_t UserEnabled = 0;
    std::int32_t OpenTasks = 0;

    bool operator==(const MessageCounts&) const = default;
};

constexpr std::uint16_t MakeWord(std::uint8_t low, std::uint8_t high)
{
    return static_cast<std::uint16_t>(high << 8 | low);
}

/// Asks for one user's counts, and serves events while it waits up to two seconds for them. A server that cannot be
/// reached leaves `counts` as they are; one that gives no whole reply makes them all 0.
void PollMessageServer(const std::string& server, std::int32_t userId, MessageCounts& counts,
                       std::uint16_t port = messageServerPort);

} // namespace qpx::xmlclient::inline QPXMessagingModule
