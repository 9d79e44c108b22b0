/*
 * Prints through a real CUPS server that the test starts for itself. PrivateCups writes the
 * configuration, starts cupsd, waits for its socket and points libcups at it until it is
 * destroyed. The test prints with Printer, then reads the spooled PDF and the job's attributes
 * back from the server. It relies on a fresh spool, since it looks for job 1.
 */
#include "platform/printing/printer.h"
#include "platform/printing/printers.h"
#include "platform/system/clock.h"
#include "tests/support/automation.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"
#include "tests/support/spool.h"

#include <cups/cups.h>

namespace qpx::printing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A printer that cannot reach the outer quarter inch of its paper.
constexpr auto laserDescription = R"(*PPD-Adobe: "4.3"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
*ImageableArea Letter: "18 18 594 774"
*PaperDimension Letter: "612 792"
*cupsFilter2: "application/pdf application/pdf 0 -"
)";

/// Its queues are stopped, so a job stays in the server's spool.
constexpr auto queues = R"(<Printer Closed>
DeviceURI file:///dev/null
State Stopped
Accepting No
</Printer>
<DefaultPrinter Laser>
DeviceURI file:///dev/null
State Stopped
Accepting Yes
</DefaultPrinter>
)";

// With no private values, the server shows a job's attributes in full, which firstTicket depends
// on.
constexpr auto serverSettings = R"(
Browsing No
WebInterface No
<Policy default>
JobPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

/// A CUPS server that lives in the test's profile and listens on a socket there. Any user can run it.
class PrivateCups {
public:
    PrivateCups()
    {
        // Names a place under the test's profile for each folder and log, so that the server need
        // not write to the system's own.
        std::string files;
        for (const char* folder : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
            std::filesystem::create_directories(root_ / folder);
            files += std::string(folder) + " " + (root_ / folder).string() + "\n";
        }
        for (const char* log : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            files += std::string(log) + " " + (root_ / log).string() + "\n";
        test::writeProfileFile("cups/ServerRoot/cups-files.conf", files);
        test::writeProfileFile("cups/ServerRoot/cupsd.conf", "Listen " + socket_.string() + serverSettings);
        test::writeProfileFile("cups/ServerRoot/printers.conf", queues);
        // CUPS finds a queue's description by the queue's name, so this one belongs to Laser, and
        // Closed has none.
        test::writeProfileFile("cups/ServerRoot/ppd/Laser.ppd", laserDescription);

        // The -f option keeps cupsd in the foreground, so the process started here is the server
        // itself and not a parent that exits at once.
        server_.emplace(std::vector<std::string>{"/usr/sbin/cupsd", "-f", "-c", root_ / "ServerRoot/cupsd.conf", "-s",
                                                 root_ / "ServerRoot/cups-files.conf"});
        // The socket appears once the server listens. After 3000 tries of 10 ms, about 30 seconds,
        // the constructor goes on without it.
        for (int tries = 0; tries < 3000 && !std::filesystem::exists(socket_); ++tries)
            system::clock().sleep(system::Milliseconds(10));
        cupsSetServer(socket_.c_str());
    }

    // Runs before the members are destroyed, so libcups returns to its default server while this
    // one is still held.
    ~PrivateCups() { cupsSetServer(nullptr); }

    // CUPS names a spooled file by job and document number, here job 1 and document 1.
    std::filesystem::path firstDocument() const { return root_ / "RequestRoot/d00001-001"; }

    /// The first job's attributes, as "name=value" lines.
    static std::string firstTicket()
    {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, "ipp://localhost/jobs/1");
        // cupsDoRequest frees the request, so only the reply is left to delete.
        ipp_t* reply = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        std::string ticket;
        for (auto* attribute = ippFirstAttribute(reply); attribute; attribute = ippNextAttribute(reply)) {
            // A value longer than 255 characters is cut to fit.
            char value[256] = {};
            ippAttributeString(attribute, value, sizeof value);
            ticket += std::string(ippGetName(attribute)) + "=" + value + "\n";
        }
        ippDelete(reply);
        return ticket;
    }

private:
    // The order matters: socket_ is built from root_, and server_ comes last so that it is
    // destroyed first.
    std::filesystem::path root_ = test::profilePath("cups");
    std::filesystem::path socket_ = root_ / "socket";
    std::optional<test::ChildProcess> server_;
};

TEST(Cups, QueuesFollowTheFilePrintersAndTakeOrRefuseJobs)
{
    const PrivateCups cups;
    test::installFilePrinters({"Front Desk"});
    ASSERT_THAT(printerNames(), ElementsAre("Front Desk", "Closed", "Laser"));

    Printer printer;
    // No printer has been selected, so the name comes from the DefaultPrinter entry.
    EXPECT_EQ(printer.DeviceName(), "Laser");
    printer.setCopies(2);
    printer.setOrientation(Orientation::Landscape);
    printer.Print("Through CUPS");
    // Letter on its side is 11 by 8.5 inches. Less a quarter inch at each edge that leaves 10.5 by
    // 8, which at 300 dots per inch is 3150 by 2400.
    EXPECT_EQ(printer.deviceSize(), (DeviceSize{3150, 2400}));
    printer.EndDoc();

    const auto page = test::readPdf(cups.firstDocument()).at(0);
    EXPECT_THAT(page.lines(), ElementsAre("Through CUPS"));
    EXPECT_NEAR(page.word("Through").left, 360, 1);
    EXPECT_EQ(page.width, letterPaper.height);
    // The line breaks around an attribute make it match a whole line, so "copies=2" is not found
    // in "copies=20".
    for (const char* attribute :
         {"printers/Laser\n", "\ncopies=2\n", "\nmedia=na_letter_8.5x11in\n", "\norientation-requested=landscape\n"})
        EXPECT_THAT(cups.firstTicket(), HasSubstr(attribute));
    // The job went to CUPS alone, and left nothing with the file printers.
    EXPECT_TRUE(test::spooledJobs().empty());

    // This queue does not accept jobs, and the refusal shows when the document is ended, not when
    // text is printed.
    printer.select("Closed");
    printer.Print("refused");
    EXPECT_ERROR(ErrorCode::PrinterError, printer.EndDoc());
}

} // namespace
} // namespace qpx::printing
