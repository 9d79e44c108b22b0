/*
 * Prints pages through QPXImagingCTL and checks what reaches the spool, what the user is told and
 * what the control announces. The fixture's print() scripts the dialog in stage.onForm before it
 * calls the control, because the form is worked while PrintPages is still running. Finished jobs
 * are read back as PDF files, and inkedSizes measures the black on their pages; as the pages are
 * plain black rectangles, size alone shows scaling, order and copies. The PagePreparation tests
 * call the range, size and palette functions directly, without a form or a printer.
 */
#include "imaging/current_printer.h"
#include "imaging/imaging_control.h"
#include "imaging/page_preparation.h"
#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/forms/qt/conversions.h"
#include "platform/imagekit/qt/pixels.h"
#include "platform/system/files.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/pdf.h"
#include "tests/support/process.h"
#include "tests/support/profile.h"
#include "tests/support/spool.h"

namespace qpx::imaging {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace user = forms::user;

imagekit::Image blackPage(int width, int height, imagekit::Resolution resolution = {100, 100})
{
    QImage image(width, height, QImage::Format_Mono);
    // Entry 1 has to be the black one, since the fill sets each pixel to index 1; with the entries
    // swapped the page would be white and inkedSizes would measure nothing.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(1);
    imagekit::setResolution(image, resolution);
    return imagekit::Image({image});
}

/// The host's list of pages.
class ImageList : public Object {
public:
    const TypeInfo& type() const override
    {
        static const auto info =
            describe<ImageList>("ImageList")
                .get("Count", [](ImageList& list) { return static_cast<std::int32_t>(list.items.size()); })
                .get("Item", [](ImageList& list, std::int32_t index) { return list.items.at(index); }, {"Index"});
        return info;
    }

    // Wraps the image in a Raster of its own. Tests that need a broken page push their object onto
    // items directly.
    void add(imagekit::Image image) { items.push_back(std::make_shared<imagekit::Raster>(std::move(image))); }

    std::vector<ObjectPtr> items;
};

/// How far the black reaches from the top left corner of each printed page, in tenths of an inch.
std::vector<QSize> inkedSizes(const std::filesystem::path& pdf)
{
    std::vector<QSize> sizes;
    const std::string picture = test::profilePath("rendered");
    for (std::size_t number = 1, count = test::readPdf(pdf).size(); number <= count; ++number) {
        // With -singlefile the output name carries no page number, so each page overwrites the
        // same .pgm file and has to be loaded before the next run.
        test::runProgram({"pdftoppm", "-gray", "-r", "100", "-singlefile", "-f", std::to_string(number), pdf, picture});
        const QImage page(QString::fromStdString(picture + ".pgm"));
        QSize ink(0, 0);
        // The count starts at the left edge and stops at the first light pixel, so ink that does
        // not begin in the corner measures 0. At 100 pixels to the inch, a run of 500 becomes 50
        // tenths.
        while (ink.width() < page.width() && qGray(page.pixel(ink.width(), 1)) < 128)
            ++ink.rwidth();
        while (ink.height() < page.height() && qGray(page.pixel(1, ink.height())) < 128)
            ++ink.rheight();
        sizes.push_back(ink / 10.0);
    }
    return sizes;
}

class PrintPages : public ::testing::Test {
protected:
    // The order fixes the rows that print() clicks, 0 to 3. The first two printers look alike in
    // the dialog, so only the row and the job's full name tell them apart.
    PrintPages() { test::installFilePrinters({"\\\\PS1\\HP4", "\\\\PS2\\HP4", "Label Writer", "Doctor's"}); }

    /// Prints on the list's entry in this row, after `fillIn` has worked the form.
    void print(
        int row, const std::function<void()>& fillIn = [] {})
    {
        // The handler holds row and fillIn by reference, and both end with this call, so the form
        // has to be worked before PrintPages returns.
        stage.onForm = [&](const forms::Dialog&) {
            user::click("LBPrinters", forms::Cell{row, 0});
            fillIn();
            user::click("cmdPrint");
        };
        control->PrintPages(list);
    }

    // The stage must stay declared before the control, whose initialiser embeds it there. Both
    // exist before the constructor body installs the printers.
    test::Stage stage;
    std::shared_ptr<QPXImagingCTL> control = stage.embed<QPXImagingCTL>();
    std::shared_ptr<ImageList> list = std::make_shared<ImageList>();
};

// The 10 by 10 pages at either end lie outside the range and would show up as square ink. The
// others are enlarged to fit 8 by 10 inches: 50 by 100 becomes 5 by 10, and 100 by 50 becomes 8 by
// 4. Both copies of a page come out before the next page starts.
TEST_F(PrintPages, ARangeIsPrintedPageByPageInCopiesWithinThePrintBox)
{
    for (const auto& [width, height] : {std::pair{10, 10}, {50, 100}, {100, 50}, {10, 10}})
        list->add(blackPage(width, height));
    print(1, [] {
        EXPECT_THAT(*user::read("LBPrinters").items, ElementsAre("HP4", "HP4", "Label Writer", "Doctor's"));
        user::type("from", "2");
        user::type("topage", "3");
        user::type("txtCopies", "2");
    });

    const auto jobs = test::spooledJobs();
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_EQ(jobs[0].printer, "\\\\PS2\\HP4");
    EXPECT_THAT(inkedSizes(jobs[0].pdf), ElementsAre(QSize(50, 100), QSize(50, 100), QSize(80, 40), QSize(80, 40)));
    const std::string pdf = system::readFile(jobs[0].pdf);
    // Splitting yields one piece more than there are matches, so three pieces mean two images for
    // the four printed pages.
    EXPECT_THAT(text::split(pdf, "/Subtype /Image"), SizeIs(2 + 1)) << "Copies share their page's pixels";
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

// On paper of 8.5 by 11 inches, the 50 by 100 page is limited by its height and becomes 5.5 by 11.
// The 204 by 98 dpi page has its 60 rows doubled to 120, so at full width it is 8.5 * 120 / 100 =
// 10.2 inches high, where the same pixels at an even resolution give 5.1. In landscape the last
// page is 11 by 6.6.
TEST_F(PrintPages, FitToPageFillsThePaperAndStretchesAFax)
{
    list->add(blackPage(50, 100));
    list->add(blackPage(100, 60, {204, 98}));
    list->add(blackPage(100, 60));
    control->setFitToPageDefault("1");
    control->setPreprocessSet("-1");
    print(0);
    print(0, [] { user::click("optLandscape"); });
    print(2, [] { user::click("optLandscape"); });

    const auto jobs = test::spooledJobs();
    ASSERT_THAT(jobs, SizeIs(3));
    EXPECT_THAT(inkedSizes(jobs[0].pdf), ElementsAre(QSize(55, 110), QSize(85, 102), QSize(85, 51)));
    EXPECT_EQ(inkedSizes(jobs[1].pdf).back(), QSize(110, 66));
    // 12240 twips at 1440 to the inch are 8.5 inches, the width of upright paper, although
    // landscape was clicked.
    EXPECT_EQ(test::readPdf(jobs[2].pdf).at(0).width, 12240) << "A document writer stays upright";
}

// In the second case both numbers name real pages, but the range runs backwards and so holds none.
TEST_F(PrintPages, NoPagesOrNoCopiesMakeNoJob)
{
    list->add(blackPage(10, 10));
    list->add(blackPage(10, 10));
    print(0, [] { user::type("txtCopies", "0"); });
    print(0, [] {
        user::type("from", "2");
        user::type("topage", "1");
    });
    EXPECT_THAT(test::spooledJobs(), IsEmpty());
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

// Check1 toggles the setting and lblSetAsDefault makes it the default. Printing without a chosen
// printer leaves the dialog open, so the first form can still be cancelled, and its choice is
// announced all the same. The next dialog toggles without setting the default and announces
// nothing; the one after it starts from "1" again, which is why its toggle announces "0".
TEST_F(PrintPages, SetAsDefaultIsAnnouncedOnceHoweverTheDialogEnds)
{
    std::vector<std::string> announced;
    control->QPXFitToPageEvent.connect([&] { announced.push_back(control->FitToPageDefault()); });
    stage.onForm = [](const forms::Dialog&) {
        user::click("Check1");
        user::click("lblSetAsDefault");
        user::click("cmdPrint");
        user::click("cmdCancel");
    };
    control->PrintPages(list);
    EXPECT_THAT(stage.takeMessages(), ElementsAre("No printer selected"));

    print(0, [] { user::click("Check1"); });
    EXPECT_THAT(announced, ElementsAre("1"));
    print(0, [] {
        user::click("Check1");
        user::click("lblSetAsDefault");
    });
    EXPECT_THAT(announced, ElementsAre("1", "0"));

    // A printer that is gone by the time of printing fails the job, but not the user's choice, which is not left over
    // for the next dialog either.
    print(0, [] {
        user::click("Check1");
        user::click("lblSetAsDefault");
        test::installFilePrinters({"Other"});
    });
    EXPECT_THAT(stage.takeMessages(), SizeIs(1));
    print(0);
    EXPECT_THAT(announced, ElementsAre("1", "0", "1"));
}

// The empty Raster fails to render, yet the good page behind it still makes a job, so a failed
// render does not abort the document as the errors in the next test do.
TEST_F(PrintPages, AFailedRenderIsReportedThoughALaterOneSucceeds)
{
    list->items.push_back(std::make_shared<imagekit::Raster>());
    list->add(blackPage(10, 10));
    print(0);
    EXPECT_THAT(stage.takeMessages(), ElementsAre("Error '20001' was generated."));
    EXPECT_EQ(stage.dialogs.back().title, "Print Error");
    EXPECT_THAT(test::spooledJobs(), SizeIs(1));
}

TEST_F(PrintPages, AnErrorAbortsTheDocumentAndIsShownUnlessAWriterWasCancelled)
{
    // Its Bitmap is a plain number that belongs to no picture, which is what raises error 481.
    struct StalePage : Object {
        const TypeInfo& type() const override
        {
            static const auto info = describe<StalePage>("Page").get("Bitmap", [](StalePage&) { return 12345; });
            return info;
        }
    };
    struct CancelledPage : Object {
        const TypeInfo& type() const override
        {
            // The return type is spelled out because a body that only throws would otherwise be
            // deduced as void.
            static const auto info = describe<CancelledPage>("Page").get(
                "Bitmap", [](CancelledPage&) -> std::int32_t { throw Error(ErrorCode::Cancelled); });
            return info;
        }
    };
    const auto shown = [](const std::string& error) {
        return ElementsAre("VB Error in QPXImagingCTL.PrintPages(): " + error);
    };
    list->add(blackPage(10, 10));
    list->items.push_back(std::make_shared<StalePage>());

    print(0);
    EXPECT_THAT(stage.takeMessages(), shown("'481' - Invalid bitmap handle."));
    print(0, [] { user::type("txtCopies", "many"); });
    EXPECT_THAT(stage.takeMessages(), shown("'13' - Type mismatch."));

    // Had the first page stayed in the document, choosing the next printer would send it.
    list->items.back() = std::make_shared<CancelledPage>();
    print(0);
    EXPECT_THAT(stage.takeMessages(), IsEmpty());

    print(3, [] { test::installFilePrinters({"Label Writer"}); });
    EXPECT_THAT(stage.takeMessages(), shown("'482' - The printer \"Doctor's\" is not installed."));
    // Row 0 is now "Label Writer", the one printer left by the step before. It too is gone when
    // printing starts, but this time nothing is shown, unlike for "Doctor's".
    print(0, [] { test::installFilePrinters({"Other"}); });
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
    EXPECT_THAT(test::spooledJobs(), IsEmpty());
}

TEST_F(PrintPages, TheListHoldsOnlyThisSessionsPrinters)
{
    std::vector<std::string> listed;
    stage.onForm = [&](const forms::Dialog&) { listed = *user::read("LBPrinters").items; };
    // Session 12 begins with the digit of session 1, so a match on the leading digit alone would
    // let the wrong printer in. "Laser" names no session and stays.
    test::writeProfileFile("settings.json", R"j({"terminalSession": 1,
        "filePrinters": ["HP4 (redirected 12)", "HP4 (redirected 1)", "Laser"]})j");
    control->PrintPages(list);
    EXPECT_THAT(listed, ElementsAre("HP4 (redirected 1)", "Laser"));

    test::installFilePrinters({});
    control->PrintPages(list);
    // An empty list shows that the form was opened again and read; otherwise the two earlier names
    // would still be here.
    EXPECT_THAT(listed, IsEmpty());
    EXPECT_THAT(stage.takeMessages(), ElementsAre("There are no printers installed.  Please install a printer before "
                                                  "attempting to print Patient Documents."));
}

TEST_F(PrintPages, PrintSetupIsSilentOnCancelAndReportsOtherErrors)
{
    // One answer is used up by each PrintSetup call: the first picks a printer and Null cancels
    // the second, which must leave that pick in place.
    stage.answers = {"Label Writer", Null()};
    control->PrintSetup();
    control->PrintSetup();
    EXPECT_EQ(currentPrinter().DeviceName(), "Label Writer");
    EXPECT_THAT(stage.takeMessages(), IsEmpty());

    test::installFilePrinters({});
    control->PrintSetup();
    EXPECT_THAT(stage.takeMessages(), ElementsAre("VB Error: '482' - No printer is installed."));
    EXPECT_EQ(stage.dialogs.back().title, "Print Setup Error");
}

// Results are zero-based and inclusive, for a document of five pages. "0" and "9" name no page, so
// that end falls back to the first or last one. Halves round to the even number: 2.5 gives page 2,
// index 1, and 3.5 gives page 4, index 3.
TEST(PagePreparation, ANumberThatNamesNoPageLeavesItsEndOfTheRangeOpen)
{
    const struct {
        const char* from;
        const char* to;
        int first;
        int last;
    } cases[] = {{"", "", 0, 4}, {"0", "9", 0, 4}, {"9", "0", 0, 4}, {"5", "5", 4, 4}, {"2.5", "3.5", 1, 3}};
    for (const auto& c : cases) {
        const auto [first, last] = pageRange(c.from, c.to, 5);
        EXPECT_EQ(std::pair(first, last), std::pair(c.first, c.last)) << c.from << " to " << c.to;
    }
}

// The box is 2400 by 3000 units. A 1700 by 2200 page is limited by height, 3000 * 1700 / 2200 =
// 2318.2, and the turned page by width, 2400 * 1700 / 2200 = 1854.5, which rounds up to 1855.
TEST(PagePreparation, TheComputedSideIsRounded)
{
    EXPECT_EQ(sizeInPrintBox(blackPage(1700, 2200)), (printing::DeviceSize{2318, 3000}));
    EXPECT_EQ(sizeInPrintBox(blackPage(2200, 1700)), (printing::DeviceSize{2400, 1855}));
}

TEST(PagePreparation, PreprocessingPutsBlackFirstAndKeepsEveryPixelsColour)
{
    const QRgb white = qRgb(255, 255, 255);
    const QList<QRgb> palettes[] = {
        {white, qRgb(0, 0, 0)}, {white, qRgb(0, 0, 200)}, {white, qRgb(200, 0, 0), qRgb(0, 0, 0)}};
    for (const auto& palette : palettes) {
        // Nine pixels take one bit more than a byte in the mono format, so the row also covers the
        // step into a second byte. Three colours do not fit that format and need Indexed8.
        QImage original(9, 1, palette.size() > 2 ? QImage::Format_Indexed8 : QImage::Format_Mono);
        original.setColorTable(palette);
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, 0, x % palette.size());

        imagekit::Image page({original});
        PreprocessPage(page);
        EXPECT_EQ(page.palette().at(0), forms::Color::Black);
        EXPECT_EQ(page.palette().at(1), forms::Color::White);
        // Comparing as RGB32 looks at colours, not indices: the palette is reordered, so the
        // indices have to change with it. Blue, found beside white only, must survive although
        // black and white take the first two entries.
        EXPECT_EQ(forms::toQImage(*page.toPicture()).convertToFormat(QImage::Format_RGB32),
                  original.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
} // namespace qpx::imaging
