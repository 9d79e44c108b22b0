#pragma once

#include <cstdint>
#include <string>

// The poll of the message server. It is dormant: nothing makes a frmTimer or lets it tick.

namespace qpx::xmlclient {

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

/// What would run the poll on every tick of a timer.
struct frmTimer {
    static inline MessageCounts results;

    void TimerControl_Timer() const { PollMessageServer(serverName, userId, results); }

    std::int32_t userId = 0;
    std::string serverName;
};

} // namespace qpx::xmlclient
