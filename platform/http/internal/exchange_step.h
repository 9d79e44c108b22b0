#pragma once

#include "platform/automation/error.h"
#include "platform/http/fetch.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

// The requests of a fetch one at a time, for a transfer that the event loop drives instead of one that waits.

namespace qpx::http::internal {

/// One request of a fetch, set up on a handle that the caller performs.
class ExchangeStep {
public:
    virtual ~ExchangeStep() = default;

    /// Once the handle has finished with `code`: the reply, or nothing when it redirects, in which case `message` has
    /// become the request to send next. Raises what `fetch` would raise.
    virtual std::optional<Reply> finish(CURLcode code, Message& message) = 0;
};

/// Sets up `curl`, a handle of the caller's own, to send the message as `fetch` would. The step refers to the message
/// and the limits, and resets the handle when it is destroyed.
std::unique_ptr<ExchangeStep> prepareExchange(CURL* curl, const Message& message, const Limits& limits);

/// The error of a fetch whose redirects have passed its limit, where `message` would have gone next.
Error endlessRedirects(const Message& message);

} // namespace qpx::http::internal
