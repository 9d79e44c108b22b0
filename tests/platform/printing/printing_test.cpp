/*
 * Follows printing from the drawing calls to the spooled output: text goes through a Printer or a
 * PrintJob, file printers put finished jobs into a spool folder, and the checks read the PDFs and
 * the job records back. Drawing alone spools nothing. A job appears when a document that is not
 * blank is ended, when a PrintJob is finished, or when another printer is selected while a
 * document is open. Lengths are in twips, 1440 to the inch, unless a scale mode is set.
 */
#include "platform/forms/qt/conversions.h"
#include "platform/forms/user.h"
#include "platform/printing/dialogs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printers.h"
#include "platform/printing/qt/print_job.h"
#include "tests/support/automation.h"
#include "tests/support/full_disk.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"
#include "tests/support/read_only.h"
#include "tests/support/spool.h"

#include <QPainter>

namespace qpx::printing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace user = forms::user;

class Printing : public ::testing::Test {
protected:
    // The printer member is constructed before this body runs, so it exists before the two
    // printers are installed. It must therefore look its default up when it is asked, not when it
    // is made.
    Printing() { test::installFilePrinters({"Front Desk", "Back Office"}); }

    /// The pages of the only job so far.
    static std::vector<test::PdfPage> printedPages()
    {
        // The size check does not stop the test, so at(0) is used: with an empty spool it throws
        // instead of reading past the end.
        const auto jobs = test::spooledJobs();
        EXPECT_THAT(jobs, SizeIs(1));
        return test::readPdf(jobs.at(0).pdf);
    }

    Printer printer;
};

TEST_F(Printing, TheDefaultPrinterIsTheNamedOneIfItIsInstalled)
{
    EXPECT_EQ(printer.DeviceName(), "Front Desk");
    // The same Printer object is asked again after each rewrite of the settings, so a name that
    // was kept from the first call would fail here. "Gone" is not among the installed printers,
    // and the first in the list, "A", takes its place.
    test::writeProfileFile("settings.json", R"({"filePrinters": ["A", "B"], "defaultPrinter": "B"})");
    EXPECT_EQ(printer.DeviceName(), "B");
    test::writeProfileFile("settings.json", R"({"filePrinters": ["A", "B"], "defaultPrinter": "Gone"})");
    EXPECT_EQ(printer.DeviceName(), "A");

    test::installFilePrinters({});
    EXPECT_EQ(defaultPrinterName(), std::nullopt);
    EXPECT_ERROR(ErrorCode::PrinterError, printer.Print("x"));
}

TEST_F(Printing, AJobPaintsInTwipsOnItsPaperAndReachesItsPrinterOnlyWhenFinished)
{
    // The printer's name is matched without regard to case or the leading blank. Paper code 5 is
    // 12240 by 20160 twips upright, so landscape gives the page 20160 by 12240.
    const JobSettings settings{" back OFFICE", 3, Orientation::Landscape, *paperOfCode(5)};
    // Neither of these makes a job: the first has a page but is destroyed unfinished, and the
    // second is finished without a page. The spool is still empty further down because of both.
    PrintJob(settings).beginPage();
    PrintJob(settings).finish();

    PrintJob job(settings);
    for (const char* word : {"first", "second"}) {
        QPainter& painter = job.beginPage();
        // The shift belongs to this page alone. If it carried over to the next one, "second" would
        // start at 2880 and not at 1440.
        painter.translate(1440, 0);
        painter.setFont(forms::toQFont({"Arial", 10}, forms::twipsPerInch));
        painter.drawText(0, 2880, word);
    }
    EXPECT_THAT(test::spooledJobs(), IsEmpty());
    job.finish();

    const auto pages = printedPages();
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_EQ(pages[1].width, 20160);
    EXPECT_EQ(pages[1].height, 12240);
    EXPECT_NEAR(pages[1].word("second").left, 1440, 1);
    // drawText places the baseline at 2880, and the bottom of the word as read from the PDF
    // includes room for descenders, hence the wider tolerance than for the left edge.
    EXPECT_NEAR(pages[1].word("second").bottom, 2880, 60);
    EXPECT_EQ(test::spooledJobs()[0].printer, "Back Office");
    EXPECT_EQ(test::spooledJobs()[0].copies, 3);
    EXPECT_EQ(test::spooledJobs()[0].orientation, 2);

    // A printer that is named but not installed is refused at construction and not replaced by the
    // default one, as is a paper without height.
    EXPECT_ERROR(ErrorCode::PrinterError, PrintJob({.deviceName = "Nowhere"}));
    EXPECT_ERROR(ErrorCode::PrinterError, PrintJob({.paper = {5040, 0}}));
}

TEST_F(Printing, BlankAndAbortedDocumentsMakeNoJobAndTrailingBlankPagesAreDropped)
{
    printer.EndDoc();
    // Blanks do not count as content, so neither this page nor the empty one after it makes a job.
    // KillDoc then drops real text, and the EndDoc after it finds nothing open.
    printer.Print("   ");
    printer.NewPage();
    printer.EndDoc();
    printer.Print("secret");
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_THAT(test::spooledJobs(), IsEmpty());

    // Four lines with a page break after each make five pages: "one", blank, "three", blank,
    // blank. The blank page in the middle stays, because dropping it would renumber "three". The
    // two at the end go.
    for (const char* line : {"one", "", "three", ""}) {
        printer.Print(line);
        printer.NewPage();
    }
    printer.EndDoc();
    const auto pages = printedPages();
    ASSERT_THAT(pages, SizeIs(3));
    EXPECT_THAT(pages[0].lines(), ElementsAre("one"));
    EXPECT_THAT(pages[1].lines(), IsEmpty());
    EXPECT_THAT(pages[2].lines(), ElementsAre("three"));
}

TEST_F(Printing, FixedPitchLinesKeepTheirPitchAndFlowOverPages)
{
    // The page holds three lines of 200 twips. "\r\n" is one line end and a lone "\r" is another,
    // so a, c and d fill it exactly and "e" opens page 2. At 10 characters to the inch "b" stands
    // in column 10, and at 17 to the inch "f" stands in column 17, so both begin one inch in, at
    // 1440.
    printer.setWidth(5040);
    printer.setHeight(600);
    printer.setFontName("Courier 10 cpi");
    printer.Print("a         b\r\nc\rd");
    printer.setFontName("Courier 17 cpi");
    printer.Print("e                f");
    EXPECT_EQ(printer.Page(), 2);
    printer.EndDoc();

    const auto pages = printedPages();
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(pages[0].lines(), ElementsAre("a b", "c", "d"));
    EXPECT_NEAR(pages[0].word("d").top - pages[0].word("a").top, 400, 1);
    EXPECT_NEAR(pages[0].word("b").left, 1440, 2);
    EXPECT_NEAR(pages[1].word("f").left, 1440, 2);
}

TEST_F(Printing, ThePositionIsReadInTheCurrentScale)
{
    // Drawing a line leaves the current position at its end point, 1440 by 2880 twips. The table
    // gives that point in each unit: a character is 120 twips wide and 240 high, so both of its
    // coordinates come to 12.
    printer.Line(0, 0, 1440, 2880);
    const struct {
        ScaleMode mode;
        float x;
        float y;
    } cases[] = {
        {ScaleMode::Points, 72, 144}, {ScaleMode::Pixels, 300, 600},          {ScaleMode::Characters, 12, 12},
        {ScaleMode::Inches, 1, 2},    {ScaleMode::Millimetres, 25.4F, 50.8F}, {ScaleMode::Centimetres, 2.54F, 5.08F},
    };
    for (const auto& c : cases) {
        printer.setScaleMode(c.mode);
        EXPECT_FLOAT_EQ(printer.CurrentX(), c.x);
        EXPECT_FLOAT_EQ(printer.CurrentY(), c.y);
    }
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, printer.setScaleMode(ScaleMode{8}));
    EXPECT_ERROR(ErrorCode::Overflow, printer.setCurrentY(1e30F));
}

TEST_F(Printing, PagesSetThePaperByItsCodeAndTheFontThroughItsObject)
{
    const auto current = std::make_shared<Printer>();
    EXPECT_EQ(current->call("PaperSize"), Variant(std::int16_t{1}));
    current->put("PaperSize", 5);
    EXPECT_EQ(current->Height(), 20160);
    // Setting a height by hand turns the paper code into the user-defined one. Putting that code
    // back is accepted and keeps the size of 1440.
    current->setHeight(1440);
    EXPECT_EQ(current->call("PaperSize"), Variant(userDefinedPaper));
    current->put("PaperSize", userDefinedPaper);
    EXPECT_EQ(current->Height(), 1440);
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, current->put("PaperSize", 2));

    current->setFontSize(12);
    // The child object has to act on the printer's own font and not on a copy, or the PDF would
    // hold an italic face that is not bold. Selecting a printer, even the current one, ends the
    // open document and resets the font, so no EndDoc is needed here.
    current->child("Font")->put("Bold", true);
    current->put("FontItalic", true);
    current->Print("emphasised");
    current->select("Front Desk");
    EXPECT_EQ(current->call("FontBold"), Variant(false));

    const auto page = printedPages().at(0);
    EXPECT_EQ(page.height, 1440);
    EXPECT_THAT(test::runProgram({"pdffonts", test::spooledJobs().at(0).pdf}).output, HasSubstr("BoldItalic"));
}

TEST_F(Printing, ChangingPrinterSendsTheOpenDocumentWhereItWasBegunAndForgetsItsPaper)
{
    printer.setHeight(1440);
    printer.Print("label");
    // The document begun on "Front Desk" is sent there before the switch. The label height of 1440
    // is not taken along, so the letter comes out on letter paper.
    printer.select("Back Office");
    printer.Print("letter");
    printer.EndDoc();

    const auto jobs = test::spooledJobs();
    ASSERT_THAT(jobs, SizeIs(2));
    EXPECT_EQ(jobs[0].printer, "Front Desk");
    EXPECT_EQ(jobs[1].printer, "Back Office");
    EXPECT_EQ(test::readPdf(jobs[1].pdf).at(0).height, letterPaper.height);
}

TEST_F(Printing, ADocumentThatCannotBeSpooledIsThePrinterErrorAndIsClosed)
{
    // A plain file where the spool folder belongs makes writing fail. The failed document is
    // closed all the same, so a second EndDoc has nothing left to report.
    test::writeProfileFile("spool", "not a folder");
    printer.Print("lost");
    EXPECT_ERROR(ErrorCode::PrinterError, printer.EndDoc());
    EXPECT_NO_THROW(printer.EndDoc());

    printer.Print("lost as well");
    // Selecting ends the open document first and raises its error, but the change of printer still
    // takes place.
    EXPECT_ERROR(ErrorCode::PrinterError, printer.select("Back Office"));
    EXPECT_EQ(printer.DeviceName(), "Back Office");
}

TEST_F(Printing, AJobThatCannotBeSpooledLeavesNothingAndFreesItsNumber)
{
    // Lists whatever is in the folder, so a half-written file would show up too. The names are
    // sorted because a directory is read in no fixed order.
    const auto spooled = [] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(test::profilePath("spool")))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    };
    printer.Print("first");
    printer.EndDoc();

    const auto printerError = static_cast<std::int32_t>(ErrorCode::PrinterError);
    printer.Print("refused");
    EXPECT_EQ(test::errorInAReadOnlyFolder(test::profilePath("spool"), [&] { printer.EndDoc(); }).number(),
              printerError);
    EXPECT_THAT(spooled(), ElementsAre("0001.json", "0001.pdf"));
    printer.Print("lost");
    EXPECT_EQ(test::errorOnAFullDisk(100, [&] { printer.EndDoc(); }).number(), printerError);
    EXPECT_THAT(spooled(), ElementsAre("0001.json", "0001.pdf"));

    // The two failed jobs must give their number back: the next good one becomes 0002, with no gap
    // after 0001.
    printer.Print("second");
    printer.EndDoc();
    EXPECT_THAT(spooled(), ElementsAre("0001.json", "0001.pdf", "0002.json", "0002.pdf"));
    EXPECT_THAT(test::readPdf(test::spooledJobs().at(1).pdf).at(0).lines(), ElementsAre("second"));
}

TEST_F(Printing, ThePrintDialogChangesTheSettingsOnlyWhenConfirmedWithSoundCopies)
{
    std::vector<std::string> typed;
    // The handler also answers the complaints that bad copies bring up, which are dialogs of
    // another kind. It returns Null in both runs, so what makes the second call succeed is the
    // accepted click on cmdOK. It refers to the local list of typed texts and must be taken out
    // again before this test ends.
    const auto earlier = forms::setDialogHandler([&](const forms::Dialog& dialog) -> Variant {
        if (dialog.kind != forms::DialogKind::Print)
            return "OK";
        EXPECT_EQ(user::read("cmbPrinter").text, "Front Desk");
        user::choose("cmbPrinter", "Back Office");
        for (const std::string& copies : typed) {
            user::type("txtCopies", copies);
            user::click("cmdOK");
        }
        return Null();
    });

    JobSettings settings{.deviceName = "The author's printer"};
    typed = {"0", "two"};
    EXPECT_FALSE(showPrintDialog(settings));
    EXPECT_EQ(settings.deviceName, "The author's printer");

    typed = {"", "2"};
    EXPECT_TRUE(showPrintDialog(settings));
    EXPECT_EQ(settings.deviceName, "Back Office");
    EXPECT_EQ(settings.copies, 2);
    forms::setDialogHandler(earlier);
}

TEST_F(Printing, WhatTheUserSetsUpStaysWithThatPrinter)
{
    const auto earlier = forms::setDialogHandler([](const forms::Dialog&) {
        user::choose("cmbPaper", "Legal");
        user::click("optLandscape");
        return "Back Office";
    });
    EXPECT_TRUE(printer.setUp());
    forms::setDialogHandler(earlier);
    EXPECT_EQ(printer.DeviceName(), "Back Office");

    // Following the default leads back to letter paper. Selecting "Back Office" again brings back
    // Legal in landscape, 20160 wide, unlike a height set from code, which is lost when the
    // printer changes.
    printer.followDefault();
    EXPECT_EQ(printer.Width(), letterPaper.width);
    printer.select("Back Office");
    EXPECT_EQ(printer.Width(), 20160);
}

} // namespace
} // namespace qpx::printing
