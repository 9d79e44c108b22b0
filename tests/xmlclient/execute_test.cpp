/*
 * Runs QPXExecute against small local servers and checks what it sends, what it returns and what
 * it writes into arguments passed by reference. The CallObject fixture joins the call object to a
 * fake document, a request object and the global page, whose connections it points at the current
 * server. A typical test queues a reply with serve(), calls through save(), and then looks at the
 * result, at `id` and at sent(). Cookies on the fake document switch encryption, and envelopeOf()
 * builds the encrypted replies for that. Failures are followed by a check that the same object can
 * still make a good call.
 */
#include "xmlclient/execute.h"

#include "platform/automation/classes.h"
#include "platform/http/failure.h"
#include "platform/http/page.h"
#include "platform/security/encrypt.h"
#include "tests/support/automation.h"
#include "tests/support/fake_document.h"
#include "tests/support/loopback_server.h"
#include "tests/support/page.h"
#include "tests/support/profile.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/tls_server.h"

namespace qpx::xmlclient {
namespace {

using test::httpReply;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::int32_t invalidResponse = -2147221503;
// QPXEXEC and QPXEXECByteArray accept a reply that begins with this, while QPXEXECAsync refuses
// it, and so does the reader when it stands inside an encrypted envelope.
constexpr auto declaration = "<?xml version=\"1.0\"?>";

std::string replyWith(const std::string& content)
{
    return "<QPXEXEC>" + content + "</QPXEXEC>";
}

// Shows both ways back at once: the parameter turns `id` into 42, and the return value becomes the
// result of the call.
const std::string goodReply = replyWith("<PARAMETERS><PARAMETER PARAMETERTYPE='Long'>42</PARAMETER></PARAMETERS>"
                                        "<RETURNVALUE PARAMETERTYPE='String'>done</RETURNVALUE>");

// The bounds are attributes written out as markup, and the elements are ready ARDATA markup. There
// are no PARAMETERS, so such a reply leaves `id` alone.
std::string arrayReply(const std::string& bounds, const std::string& elements = {})
{
    return replyWith("<RETURNVALUE PARAMETERTYPE='Array()' " + bounds + ">" + elements + "</RETURNVALUE>");
}

/// A reply envelope as the server would write it. It needs the demo profile's keys.
std::string envelopeOf(const std::string& reply)
{
    security::Encrypt security;
    security.SendSide = true;
    // Has to come before the lines below, which read the pass phrase. It travels RSA-encrypted in
    // the place of the method name, and the whole reply travels AES-encrypted as the single String
    // parameter.
    security.SetAESPassPhrase();
    return replyWith("<CLASSNAME>KDQRZ020112</CLASSNAME><METHODNAME>" +
                     security.RSAEncrypt(security.AESPassPhrase, "AYRRQH") +
                     "</METHODNAME><PARAMETERS><PARAMETER PARAMETERTYPE='String'>" + security.AESEncrypt(reply) +
                     "</PARAMETER></PARAMETERS>");
}

// Holds one call object for the length of a test, so that tests can show it working again after a
// failure. No profile is made here; tests that encrypt call makeDemoProfile() first.
class CallObject : public ::testing::Test {
protected:
    CallObject()
    {
        exec->Document = document;
        exec->XMLRequest = createObject("Microsoft.XMLHTTP");
        // The host in this address is never contacted, because serveRaw() sends the connections to
        // the local server.
        http::page().setUrl(http::Url::parse("http://clinic.test/"));
    }
    // The page is global state, so its address and connection target would otherwise carry over
    // into later tests.
    ~CallObject() override { http::page() = {}; }

    // Replaces the server before it, along with the requests that one recorded. The page must be
    // told the address of each new server, or it would go on connecting to the old one.
    void serveRaw(std::list<std::string> replies)
    {
        server.emplace(std::move(replies));
        http::page().setConnectTo(server->address());
    }
    void serve(const std::string& body) { serveRaw({httpReply(body)}); }
    // The first request to the current server. A server must have been set up, and at(0) throws if
    // nothing was sent.
    test::HttpRequest sent() const { return server->requests().at(0); }

    /// Calls with `id` by reference.
    Variant save(std::string_view member = "QPXEXEC") { return exec->call(member, "Chart.Notes", "Save", inOut(id)); }

    // Run after a failed call: `id` must still be "old", and the same object must then complete a
    // plain HTTP call. Setting the protocol undoes what the certificate test chose, and putting
    // "old" back lets a loop run this again.
    void expectUntouchedAndUsable()
    {
        EXPECT_EQ(id, Variant("old"));
        document->protocol = "http:";
        serve(goodReply);
        EXPECT_EQ(save(), Variant("done"));
        EXPECT_EQ(std::exchange(id, "old"), Variant(42));
    }

    const std::shared_ptr<test::FakeDocument> document = std::make_shared<test::FakeDocument>();
    const std::shared_ptr<QPXExecute> exec = std::make_shared<QPXExecute>();
    // Empty until a test decides which replies it needs.
    std::optional<test::ScriptedServer> server;
    // The starting value is a String and the good reply brings a Long, so a write-back cannot go
    // unnoticed.
    Variant id = "old";
};

TEST_F(CallObject, PostsTheCallAndWritesBackWhatTheReplyHolds)
{
    // Three parameters answer four arguments. The first is written back, QPXNone leaves `kept` as
    // it was, the Null meets an omitted argument and has nowhere to go, and `beyond` has no
    // counterpart and keeps its 2. There is no RETURNVALUE, so the result is Empty.
    serve(declaration +
          replyWith("<PARAMETERS><PARAMETER PARAMETERTYPE='Long'>42</PARAMETER>"
                    "<PARAMETER PARAMETERTYPE='QPXNone'/><PARAMETER PARAMETERTYPE='Null'/></PARAMETERS>"));
    Variant kept = 1;
    Variant beyond = 2;
    exec->Path = "/other.asp";

    // The member is found whatever its case, and the omitted argument is sent as QPXNone to hold
    // its position.
    EXPECT_EQ(exec->call("qpxexec", "A.B", "M", inOut(id), inOut(kept), Argument(), inOut(beyond)), Variant());

    EXPECT_THAT(sent().head, AllOf(StartsWith("POST /other.asp "), HasSubstr("content-type: text/xml")));
    EXPECT_EQ(
        sent().body,
        "<QPXEXEC><CLASSNAME>A.B</CLASSNAME><METHODNAME>M</METHODNAME><PARAMETERS>"
        "<PARAMETER PARAMETERTYPE=\"String\">old</PARAMETER><PARAMETER PARAMETERTYPE=\"Long\">1</PARAMETER>"
        "<PARAMETER PARAMETERTYPE=\"QPXNone\"/><PARAMETER PARAMETERTYPE=\"Long\">2</PARAMETER></PARAMETERS></QPXEXEC>");
    EXPECT_THAT((std::vector{id, kept, beyond}), ElementsAre(Variant(42), Variant(1), Variant(2)));

    serve(goodReply);
    // An argument by reference that holds Nothing makes the call fail, although the reply served
    // is a good one.
    id = Variant::nothing();
    EXPECT_ERROR(ErrorCode::ObjectRequired, save());
}

TEST_F(CallObject, FallsBackToTheNamedServerAndThenToTheSetting)
{
    test::writeProfileFile("settings.json", R"({"developmentServer": "devbox"})");
    exec->SetServer("  ");
    EXPECT_EQ(exec->GetDebugServer(), "http://devbox");

    serve(goodReply);
    // Without a host name from the document, the server named on the object is used, with the
    // blanks around it removed.
    document->HostName = "";
    exec->SetServer(" " + server->address() + " ");
    EXPECT_EQ(save(), Variant("done"));
    EXPECT_THAT(sent().head, HasSubstr("Host: " + server->address()));

    exec->XMLRequest = nullptr;
    EXPECT_ERROR(ErrorCode::ObjectNotSet, save());
}

TEST_F(CallObject, RaisesServerErrorsAndInvalidRepliesInEachMembersOwnWords)
{
    // QPXEXEC passes the description on as it is when the class name in the reply has at most ten
    // characters, and puts "Server Error: " before it when the name is longer. Characters count,
    // not bytes: "Ten.Létter" has ten characters in eleven UTF-8 bytes and stays plain, while
    // "Eleven.Long" has eleven of both. The other two members add the prefix in the rows without a
    // class name as well.
    const std::string error = "<QPXERROR ERRNUMBER='9' ERRSOURCE='Db' ERRDESCRIPTION='Locked'/>";
    const Error plain(9, "Db", "Locked");
    const Error prefixed(9, "Db", "Server Error: Locked");
    const Error ownInvalid(invalidResponse, "QPXXMLClient.QPEXExecute", "Invalid response from server");
    const Error readerInvalid(invalidResponse, "QPXXML.XMLDataClient", "Invalid response from server");
    // Replies that cannot be used differ by source: QPXEXEC reports them under its own name, the
    // other two under the reader's. The truncated row lacks just the final ">", and the one after
    // it has a comment following the root element.
    const struct {
        const char* member;
        std::string reply;
        const Error& expected;
    } cases[] = {
        {"QPXEXEC", replyWith(error), plain},
        {"QPXEXEC", replyWith("<CLASSNAME>Ten.Létter</CLASSNAME>" + error), plain},
        {"QPXEXEC", replyWith("<CLASSNAME>Eleven.Long</CLASSNAME>" + error), prefixed},
        {"QPXEXECByteArray", replyWith(error), prefixed},
        {"QPXEXECAsync", replyWith(error), prefixed},
        {"QPXEXEC", "", ownInvalid},
        {"QPXEXEC", goodReply.substr(0, goodReply.size() - 1), ownInvalid},
        {"QPXEXEC", goodReply + "<!-- second node -->", ownInvalid},
        {"QPXEXEC", "<html><body>Bad gateway</body></html>", ownInvalid},
        {"QPXEXECAsync", "<html><body>Bad gateway</body></html>", readerInvalid},
        {"QPXEXECByteArray", "", readerInvalid},
        {"QPXEXECAsync", declaration + goodReply, readerInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member + (" " + c.reply));
        serve(c.reply);
        const Error raised = test::errorOf([&] { save(c.member); });
        EXPECT_EQ(raised.number(), c.expected.number());
        EXPECT_EQ(raised.source(), c.expected.source());
        EXPECT_EQ(raised.description(), c.expected.description());
        // Holds for each row, including those whose text begins with a complete PARAMETERS
        // element.
        EXPECT_EQ(id, Variant("old"));
    }
}

TEST_F(CallObject, ARefusedLoginNavigatesAndGivesAnEmptyResult)
{
    for (const char* member : {"QPXEXEC", "QPXEXECAsync", "QPXEXECByteArray"}) {
        SCOPED_TRACE(member);
        // The Null parameter would change `id` if write-back took place; a refused login prevents
        // it.
        serve(replyWith("<PARAMETERS><PARAMETER PARAMETERTYPE='Null'/></PARAMETERS><QPXSECURITY REDIRECT='/in.asp'/>"));
        // In place of a value comes an object that answers like a recordset without rows, so a
        // page that loops until EOF simply stops.
        const ObjectPtr result = toObject(save(member));
        EXPECT_EQ(result->call("EOF"), Variant(true));
        EXPECT_EQ(result->call("RecordCount"), Variant(0));
        // Taking the address out as it is checked makes each member prove that it navigates by
        // itself.
        EXPECT_EQ(std::exchange(document->navigatedTo, ""), "/in.asp");
        EXPECT_EQ(id, Variant("old"));
    }
}

TEST_F(CallObject, TheSecondPageTakesNothingBackAndNeverEncrypts)
{
    // Asks for encryption, yet the class name below is found readable in the body. No profile
    // exists here either, so an attempt to encrypt would fail with FileNotFound, as
    // NothingIsSentWhenEncryptionIsAskedForAndCannotBeHad shows.
    document->cookie = "KDQRZ=1";
    serve(goodReply);
    EXPECT_EQ(save("QPXEXECAsync"), Variant());
    EXPECT_EQ(id, Variant("old"));
    EXPECT_THAT(sent().head, StartsWith("POST /TarskPractice/common/processAsync.asp "));
    EXPECT_THAT(sent().body, HasSubstr("Chart.Notes"));
}

TEST_F(CallObject, ByteArraysRunFromIndexZeroToAtMost32766)
{
    const auto element = [](const std::string& text) { return "<ARDATA PARAMETERTYPE='Long'>" + text + "</ARDATA>"; };
    // The element at index -1 is left out: of 9, 0 and 255 at -1, 0 and 1, the bytes are 0 and
    // 255.
    serve(declaration +
          arrayReply("DIMENSION='1' DIM1LB='-1' DIM1UB='1'", element("9") + element("0") + element("255")));
    EXPECT_EQ(save("QPXEXECByteArray"), Variant(Bytes{0, 255}));
    // With the lower bound left out the indexes run from 0 to 32766, which makes 32,767 bytes. The
    // first refused row goes one further.
    serve(arrayReply("DIMENSION='1' DIM1UB='32766'"));
    EXPECT_EQ(save("QPXEXECByteArray").array().size(), 32767u);

    // 256 does not fit a byte, a lower bound of 1 leaves no index 0, and two dimensions cannot
    // become a byte array. The order matters: goodReply comes last because it alone has a
    // parameter, which changes `id` for the check after the loop.
    const std::pair<std::string, ErrorCode> refused[] = {
        {arrayReply("DIMENSION='1' DIM1UB='32767'"), ErrorCode::Overflow},
        {arrayReply("DIMENSION='1'", element("256")), ErrorCode::Overflow},
        {arrayReply("DIMENSION='1' DIM1LB='1' DIM1UB='1'"), ErrorCode::SubscriptOutOfRange},
        {arrayReply("DIMENSION='2'"), ErrorCode::SubscriptOutOfRange},
        {goodReply, ErrorCode::TypeMismatch},
    };
    for (const auto& [reply, code] : refused) {
        serve(reply);
        EXPECT_ERROR(code, save("QPXEXECByteArray")) << reply;
    }
    EXPECT_EQ(id, Variant(42)) << "the write-back comes before the conversion";
}

TEST_F(CallObject, TheCookieSwitchesEncryptionForEachCall)
{
    test::makeDemoProfile();
    // A number other than 0 switches encryption on. The cookie must match by its whole name and
    // case: KDQRZX does not count as KDQRZ, and neither does kdqrz.
    const std::pair<const char*, bool> cases[] = {{"a=1; KDQRZ=1; b=0", true},
                                                  {"KDQRZ=0", false},
                                                  {"KDQRZ=9", true},
                                                  {"KDQRZX=5; KDQRZ=0", false},
                                                  {"kdqrz=1", false}};
    for (const auto& [cookie, encrypted] : cases) {
        SCOPED_TRACE(cookie);
        document->cookie = cookie;
        serve(encrypted ? envelopeOf(goodReply) : goodReply);
        // Passed by reference because an encrypted call writes the names it really sent into both.
        // The method name then cannot be known beforehand, so the body is compared with what the
        // variable holds after the call.
        std::string className = "Chart.Notes";
        std::string methodName = "Save";

        EXPECT_EQ(exec->call("QPXEXEC", inOut(className), inOut(methodName), "private note"), Variant("done"));

        EXPECT_EQ(exec->m_bUseEncryption, encrypted);
        EXPECT_EQ(className, encrypted ? "KDQRZ020112" : "Chart.Notes");
        EXPECT_THAT(sent().body,
                    StartsWith("<QPXEXEC><CLASSNAME>" + className + "</CLASSNAME><METHODNAME>" + methodName +
                               "</METHODNAME><PARAMETERS><PARAMETER PARAMETERTYPE=\"String\">"));
        // The argument is readable in the body exactly when the call is not encrypted.
        EXPECT_EQ(sent().body.find("private note") == std::string::npos, encrypted);
    }
}

TEST_F(CallObject, NothingIsSentWhenEncryptionIsAskedForAndCannotBeHad)
{
    serve(goodReply);
    // An empty value and a word are not numbers and raise TypeMismatch; 1 is a valid request, but
    // there is no profile to take keys from. None of them falls back to a plain call.
    const std::pair<const char*, ErrorCode> cases[] = {{"KDQRZ=", ErrorCode::TypeMismatch},
                                                       {"KDQRZ=True", ErrorCode::TypeMismatch},
                                                       {"KDQRZ=1", ErrorCode::FileNotFound}};
    for (const auto& [cookie, code] : cases) {
        document->cookie = cookie;
        EXPECT_ERROR(code, save()) << cookie;
    }
    EXPECT_THAT(server->requests(), ElementsAre());
}

TEST_F(CallObject, AnEnvelopeThatCannotBeReadWritesNothingBack)
{
    test::makeDemoProfile();
    // No cookie is set yet, so the call is plain and has no use for an encrypted answer.
    serve(envelopeOf(goodReply));
    EXPECT_ERROR(ErrorCode::ObjectNotSet, save()) << "the call went plain";

    document->cookie = "KDQRZ=1";
    std::string tampered = envelopeOf(goodReply);
    // Lands 31 characters into the encrypted reply, as the text searched for is nine characters
    // long. The next line picks a letter that differs from the one there, so the text is sure to
    // change.
    char& victim = tampered[tampered.find("'String'>") + 40];
    victim = victim == 'A' ? 'B' : 'A';
    // The source tells how far each reply came: the altered one fails in decryption, the blank one
    // in the call object, and the last two, decrypted but not acceptable as documents, in the
    // reader.
    const std::pair<std::string, std::string> cases[] = {
        {tampered, "Corvanta.QPXSecurity.Encrypt"},
        {envelopeOf("  "), "QPXXMLClient.QPEXExecute"},
        {envelopeOf(declaration + goodReply), "QPXXML.XMLDataClient"},
        {envelopeOf("<QPXEXEC>"), "QPXXML.XMLDataClient"},
    };
    for (const auto& [reply, source] : cases) {
        serve(reply);
        EXPECT_EQ(test::errorOf([&] { save(); }).source(), source);
        // The cookie is still set, so this also shows that an encrypted call accepts a plain
        // reply.
        expectUntouchedAndUsable();
    }
}

TEST_F(CallObject, ABrokenConnectionWritesNothingBack)
{
    // The line break added to the body is what gets cut off. The XML that arrives is complete, so
    // the missing bytes alone show that the connection broke. The empty string stands for a server
    // that answers nothing.
    const std::string whole = httpReply(goodReply + "\r\n");
    for (const std::string& broken : {whole.substr(0, whole.size() - 2), std::string()}) {
        serveRaw({broken});
        EXPECT_ERROR(http::Failure::ConnectionLost, save());
        expectUntouchedAndUsable();
    }
}

TEST_F(CallObject, ASelfSignedCertificateIsRefused)
{
    // Hides the fixture's server within this test; expectUntouchedAndUsable() starts the fixture's
    // own and points the page at it.
    const test::TlsServer server;
    http::page().setConnectTo(server.address());
    document->protocol = "HTTPS:";

    EXPECT_ERROR(http::Failure::UntrustedServer, save());
    expectUntouchedAndUsable();
}

TEST(CallingPage, ReachesTheStandInServerPlainAndEncrypted)
{
    // Needed by the second run, whose cookie switches encryption on for the same script.
    test::makeDemoProfile();
    const test::StandInServer server;
    EXPECT_TRUE(test::pagePasses("xmlclient/calls.js", server.hostOptions()));
    EXPECT_TRUE(test::pagePasses("xmlclient/calls.js", server.hostOptions({"--cookie", "KDQRZ=1"})));
}

} // namespace
} // namespace qpx::xmlclient
