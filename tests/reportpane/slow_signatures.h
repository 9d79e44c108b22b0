#pragma once

#include "tests/support/loopback_server.h"
#include "tests/support/process.h"

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

// The server of signature pictures, slow in each of the ways that a real one can be.

namespace qpx::reportpane {

class SlowSignatures {
public:
    /// A picture in a blue that nothing else of a report is drawn in.
    static constexpr auto picture =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 20'><rect width='100' height='20' fill='#142878'/></svg>";

    /// Whether a PDF shows the picture. No other colour of it is this blue.
    static bool isDrawnIn(const std::string& pdf)
    {
        const std::string drawing = test::runProgram({"pdftocairo", "-svg", pdf, "-"}).output;
        return std::regex_search(drawing, std::regex(R"(rgb\(7\.84[0-9]*%, ?15\.68[0-9]*%, ?47\.05)"));
    }

    /// "127.0.0.1:PORT", for the page's host name.
    std::string host() const { return server_.address(); }

    /// Lets the held picture of signature 3 go.
    void release() { released_ = true; }

    /// Waits a little for the viewer to close the connections that it gave up on, and tells how many it has closed.
    int closedConnections() const
    {
        for (int tries = 0; tries < 100 && closed_ < started_; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return closed_;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds patience{30};

    /// Signature 1 trickles in a byte at a time, 2 never comes, 3 comes whole once released, and 4 is refused by a
    /// server that closes the connection at once. None of them lasts more than half a minute, so that a viewer
    /// that cannot give up still ends. A page releases 3 by asking for "/release", and learns from "/loading" how many
    /// of 1 and 2 are on their way.
    void serve(test::Peer& peer)
    {
        const auto request = peer.readRequest();
        if (!request)
            return;
        const auto isFor = [&](std::string_view address) { return request->head.find(address) != npos; };
        if (isFor("GET /release ")) {
            release();
            peer.write(test::httpReply("released"));
        } else if (isFor("GET /loading ")) {
            peer.write(test::httpReply(std::to_string(loading_)));
        } else if (isFor("?id=1 ") || isFor("?id=2 ")) {
            ++started_;
            ++loading_;
            closed_ += isFor("?id=1 ") ? trickle(peer) : staySilent(peer);
            --loading_;
        } else if (isFor("?id=3 ")) {
            for (const auto end = Clock::now() + patience; !released_ && Clock::now() < end;)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            peer.write(test::httpReply(picture, "Content-Type: image/svg+xml\r\n"));
        }
    }

    /// Whether the client closed the connection.
    static bool trickle(test::Peer& peer)
    {
        peer.write("HTTP/1.1 200 OK\r\nContent-Type: image/svg+xml\r\nContent-Length: 100000\r\n\r\n<svg");
        for (const auto end = Clock::now() + patience; Clock::now() < end;) {
            if (!peer.write(" "))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    static bool staySilent(test::Peer& peer)
    {
        peer.read(1);
        return true;
    }

    static constexpr auto npos = std::string::npos;
    std::atomic<bool> released_ = false;
    std::atomic<int> started_ = 0;
    std::atomic<int> loading_ = 0;
    std::atomic<int> closed_ = 0;
    // Last, so that its threads stop before the rest goes.
    test::LoopbackServer server_{[this](test::Peer& peer) { serve(peer); }};
};

} // namespace qpx::reportpane
