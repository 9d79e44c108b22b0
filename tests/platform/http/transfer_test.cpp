/*
 * Checks that a transfer run from the event loop ends as a blocking fetch does. The two helpers
 * fetchedAtOnce and fetchedMeanwhile take the same message and limits and give an Outcome, so that
 * a test can loop over both and compare them through described. Further tests destroy a transfer
 * while it runs, and measure with AllocationWatch how much memory a body takes. The shared page()
 * carries cookies from one fetch to the next, so it is emptied where they matter.
 */
#include "platform/http/transfer.h"

#include "platform/http/failure.h"
#include "platform/http/page.h"
#include "platform/system/clock.h"
#include "tests/platform/http/allocation_watch.h"
#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"

#define ZLIB_CONST
#include <zlib.h>

#include <atomic>
#include <thread>

namespace qpx::http {
namespace {

using test::httpReply;
using test::ScriptedServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives an error's number but not its description, so the two ways may differ in their wording. A
// reply reads like "200 image/svg+xml <svg/>".
std::string described(const Outcome& outcome)
{
    if (const auto* const error = std::get_if<Error>(&outcome))
        return "error " + std::to_string(error->number());
    const auto& reply = std::get<Reply>(outcome);
    return std::to_string(reply.status) + " " + reply.contentType + " " + reply.body;
}

Outcome fetchedAtOnce(const Message& message, const Limits& limits)
{
    // Turns a thrown error into a value, in the form in which a transfer reports it.
    try {
        return fetch(message, limits);
    } catch (const Error& error) {
        return error;
    }
}

/// Serves events until the transfer ends, which destroys it from inside its own report of the end.
Outcome fetchedMeanwhile(const Message& message, const Limits& limits)
{
    std::optional<Outcome> outcome;
    // Declared before the call to startFetch because the report refers to it, in order to reset
    // it.
    std::unique_ptr<Transfer> transfer;
    transfer = startFetch(message, limits, [&](Outcome ended) {
        outcome = std::move(ended);
        transfer.reset();
    });
    // A report from within startFetch would reset a pointer that is still empty, and the
    // assignment would then fill it with a transfer that has ended.
    EXPECT_FALSE(outcome) << "The end is reported only from the event loop";
    // A thousand waits of 10 ms bound the loop, so a transfer that never ends gives an error
    // instead of hanging the test.
    for (int turns = 0; !outcome && turns < 1000; ++turns)
        system::clock().wait(system::Milliseconds(10));
    return std::move(outcome).value_or(Error(ErrorCode::InvalidCall, "The transfer is still running"));
}

/// The text as gzip would compress it.
std::string gzipped(std::string_view text)
{
    z_stream stream{};
    // Adding 16 to the window bits tells zlib to write a gzip header and trailer in place of its
    // own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room enough for the worst case, so a single call with Z_FINISH completes
    // the stream. The text is then cut to the bytes that were written.
    std::string compressed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = compressed.size();
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}

TEST(Transfer, EndsAsAFetchWouldButFromTheEventLoop)
{
    const std::string again = httpReply("", "Location: /again\r\n", 302);
    const std::string cookies = "Set-Cookie: a=2\r\nContent-Type: image/svg+xml\r\n";
    // The limits below are 10 bytes and one redirect. "<svg/>" has 6 bytes and passes even after
    // its redirect, while "eleven long" has 11 and fails, as does the second "again".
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
            // Server and page start afresh for each way. Otherwise the cookies that the first way
            // received would show in the second way's requests.
            const ScriptedServer server(replies);
            page() = {};
            page().setUrl(Url::parse("http://clinic.test/"));
            page().setConnectTo(server.address());
            page().setCookie("a=1");
            outcomes.push_back(
                described(way({.url = Url::parse("http://clinic.test/first")}, {.replyBytes = 10, .redirects = 1})));
            cookiesAfterwards.push_back(page().cookies());
            requests.push_back(server.requests());
        }
        EXPECT_EQ(outcomes[1], outcomes[0]);
        EXPECT_EQ(cookiesAfterwards[1], cookiesAfterwards[0]);
        // Stops the test when the counts differ, since the loop below uses one count to index both
        // lists.
        ASSERT_EQ(requests[1].size(), requests[0].size());
        for (std::size_t i = 0; i < requests[0].size(); ++i)
            EXPECT_EQ(requests[1][i].head, requests[0][i].head);
    }
    page() = {};

    const Message refused{.url = Url::parse("http://127.0.0.1:1/")};
    EXPECT_EQ(described(fetchedMeanwhile(refused, {})), described(fetchedAtOnce(refused, {})));
}

TEST(Transfer, GoesOnWhileThePageDoesOtherWorkAndStopsWhenItIsDestroyed)
{
    // Atomic because the server sets it while the test's thread reads it, and declared first so
    // that it outlives the server.
    std::atomic<bool> closed = false;
    const test::LoopbackServer trickling([&](test::Peer& peer) {
        peer.readRequest();
        // At one byte every 20 ms this length would take over half an hour, so the transfer cannot
        // complete during the test.
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        // A write fails once the client has closed the connection, which ends the loop.
        while (peer.write("."))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        closed = true;
    });
    const ScriptedServer other({httpReply("meanwhile")});

    bool ended = false;
    auto transfer =
        startFetch({.url = Url::parse("http://" + trickling.address())}, {}, [&](Outcome) { ended = true; });
    std::vector<std::string> meanwhile;
    // The alarm goes off while events are served, so this blocking fetch runs to its end inside a
    // callback while the transfer is still open.
    const auto timer = system::clock().setAlarm(system::Milliseconds(100), [&] {
        meanwhile.push_back(fetch({.url = Url::parse("http://" + other.address())}).body);
    });
    for (int turns = 0; meanwhile.empty() && turns < 1000; ++turns)
        system::clock().wait(system::Milliseconds(10));
    EXPECT_THAT(meanwhile, ElementsAre("meanwhile"));
    EXPECT_FALSE(ended);

    transfer.reset();
    // Sleeps without serving events, so the connection must be closed by the destruction itself
    // and not by a later turn of the loop.
    for (int turns = 0; !closed && turns < 500; ++turns)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(closed);
    // Serves events once more, so that a report still waiting in the loop would show itself.
    system::clock().wait(system::Milliseconds(100));
    EXPECT_FALSE(ended);

    // A server that says nothing at all meets the limit, which libcurl keeps through the event loop.
    const test::LoopbackServer silent([](test::Peer& peer) { peer.read(1'000'000); });
    const Message message{.url = Url::parse("http://" + silent.address())};
    EXPECT_EQ(described(fetchedMeanwhile(message, {.silence = std::chrono::seconds(1)})),
              described(fetchedAtOnce(message, {.silence = std::chrono::seconds(1)})));
}

TEST(Transfer, KeepsABodyWithinItsLimitWhateverTheServerAnnounces)
{
    // The bound for a growing body comes to 1,000,000 + 500,000 + 65,536 = 1,565,536 bytes.
    constexpr std::size_t limit = 1'000'000;
    // While a body grows, it holds its old room and its new one.
    constexpr std::size_t mostHeldWhileGrowing = limit + limit / 2 + 64 * 1024;
    std::string text;
    // A row has at most 60 bytes, so some 50,000 rows make up the text, and row * 7919 stays near
    // 400 million, within an int.
    for (int row = 0; text.size() < 3 * limit; ++row)
        text += "<row><Name>Whitlock, Mabel</Name><Visit>" + std::to_string(row * 7919 % 100'000) + "</Visit></row>\n";
    // At 600,000 bytes this is under the limit but over half of it, so room that doubled without
    // regard to the limit could pass it: 524,288 would become 1,048,576.
    const std::string within = text.substr(0, limit * 6 / 10);
    const std::string compressed = "Content-Encoding: gzip\r\n";

    // A case without a body must fail as too large. The extra byte in the largest block is for the
    // zero that ends a std::string.
    const struct {
        const char* kind;
        std::string reply;
        std::optional<std::string> body;
        std::size_t largestBlock;
        std::size_t mostHeld;
    } cases[] = {
        // The length that the server announces is that of the compressed body, and says nothing of its text.
        {"compressed past the limit", httpReply(gzipped(text), compressed), std::nullopt, limit + 1,
         mostHeldWhileGrowing},
        {"compressed within the limit", httpReply(gzipped(within), compressed), within, limit + 1,
         mostHeldWhileGrowing},
        {"plain until the connection closes", "HTTP/1.1 200 OK\r\n\r\n" + within, within, limit + 1,
         mostHeldWhileGrowing},
        // A plain body takes the room that its length announces at once, and is never copied.
        {"plain of a known length", httpReply(within), within, within.size() + 1, within.size() + 1 + 64 * 1024},
    };
    for (const auto& c : cases) {
        for (const auto& way : {&fetchedAtOnce, &fetchedMeanwhile}) {
            SCOPED_TRACE(std::string(c.kind) + (way == &fetchedAtOnce ? ", waiting" : ", meanwhile"));
            const ScriptedServer server({c.reply});
            const Message message{.url = Url::parse("http://" + server.address())};
            // Made after the server and the message, so that it counts from the fetch onwards. It
            // sees this thread alone, which leaves out what a server's own thread allocates.
            const test::AllocationWatch watch;
            const Outcome outcome = way(message, {.replyBytes = limit});
            EXPECT_LE(watch.largestBlock(), c.largestBlock);
            EXPECT_LE(watch.mostHeld(), c.mostHeld);

            if (const auto* const error = std::get_if<Error>(&outcome)) {
                EXPECT_FALSE(c.body) << error->description();
                EXPECT_EQ(error->number(), static_cast<std::int32_t>(Failure::InvalidReply));
                EXPECT_THAT(error->description(), HasSubstr("too large"));
            } else {
                const std::string& body = std::get<Reply>(outcome).body;
                // Compared outside the macro's own matching, so a failure prints a size and not
                // the whole text. A reply where none was expected fails too, since an empty
                // optional equals no string.
                EXPECT_TRUE(body == c.body) << "a body of " << body.size() << " bytes";
            }
        }
    }
}

} // namespace
} // namespace qpx::http
