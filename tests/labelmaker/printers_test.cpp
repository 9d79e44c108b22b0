/*
 * Checks which printers LabelMaker offers and then prints from scripted label pages. The printer
 * list tests write settings.json themselves and create a new LabelMaker for each call, so each
 * answer comes from the settings just written. The LabelPage tests install printers first, run a
 * script in the host and then examine the spool, a rendered page or the program's output. What
 * they have in common is the choice of printer: by session, by name, beside another control, or
 * when the job cannot be written.
 */
#include "labelmaker/label_maker.h"
#include "platform/automation/classes.h"
#include "platform/runtime/classes.h"
#include "platform/system/profile.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/page.h"
#include "tests/support/paths.h"
#include "tests/support/pdf.h"
#include "tests/support/profile.h"
#include "tests/support/scanner.h"
#include "tests/support/spool.h"
#include "tests/support/stand_in_server.h"

namespace qpx::labelmaker {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// Slot 0 holds the default printer, and the others follow in their installed order. If the default
// belongs to another session, slot 0 stays empty and "Laser" takes its ordinary place. Numbers are
// matched whole, so session 1 does not accept 12 or 10, but one match anywhere in the name is
// enough. Capitalised "Redirected 5 (Session 5)" is not read as a session name, so it is listed
// for session 1. If no printer fits, two empty slots come back.
TEST(PrinterList, HoldsThisSessionsPrintersWithSlotZeroForTheDefault)
{
    const std::string mixed =
        R"j(["HP4 (redirected 3)", "HP4 (redirected 5)", "X in session 3", "Y in session 7", "Laser"])j";
    const struct {
        int session;
        std::string printers;
        std::string defaultPrinter;
        std::vector<Variant> list;
    } cases[] = {
        {3, mixed, "Laser", {"Laser", "HP4 (redirected 3)", "X in session 3"}},
        {3, mixed, "HP4 (redirected 5)", {{}, "HP4 (redirected 3)", "X in session 3", "Laser"}},
        {1,
         R"j(["session 1", "session 12", "(redirected 10)", "session 12 or session 1"])j",
         "session 1",
         {"session 1", "session 12 or session 1"}},
        {1, R"j(["Redirected 5 (Session 5)", "redirected 1 in session 2"])j", "", {"Redirected 5 (Session 5)"}},
        {1, R"(["session 2", "session 3"])", "session 2", {Variant(), Variant()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printers);
        test::writeProfileFile("settings.json", R"({"terminalSession": )" + std::to_string(c.session) +
                                                    R"(, "filePrinters": )" + c.printers + R"(, "defaultPrinter": ")" +
                                                    c.defaultPrinter + "\"}");
        EXPECT_EQ(LabelMaker().GetPrinterList(), Variant(c.list));
        EXPECT_EQ(LabelMaker().GetTSSessionID(), c.session);
    }

    // Settings that cannot be parsed give -1, which no case above uses as a session.
    test::writeProfileFile("settings.json", "{damaged");
    EXPECT_EQ(LabelMaker().GetTSSessionID(), -1);
}

TEST(PrinterList, WithoutPrintersTheUserIsToldAndTheResultIsZero)
{
    test::Stage stage;
    // The result is the 16-bit number 0 and not an empty array, so a caller has to check the type
    // before indexing. Each of the two calls shows its own message.
    EXPECT_EQ(LabelMaker().GetPrinterList(), Variant(std::int16_t{0}));
    EXPECT_EQ(LabelMaker().GetDefaultPrinterName(), Variant(std::int16_t{0}));
    const auto message =
        "There are no printers installed.  Please install a printer before attempting to print Labels.";
    EXPECT_THAT(stage.takeMessages(), ElementsAre(message, message));
    EXPECT_EQ(stage.dialogs.back().title, "QPXLabelMaker");
}

TEST(LabelLibrary, LoadsUnderItsSecondName)
{
    // The library has to be loaded before createObject can find the class. No settings are written
    // in this test, and the session is then 0, not the -1 of a damaged file.
    runtime::loadClassLibrary(test::buildPath("lib/qpx/QPXLabelMaker14,02,0009.so"));
    EXPECT_EQ(createObject("QPXLabelMaker.LabelMaker")->call("GetTSSessionID"), Variant(0));
}

TEST(LabelPage, PrintsTheServersRowsAndReportsAMissingPrinterThreeWays)
{
    test::installFilePrinters({"Labels", "Okidata 320"});
    const test::StandInServer server;
    ASSERT_TRUE(test::pagePasses("labelmaker/label_jobs.js", server.hostOptions()));

    std::vector<std::string> labels;
    for (const auto& job : test::spooledJobs()) {
        // The second line is enough to tell the four labels apart: a street for the address
        // labels, name and id for the chart label, and the whole address for the lab label.
        for (const auto& page : test::readPdf(job.pdf))
            labels.push_back(job.printer + ": " + page.lines().at(1));
    }
    EXPECT_THAT(labels, ElementsAre("Labels: 12 ELM ST", "Labels: 48 LAKE AVE", "Labels: O'Neil, Mary-Ann J. 1006",
                                    "Labels: 12 Elm St. St. Paul MN 55101", "Okidata 320: 12 ELM ST",
                                    "Okidata 320: 48 LAKE AVE", "Okidata 320: O'Neil, Mary-Ann J. 1006",
                                    "Okidata 320: 12 Elm St. St. Paul MN 55101"));
    // The fourth column is 1 when all three details are null. The text holds a single row, so the
    // missing printer was logged once.
    EXPECT_EQ(
        server.sql("SELECT Code1, Code2, Code3, coalesce(Detail1, Detail2, Detail3) IS NULL, Message FROM ErrorLog"),
        "3|1006|1005|1|Network printer not found for labels [Gone]\n");
}

TEST(LabelPage, DrawsOnTheChosenPrinter)
{
    // Two names differ only in case, and the job has to go to the first of them.
    test::installFilePrinters({"Front Desk", "Back Office", "back office"});
    test::writeProfileFile("drive_c/logo.pbm", "P1 2 2 1 1 1 1\n");
    ASSERT_TRUE(test::pagePasses("labelmaker/drawing.js"));

    const auto jobs = test::spooledJobs();
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_EQ(jobs[0].printer, "Back Office");
    const auto pages = test::readPdf(jobs[0].pdf);
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[0].lines(), ElementsAre("12.5", "L"));
    EXPECT_NEAR(pages[0].word("12.5").left, 1800, 1);
    // Four characters of 240 twips each, so the text ends at 1800 + 960 = 2760.
    EXPECT_NEAR(pages[0].word("12.5").right, 1800 + 4 * 240, 3);
    EXPECT_NEAR(pages[0].word("12.5").top, 720, 30);

    // At this resolution a pixel of the picture is one of the page.
    const auto bitmap = test::runProgram({"pdftoppm", "-gray", "-r", "96", "-f", "2", jobs[0].pdf}).output;
    // The image ends with one byte per pixel, 8.5 by 11 inches at 96 to the inch, so counting back
    // 816 * 1056 bytes skips the header whatever its length. Page 2 is the last page, so the
    // output holds one image.
    const std::string_view pixels = std::string_view(bitmap).substr(bitmap.size() - 816 * 1056);
    const auto inked = [&](double x, double y) {
        const auto dark = [&](int dx, int dy) {
            return static_cast<unsigned char>(pixels[(int(y * 96) + dy) * 816 + int(x * 96) + dx]) < 200;
        };
        // A line on a pixel boundary may be drawn on either side of it, so the neighbour above and
        // to the left counts as well.
        return dark(0, 0) || dark(-1, -1);
    };
    EXPECT_TRUE(inked(2, 1)) << "the line";
    // Points on the edge are inked and one inside is not, so the shapes are outlines. The circle's
    // centre is (5, 5) and its radius 1.
    EXPECT_TRUE(inked(1, 2.5) && inked(2, 3) && !inked(2, 2.5)) << "the box";
    EXPECT_TRUE(inked(5, 4) && inked(6, 5) && !inked(5, 5)) << "the circle";
    // The second point has x and y exchanged, which would catch a swap of the two.
    EXPECT_TRUE(inked(2, 7) && !inked(7, 2)) << "the picture";
}

TEST(LabelPage, KeepsItsPrinterWhateverTheImagingControlIsSetUpFor)
{
    test::installFilePrinters({"Front Desk", "Label Writer"});
    test::writeProfileFile("drive_c/page.pbm", "P1 2 2 1 0 0 1\n");
    ASSERT_TRUE(test::pagePasses("labelmaker/beside_imaging.js"));

    const auto jobs = test::spooledJobs();
    ASSERT_THAT(jobs, SizeIs(2));
    EXPECT_EQ(jobs[0].printer, "Label Writer");
    // 20160 twips are 14 inches. The label job that follows must not inherit the imaging control's
    // printer.
    EXPECT_EQ(test::readPdf(jobs[0].pdf).at(0).height, 20160) << "the legal paper of the set-up";
    EXPECT_EQ(jobs[1].printer, "Front Desk");
    EXPECT_THAT(test::readPdf(jobs[1].pdf).at(0).lines(), ElementsAre("label"));
}

TEST(LabelPage, EveryFileThatItCannotWriteIsDescribedWithTheSystemsReason)
{
    test::installFilePrinters({"Front Desk"});
    test::installTestScanners("mode Color");
    // The spool and drive c: become file systems with four kilobytes to spare, in a mount namespace of the host's own.
    const std::string fillFolders = R"(for folder in "$0/spool" "$0/drive_c"; do
        mkdir -p "$folder" && mount -t tmpfs -o size=8k tmpfs "$folder" && head -c 4096 /dev/zero >"$folder/filler"
    done
    exec "$@")";
    // The host's command line is appended to the launcher and arrives as "$@", while the word
    // after the script becomes $0: the profile folder in the first case, a mere placeholder in the
    // second. Mapping to root lets an ordinary user mount inside the namespace. Ignoring XFSZ is
    // inherited through exec, so a write beyond 4096 bytes fails with an error instead of ending
    // the process.
    const struct {
        const char* condition;
        std::vector<std::string> launcher;
        std::string reason;
    } cases[] = {
        {"a disk that fills midway",
         {"unshare", "--map-root-user", "--mount", "sh", "-c", fillFolders, system::profileFolder()},
         "No space left on device"},
        {"a file-size limit", {"sh", "-c", R"(trap "" XFSZ; exec prlimit --fsize=4096 "$@")", "sh"}, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // The output is needed as well as the status, since each of the three writers has to
        // report on a line of its own: the pattern between error and reason cannot cross a line
        // break.
        const test::Finished run = test::runPage("labelmaker/full_disk.js", {}, c.launcher);
        EXPECT_EQ(run.status, 0) << run.output;
        for (const std::string writer : {"spool: The job for \"Front Desk\" could not be spooled", "xml", "tiff"})
            EXPECT_THAT(run.output, ContainsRegex(writer + ": Path/File access error: [^\n]+: " + c.reason + "\n"));
    }
}

} // namespace
} // namespace qpx::labelmaker
