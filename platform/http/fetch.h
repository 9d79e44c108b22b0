#pragma once

#include "platform/http/url.h"

#include <chrono>
#include <vector>

namespace qpx::http {

struct Header {
    std::string name;
    std::string value;
};

struct Message {
    std::string method = "GET";
    Url url;
    std::vector<Header> headers;
    std::string body;
};

struct Reply {
    std::int32_t status = 0;
    std::string contentType;
    /// The bytes as the server wrote them, once any compression is undone.
    std::string body;
};

struct Limits {
    std::chrono::seconds connecting{15};
    /// How long a server may send nothing at all.
    std::chrono::seconds silence{120};
    std::size_t replyBytes = 512 * 1024 * 1024;
    int redirects = 10;
};

/// Sends the message with the page's cookies, follows redirects and waits for the whole reply. Any status is a reply;
/// a failure to get one raises an Error with a number of failure.h. Connections are kept for the next call.
Reply fetch(Message message, const Limits& limits = {});

} // namespace qpx::http
