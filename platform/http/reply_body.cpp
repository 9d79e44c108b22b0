#include "platform/http/internal/reply_body.h"

#include <algorithm>

namespace qpx::http::internal {

void ReplyBody::expect(std::size_t length)
{
    if (text_.empty())
        text_.reserve(std::min(length, limit_));
}

bool ReplyBody::append(std::string_view data)
{
    if (data.size() > limit_ - text_.size())
        return false;
    if (const std::size_t size = text_.size() + data.size(); size > text_.capacity()) {
        // A string that grows by itself may take twice its room, well past the limit, so this one is given its room.
        // Only an empty string takes exactly what it is asked for.
        std::string grown;
        grown.reserve(roomFor(size));
        grown.append(text_);
        text_.swap(grown);
    }
    text_.append(data);
    return true;
}

/// The smallest of the limit, its half, its quarter and so on that holds the size.
std::size_t ReplyBody::roomFor(std::size_t size) const
{
    std::size_t room = limit_;
    while (room / 2 >= size)
        room /= 2;
    return room;
}

} // namespace qpx::http::internal
