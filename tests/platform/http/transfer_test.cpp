#include "platform/http/transfer.h"

#include "platform/http/page.h"
#include "platform/system/clock.h"
#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"

#include <atomic>
#include <thread>

namespace qpx::http {
namespace {

using test::httpReply;
using test::ScriptedServer;
using ::testing::ElementsAre;

std::string described(const Outcome& outcome)
{
    if (const auto* const error = std::get_if<Error>(&outcome))
        return "error " + std::to_string(error->number());
    const auto& reply = std::get<Reply>(outcome);
    return std::to_string(reply.status) + " " + reply.contentType + " " + reply.body;
}

std::string fetchedAtOnce(const Message& message, const Limits& limits)
{
    try {
        return described(fetch(message, limits));
    } catch (const Error& error) {
        return described(error);
    }
}

/// Serves events until the transfer ends, which destroys it from inside its own report of the end.
std::string fetchedMeanwhile(const Message& message, const Limits& limits)
{
    std::optional<std::string> outcome;
    std::unique_ptr<Transfer> transfer;
    transfer = startFetch(message, limits, [&](Outcome ended) {
        outcome = described(ended);
        transfer.reset();
    });
    EXPECT_FALSE(outcome) << "The end is reported only from the event loop";
    for (int turns = 0; !outcome && turns < 1000; ++turns)
        system::clock().wait(system::Milliseconds(10));
    return outcome.value_or("still running");
}

TEST(Transfer, EndsAsAFetchWouldButFromTheEventLoop)
{
    const std::string again = httpReply("", "Location: /again\r\n", 302);
    const std::string cookies = "Set-Cookie: a=2\r\nContent-Type: image/svg+xml\r\n";
    const std::list<std::string> cases[] = {
        {httpReply("<svg/>", cookies)},
        {httpReply("", "Set-Cookie: b=3\r\nLocation: /next\r\n", 307), httpReply("<svg/>", cookies)},
        {httpReply("eleven long")},
        {again, again, httpReply("late")},
        {httpReply("", "Location: file:///etc/passwd\r\n", 302)},
        {"not HTTP at all"},
        {""},
    };
    for (const auto& replies : cases) {
        SCOPED_TRACE(replies.front());
        std::vector<std::string> outcomes;
        std::vector<std::string> cookiesAfterwards;
        std::vector<std::vector<test::HttpRequest>> requests;
        for (const auto& way : {&fetchedAtOnce, &fetchedMeanwhile}) {
            const ScriptedServer server(replies);
            page() = {};
            page().setUrl(Url::parse("http://clinic.test/"));
            page().setConnectTo(server.address());
            page().setCookie("a=1");
            outcomes.push_back(
                way({.url = Url::parse("http://clinic.test/first")}, {.replyBytes = 10, .redirects = 1}));
            cookiesAfterwards.push_back(page().cookies());
            requests.push_back(server.requests());
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
        EXPECT_EQ(cookiesAfterwards[1], cookiesAfterwards[0]);
        ASSERT_EQ(requests[1].size(), requests[0].size());
        for (std::size_t i = 0; i < requests[0].size(); ++i)
            EXPECT_EQ(requests[1][i].head, requests[0][i].head);
    }
    page() = {};

    const Message refused{.url = Url::parse("http://127.0.0.1:1/")};
    EXPECT_EQ(fetchedMeanwhile(refused, {}), fetchedAtOnce(refused, {}));
}

TEST(Transfer, GoesOnWhileThePageDoesOtherWorkAndStopsWhenItIsDestroyed)
{
    std::atomic<bool> closed = false;
    const test::LoopbackServer trickling([&](test::Peer& peer) {
        peer.readRequest();
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        while (peer.write("."))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        closed = true;
    });
    const ScriptedServer other({httpReply("meanwhile")});

    bool ended = false;
    auto transfer =
        startFetch({.url = Url::parse("http://" + trickling.address())}, {}, [&](Outcome) { ended = true; });
    std::vector<std::string> meanwhile;
    const auto timer = system::clock().setAlarm(system::Milliseconds(100), [&] {
        meanwhile.push_back(fetch({.url = Url::parse("http://" + other.address())}).body);
    });
    for (int turns = 0; meanwhile.empty() && turns < 1000; ++turns)
        system::clock().wait(system::Milliseconds(10));
    EXPECT_THAT(meanwhile, ElementsAre("meanwhile"));
    EXPECT_FALSE(ended);

    transfer.reset();
    for (int turns = 0; !closed && turns < 500; ++turns)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(closed);
    system::clock().wait(system::Milliseconds(100));
    EXPECT_FALSE(ended);

    // A server that says nothing at all meets the limit, which libcurl keeps through the event loop.
    const test::LoopbackServer silent([](test::Peer& peer) { peer.read(1'000'000); });
    const Message message{.url = Url::parse("http://" + silent.address())};
    EXPECT_EQ(fetchedMeanwhile(message, {.silence = std::chrono::seconds(1)}),
              fetchedAtOnce(message, {.silence = std::chrono::seconds(1)}));
}

} // namespace
} // namespace qpx::http
