#include "fingerprint/client.h"

#include "fingerprint/server_page.h"
#include "platform/http/page.h"
#include "tests/fingerprint/simulated_reader.h"
#include "tests/support/fake_document.h"
#include "tests/support/forms.h"
#include "tests/support/loopback_server.h"
#include "tests/support/page.h"
#include "tests/support/stand_in_server.h"

namespace qpx::fingerprint {
namespace {

using namespace std::chrono_literals;
using test::httpReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Client : public WithSimulatedReader {
protected:
    Client()
    {
        client.Document = std::make_shared<test::FakeDocument>();
        client.XMLRequest = createObject("Microsoft.XMLHTTP");
        http::page().setUrl(http::Url::parse("http://clinic.test/"));
    }
    ~Client() override { http::page() = {}; }

    void serve(std::list<std::string> replies)
    {
        server.emplace(std::move(replies));
        http::page().setConnectTo(server->address());
    }

    /// Expects a login to fail before any request, and the one after it, on a mended reader, to work.
    void expectOneLoginToFail()
    {
        serve({httpReply("True*17")});
        EXPECT_FALSE(client.Login(id));
        EXPECT_EQ(id, Variant(true));
        EXPECT_THAT(server->requests(), IsEmpty());
        expectNothingOpen();

        simulation->call("Reset");
        EXPECT_TRUE(client.Login(id));
    }

    test::Stage stage;
    IClient client{service};
    std::optional<test::ScriptedServer> server;
    Variant id = "untouched";
};

TEST_F(Client, PostsBodiesOfTheAgreedSizes)
{
    serve({httpReply(""), httpReply("True*17")});
    EXPECT_TRUE(client.GetLearnedModel("a&b 7"));
    EXPECT_TRUE(client.Login(id));

    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0].head,
                StartsWith("POST /TarskPractice/security/BiolinkServer.asp?method=enroll&userid=a%26b%207 "));
    EXPECT_EQ(requests[0].body.size(), 1001u);
    EXPECT_THAT(requests[1].head, StartsWith("POST /TarskPractice/security/BiolinkServer.asp?method=login "));
    EXPECT_EQ(requests[1].body, requests[0].body + std::string(4097 - 1001, '\0'));
}

TEST_F(Client, AcceptsOnlyAClearVerdict)
{
    const struct {
        std::string reply;
        bool accepted;
        Variant id;
    } cases[] = {
        {httpReply("tRUE*17"), true, "17"},
        {httpReply("1*5*x"), true, "5"},
        {httpReply("0*5"), false, "5"},
        {httpReply("True"), false, true},
        {httpReply("Maybe*5"), false, true},
        {httpReply("1*5", "", 500), false, true},
        {"", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        serve({c.reply});
        EXPECT_EQ(client.Login(id), c.accepted);
        EXPECT_EQ(id, c.id);
    }
    EXPECT_THAT(stage.dialogs, IsEmpty());
}

TEST_F(Client, AnEnrolmentThatTheServerDidNotTakeIsFalse)
{
    serve({httpReply("", "", 500), ""});
    EXPECT_FALSE(client.GetLearnedModel(7));
    EXPECT_FALSE(client.GetLearnedModel(7));
    simulation->put("ModelLength", 5000);
    EXPECT_FALSE(client.GetLearnedModel(7));
    EXPECT_EQ(server->requests().size(), 2u);
}

TEST_F(Client, WithoutAUsableLibraryItSaysSoAndLeavesTheArgument)
{
    fail("FpApiVersion", 1);
    EXPECT_FALSE(IClient(service).IsBioLinkConnected());
    for (const char* settings : {"{}", R"({"readerLibrary": "c:\\missing.so"})"}) {
        test::writeProfileFile("settings.json", settings);
        IClient without(service);
        EXPECT_FALSE(without.Login(id));
        EXPECT_FALSE(without.GetLearnedModel(7));
        EXPECT_THAT(stage.takeMessages(),
                    ElementsAre("Could not initialize BioLink!", "Could not initialize BioLink!"));
        EXPECT_EQ(id, Variant("untouched"));
    }
}

TEST_F(Client, NoDeviceOrAFailedCaptureSendsNothing)
{
    simulation->put("Devices", "");
    expectOneLoginToFail();
    fail("FpGetFingerPrint", 103);
    expectOneLoginToFail();
}

TEST_F(Client, ClosingTheWindowAtAnyMomentCancels)
{
    // Before the capture, while it waits, while data arrives, and after the image is complete.
    for (const auto moment : {0ms, 100ms, 400ms, 770ms}) {
        SCOPED_TRACE(moment.count());
        const auto closing = clock.setAlarm(moment, forms::user::close);
        expectOneLoginToFail();
    }
}

TEST_F(Client, AWindowThatWaitsForAFingerIsOfferedToTheDialogHandlerAndRefusesASecondLogin)
{
    simulation->put("Finger", 0);
    std::string prompt;
    stage.onForm = [&](const forms::Dialog& dialog) {
        EXPECT_EQ(dialog.title, "TarskZaved Login");
        Variant other;
        EXPECT_FALSE(IClient(service).Login(other));
        prompt = forms::user::read("StatusBar2").text;
    };
    expectOneLoginToFail();
    EXPECT_EQ(prompt, "Place your finger firmly on the BioLink scan window.");
}

TEST_F(Client, TheServerIsThePagesOwnOrElseTheDevelopmentServer)
{
    const auto document = std::make_shared<test::FakeDocument>();
    const ServerPage page(document, nullptr);
    document->protocol = "https:";
    EXPECT_EQ(page.GetServerName(), "https://clinic.test");
    document->HostName = "";
    EXPECT_EQ(page.GetServerName(), "devbox");
}

TEST(LoginPage, EnrolsAndLogsInAgainstTheStandInServer)
{
    test::makeDemoProfile();
    const test::StandInServer server;
    EXPECT_TRUE(test::pagePasses("fingerprint/login.js", server.hostOptions()));
}

} // namespace
} // namespace qpx::fingerprint
