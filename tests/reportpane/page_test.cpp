/*
 * Plays page scripts against a local server and then reads what they left behind: exported files
 * in the test profile, spooled print jobs and a table in the server's database. The browsing test
 * rests on the result of its script alone. Printers are installed before a page starts, and the
 * later checks make sense only once its script has passed. The signature test brings its own slow
 * server in place of the fixture's.
 */
#include "tests/reportpane/slow_signatures.h"
#include "tests/support/automation.h"
#include "tests/support/office.h"
#include "tests/support/page.h"
#include "tests/support/pdf.h"
#include "tests/support/profile.h"
#include "tests/support/spool.h"
#include "tests/support/stand_in_server.h"

namespace qpx::reportpane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

class ReportPanePage : public testing::Test {
protected:
    void play(const std::string& page)
    {
        test::installFilePrinters({"Front Desk", "Billing"});
        // A failed ASSERT leaves only this helper, so callers wrap play in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(test::pagePasses("reportpane/" + page, server.hostOptions({"--cookie", "session=abc"})));
    }

    test::StandInServer server;
};

TEST_F(ReportPanePage, SortsAListByAClickAndExportsIt)
{
    ASSERT_NO_FATAL_FAILURE(play("list.js"));

    // The same row is read from three formats: the workbook keeps a real date and number, the
    // others hold formatted text.
    EXPECT_EQ(test::readWorkbook(test::profilePath("list.xls")).at(0).at(1),
              (test::SheetRow{"Dr. Peter Lindqvist", "Baptiste, Léon", Date::from({2024, 3, 12}), 1800.0}));
    EXPECT_EQ(test::readRtf(test::profilePath("list.rtf")).at(1),
              "Dr. Peter Lindqvist|Baptiste, Léon|3/12/2024|$1,800.00");
    EXPECT_EQ(test::readPdf(test::profilePath("list.pdf")).at(0).lines().at(1),
              "Dr. Peter Lindqvist Baptiste, Léon 3/12/2024 $1,800.00");
}

TEST_F(ReportPanePage, BrowsesAThousandPagesByWheelAndKeysAndOffersNoToolsForNone)
{
    ASSERT_NO_FATAL_FAILURE(play("browse.js"));
}

TEST_F(ReportPanePage, PrintsATemplateFromTheServerAndThenAuditsIt)
{
    ASSERT_NO_FATAL_FAILURE(play("template.js"));

    const auto jobs = test::spooledJobs();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].printer, "Billing");
    EXPECT_EQ(jobs[0].copies, 2);
    // The percentage is the subtotal's share of the total: 1,000.00 of 4,000.00 is 25.00%.
    EXPECT_THAT(test::readPdf(jobs[0].pdf).at(0).lines(),
                IsSupersetOf({"In March", "Subtotal 1,000.00 400.00 25.00%", "Total 4,000.00 2,800.00"}));
}

TEST_F(ReportPanePage, ShowsASignedLetterInTheTemplatesFont)
{
    ASSERT_NO_FATAL_FAILURE(play("letter.js"));

    const auto letter = test::profilePath("letter.pdf");
    EXPECT_THAT(test::readPdf(letter).at(0).lines(), Contains("Thank you for seeing Mabel Whitlock at short notice."));
    EXPECT_THAT(test::runProgram({"pdffonts", letter}).output, testing::Not(HasSubstr("Sans")));
    EXPECT_THAT(server.sql("SELECT * FROM SignatureRequest"), HasSubstr("1|session=abc"));

    // Only the signature is drawn in this blue.
    const std::string drawing = test::runProgram({"pdftocairo", "-svg", letter, "-"}).output;
    // These are the shares of 255 for the colour 20, 48, 122. The pattern leaves further decimals
    // open.
    EXPECT_THAT(drawing, testing::ContainsRegex(R"(rgb\(7\.8[0-9]*%, ?18\.8[0-9]*%, ?47\.8)"));
}

TEST_F(ReportPanePage, PrintsAFormOnItsBackground)
{
    ASSERT_NO_FATAL_FAILURE(play("form.js"));

    const auto form = test::spooledJobs().at(0).pdf;
    const auto pages = test::readPdf(form);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_NEAR(pages[0].word("HX-204-7731").left, 7380, 20);
    // 1020 by 1320 pixels, in the proportions of a page of 8.5 by 11 inches.
    EXPECT_THAT(test::runProgram({"pdfimages", "-list", form}).output, testing::ContainsRegex("1020 +1320"));
}

TEST(ReportPaneSignatures, ThePageGoesOnWhileASignatureComesAndTheViewerGivesUpOnOneThatNeverEnds)
{
    test::installFilePrinters({"Front Desk"});
    const SlowSignatures server;
    ASSERT_TRUE(
        test::pagePasses("reportpane/signature.js", {"--url", "http://clinic.test/", "--connect-to", server.host()}));

    // The one closed connection belongs to the signature that never ends.
    EXPECT_EQ(server.closedConnections(), 1);
    EXPECT_TRUE(SlowSignatures::isDrawnIn(test::spooledJobs().at(0).pdf));
}

} // namespace
} // namespace qpx::reportpane
