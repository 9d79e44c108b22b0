/*
 * Tests Url, Page, Request and fetch against small servers that run on this machine. The Requests
 * fixture sets up the shared page(), whose address is clinic.test while its connections go to a
 * scripted server. A test then sends through the fixture's request, and compares what that reports
 * with what the server recorded. Failures are expected as errors with a given number.
 */
#include "platform/http/request.h"

#include "platform/automation/classes.h"
#include "platform/http/failure.h"
#include "platform/http/page.h"
#include "platform/xml/document.h"
#include "tests/support/automation.h"
#include "tests/support/loopback_server.h"
#include "tests/support/tls_server.h"

namespace qpx::http {
namespace {

using test::httpReply;
using test::ScriptedServer;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class Requests : public ::testing::Test {
protected:
    // The page outlives the test, so it is emptied here; otherwise its cookies and its server's
    // address would reach the next test.
    ~Requests() override { page() = {}; }

    static void servePageFrom(const ScriptedServer& server)
    {
        // Requests name clinic.test in their Host header and cookies belong to it, though the
        // connection goes to the local server.
        page().setUrl(Url::parse("http://clinic.test/start.asp"));
        page().setConnectTo(server.address());
    }

    // An address such as "/two.asp" is resolved against the page's own. Each call opens the same
    // request object anew, so a test can send several times.
    void send(const std::string& method, const std::string& address, const Variant& body = {})
    {
        request.Open(method, address);
        request.send(body);
    }

    Request request;
};

TEST(Url, ParsesHttpAddressesAndRefusesTheRest)
{
    // The scheme and the host become lower case, the path keeps its case, and the fragment is
    // dropped.
    const Url url = Url::parse("HTTPS://Clinic.Test:8443/a/B.asp?id=7#top");
    EXPECT_EQ(url.host, "clinic.test");
    EXPECT_EQ(url.port, 8443);
    EXPECT_EQ(url.text(), "https://clinic.test:8443/a/B.asp?id=7");
    EXPECT_EQ(Url::parse("http://clinic.test").text(), "http://clinic.test/");
    // 99999 lies beyond 65535, the highest port, and a line break in an address could start a
    // header of its own.
    for (const char* bad : {"", "clinic", "file:///etc/passwd", "ftp://a/", "http://a:99999/", "http://a/\r\nX: 1"})
        EXPECT_ERROR(Failure::InvalidAddress, Url::parse(bad)) << bad;
    // The é is two bytes in UTF-8, C3 and A9, and each is escaped by itself.
    EXPECT_EQ(encodeQueryValue("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
}

TEST(Page, KeepsCookiesAsABrowserDoes)
{
    Page page;
    // The second a replaces the first in its place, and the expiry date in the past removes gone.
    // Only the first "=" parts a name from its value, so b holds "x=y". The line break ends c's
    // value at 3, and the empty text adds nothing.
    for (const char* cookie :
         {"a=1; path=/", " b = x=y ", "gone=1", "a=2", "gone=; expires=Thu, 01 Jan 1970 00:00:01 GMT", "id=7; HttpOnly",
          "tls=1; Secure", "c=3\r\nX-Forged: 1", ""})
        page.setCookie(cookie);

    // What the page may read lacks id, which is HttpOnly. The header for a server does carry id,
    // and carries tls too when the address is https.
    EXPECT_EQ(page.cookies(), "a=2; b=x=y; c=3");
    EXPECT_EQ(page.cookieHeaderFor(Url::parse("http://localhost:81/")), "a=2; b=x=y; id=7; c=3");
    EXPECT_EQ(page.cookieHeaderFor(Url::parse("https://localhost/")), "a=2; b=x=y; id=7; tls=1; c=3");
    // The port plays no part above, but the host must match as a whole: localhost.example is not
    // localhost.
    EXPECT_EQ(page.cookieHeaderFor(Url::parse("http://localhost.example/")), "");
    EXPECT_ERROR(Failure::InvalidAddress, page.setConnectTo("no-port"));
}

TEST_F(Requests, PostTextAndBytesOverOneConnection)
{
    // The second reply is not UTF-8: its byte E9 is the é of windows-1252, which responseText must
    // convert. Its status of 500 still counts as a reply and not as an error.
    ScriptedServer server(
        {httpReply("<a>é</a>"), httpReply("caf\xE9", "Content-Type: text/html; charset=windows-1252\r\n", 500)});
    servePageFrom(server);

    const auto byName = createObject("Microsoft.XMLHTTP");
    byName->call("open", "POST", "http://clinic.test/one.asp?x=1", false);
    byName->call("setRequestHeader", "content-type", "text/xml");
    byName->call("send", "<é/>");
    EXPECT_EQ(byName->call("status"), Variant(200));
    EXPECT_EQ(byName->child("responseXML")->call("xml"), Variant("<a>é</a>"));

    send("POST", "/two.asp", Bytes{0, 255, 0});
    EXPECT_EQ(request.status(), 500);
    EXPECT_EQ(request.responseText(), "café");
    // The second body is no XML, so the document exists but has no child.
    EXPECT_EQ(objectAs<xml::Document>(request.responseXML())->firstChild(), nullptr);

    const auto requests = server.requests();
    EXPECT_THAT(requests[0].head, StartsWith("POST /one.asp?x=1 HTTP/1.1\r\nHost: clinic.test\r\n"));
    EXPECT_THAT(requests[0].head, HasSubstr("content-type: text/xml"));
    EXPECT_EQ(requests[0].body, "<é/>");
    // Without its first letter the pattern finds the header with either a capital or a small c.
    EXPECT_THAT(requests[1].head, Not(HasSubstr("ontent-Type")));
    // The length is given because the text would otherwise end at its first zero byte.
    EXPECT_EQ(requests[1].body, std::string("\0\xFF\0", 3));
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(Requests, ShareCookiesWithThePagesHostAloneEvenAcrossRedirects)
{
    ScriptedServer elsewhere({httpReply("there", "Set-Cookie: planted=1\r\n")});
    // After the 307 the POST is repeated with its body; after the 302 it becomes a GET. The second
    // redirect leads to another address, which is not the page's host.
    ScriptedServer own({httpReply("", "Set-Cookie: b=2\r\nSet-Cookie: a=3\r\nLocation: /next\r\n", 307),
                        httpReply("", "Location: http://" + elsewhere.address() + "/out\r\n", 302)});
    servePageFrom(own);
    page().setCookie("a=1");

    send("POST", "/first", "record");

    EXPECT_EQ(request.responseText(), "there");
    EXPECT_THAT(own.requests()[0].head, HasSubstr("Cookie: a=1\r\n"));
    // The new a=3 takes the place of a=1, so it stays ahead of b=2 although the server set b
    // first.
    EXPECT_THAT(own.requests()[1].head, HasSubstr("Cookie: a=3; b=2\r\n"));
    EXPECT_EQ(own.requests()[1].body, "record");
    EXPECT_THAT(elsewhere.requests()[0].head, StartsWith("GET /out "));
    EXPECT_THAT(elsewhere.requests()[0].head, Not(HasSubstr("Cookie")));
    // The other server got no cookie, and the one it tried to plant was not kept.
    EXPECT_EQ(page().cookies(), "a=3; b=2");
}

TEST_F(Requests, NeverPostTwiceWhenAKeptConnectionDrops)
{
    // The empty reply stands for a connection that ends without an answer.
    ScriptedServer server({httpReply("first"), "", httpReply("third")});
    servePageFrom(server);
    send("POST", "/", "1");

    EXPECT_ERROR(Failure::ConnectionLost, send("POST", "/", "2"));
    // A third request would mean that the lost POST was sent again, though the server may already
    // have acted on it.
    EXPECT_EQ(server.requests().size(), 2u);
    // The failed send leaves no earlier text to read: "first" is gone.
    EXPECT_ERROR(ErrorCode::InvalidCall, request.responseText());

    send("POST", "/", "3");
    EXPECT_EQ(request.responseText(), "third");
}

TEST_F(Requests, GoOverHttpsToATrustedServerUnderItsOwnNameOnly)
{
    const test::TlsServer server;
    const auto getFrom = [&](const std::string& host) {
        page().setUrl(Url::parse("https://" + host));
        page().setConnectTo(server.address());
        send("GET", "/");
    };
    // The name is right, but nothing vouches for the certificate yet.
    EXPECT_ERROR(Failure::UntrustedServer, getFrom("clinic.test"));

    ::setenv("SSL_CERT_FILE", server.certificateFile().c_str(), 1);
    // Now the certificate is known, but it was not made out to this name. The variable holds for
    // the whole process, so it is removed after the last request.
    EXPECT_ERROR(Failure::UntrustedServer, getFrom("impostor.test"));
    getFrom("clinic.test");
    ::unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(request.status(), 200);
    EXPECT_THAT(request.responseText(), HasSubstr("TLS"));
}

TEST_F(Requests, RefuseWhatWouldForgeAHeader)
{
    EXPECT_ERROR(ErrorCode::InvalidCall, request.send());
    EXPECT_ERROR(ErrorCode::InvalidCall, request.Open("GET / HTTP/1.1\r\n", "/"));
    request.Open("GET", "/");
    request.setRequestHeader("Content-Type", "text/xml; charset=\"utf-8\"");
    using namespace std::string_literals;
    // The s suffix keeps the zero byte within the value. Without it the text would end at "1",
    // which is a valid value, and nothing would be refused.
    const std::pair<std::string, std::string> forged[] = {
        {"a", "1\r\nb: 2"}, {"a", "1\nb: 2"},    {"a", "1\rb: 2"}, {"a", "1\0b: 2"s},
        {"a\r\nb", "2"},    {"Host: evil", "2"}, {"", "2"},
    };
    for (const auto& [name, value] : forged)
        EXPECT_ERROR(ErrorCode::InvalidCall, request.setRequestHeader(name, value)) << name << ": " << value;
}

TEST(Fetch, GivesUpOnRepliesThatPassALimit)
{
    const std::string again = httpReply("", "Location: /again\r\n", 302);
    // With room for 10 bytes and one redirect, "eleven long" is one byte too many, and the second
    // "again" is one redirect too many. "late" would fit, so that case can fail by its redirects
    // alone.
    const struct {
        std::list<std::string> replies;
        Failure failure;
    } cases[] = {
        {{httpReply("eleven long")}, Failure::InvalidReply},
        {{again, again, httpReply("late")}, Failure::InvalidReply},
        {{httpReply("", "Location: file:///etc/passwd\r\n", 302)}, Failure::InvalidAddress},
        {{"not HTTP at all"}, Failure::InvalidReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replies.front());
        const ScriptedServer server(c.replies);
        EXPECT_ERROR(c.failure,
                     fetch({.url = Url::parse("http://" + server.address())}, {.replyBytes = 10, .redirects = 1}));
    }
}

TEST(Fetch, TimesOutOnASilentServerAndReportsAnAbsentOne)
{
    Message message;
    {
        // The server reads on without answering, so the connection stays open and only the limit
        // on silence can end the wait.
        const test::LoopbackServer silent([](test::Peer& peer) { peer.read(1'000'000); });
        message.url = Url::parse("http://" + silent.address());
        EXPECT_ERROR(Failure::TimedOut, fetch(message, {.silence = std::chrono::seconds(1)}));
    }
    // The server ended with its block, so nothing listens at the message's address any more.
    EXPECT_ERROR(Failure::CannotConnect, fetch(message));
}

} // namespace
} // namespace qpx::http
