#pragma once

#include "platform/automation/error.h"
#include "platform/http/fetch.h"

#include <functional>
#include <memory>
#include <variant>

namespace qpx::http {

/// How a fetch ended: with its reply, or with the error that `fetch` would have raised.
using Outcome = std::variant<Reply, Error>;

/// A fetch that goes on while the event loop serves everything else. Destroying it abandons the request and closes its
/// connection, which is safe at any time, also from inside the call that reports its end.
class Transfer {
public:
    virtual ~Transfer() = default;
};

/// Sends the message as `fetch` does, with the page's cookies, the same limits, redirects and errors, but returns at
/// once. `ended` is called once, from the event loop and never from inside this call, unless the transfer is destroyed
/// first. It must not throw.
[[nodiscard]] std::unique_ptr<Transfer> startFetch(Message message, const Limits& limits,
                                                   std::function<void(Outcome)> ended);

} // namespace qpx::http
