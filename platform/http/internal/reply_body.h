#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qpx::http::internal {

/// The body of a reply as it arrives, which may not grow past a limit. Its room doubles in steps that end at the limit
/// itself, so that it never exceeds the limit and the room that it leaves when it grows is at most half of it. Since the
/// system gives memory only to the bytes that are written, a body that grows to its limit costs no more than the limit,
/// even while it moves.
class ReplyBody {
public:
    explicit ReplyBody(std::size_t limit) : limit_(limit) {}

    /// Makes room at once for the length that the server announces, which must be that of the body as it is stored.
    void expect(std::size_t length);

    /// False, and the body as it was, when the data would take it past the limit.
    bool append(std::string_view data);

    std::size_t size() const { return text_.size(); }
    std::string take() { return std::move(text_); }

private:
    std::size_t roomFor(std::size_t size) const;

    std::size_t limit_;
    std::string text_;
};

} // namespace qpx::http::internal
