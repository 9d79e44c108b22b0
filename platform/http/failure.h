#pragma once

#include "platform/automation/error.h"

namespace qpx::http {

/// The error numbers of a request that got no reply.
enum class Failure : std::int32_t {
    TimedOut = -2147012894,
    InvalidAddress = -2147012891,
    HostNotFound = -2147012889,
    CannotConnect = -2147012867,
    ConnectionLost = -2147012866,
    UntrustedServer = -2147012851,
    InvalidReply = -2147012744,
};

inline Error errorFor(Failure failure, const std::string& description)
{
    return Error(static_cast<std::int32_t>(failure), "Microsoft.XMLHTTP", description);
}

} // namespace qpx::http
