/*
 * Scans through QPXImagingCTL from SANE's test scanners and checks the pages, the messages and the
 * file left on drive c:. The control raises an event for each sheet; the fixture's handler reads
 * the file at that moment, appends it to pages and then runs afterPage, where a test changes the
 * scanner or fails on purpose. Changing the scanner in mid-feed needs the control's own device
 * handle, which the sane_open defined here records on its way to the real function. The last test
 * scans and prints from a scripted page instead.
 */
#include "imaging/imaging_control.h"
#include "tests/support/automation.h"
#include "tests/support/forms.h"
#include "tests/support/page.h"
#include "tests/support/pdf.h"
#include "tests/support/profile.h"
#include "tests/support/scanner.h"
#include "tests/support/spool.h"

#include <QImageReader>
#include <dlfcn.h>
#include <sane/sane.h>

namespace {

// Set at each successful open and not cleared here, so the handle should be used only while the
// control has the device open, as it does during a page event.
SANE_Handle openScanner = nullptr;
std::string openScannerName;

/// Sets one of the test backend's own options between two sheets.
void setScannerOption(std::string_view name, std::string value)
{
    // In SANE option 0 holds the number of options, so the search starts at 1; a null descriptor
    // marks the end.
    for (int index = 1; const auto* option = sane_get_option_descriptor(openScanner, index); ++index) {
        if (option->name && option->name == name) {
            // SANE receives a bare pointer and takes the buffer's length from the descriptor, so
            // the text is padded with zero bytes to exactly that size.
            value.resize(option->size);
            ASSERT_EQ(sane_control_option(openScanner, index, SANE_ACTION_SET_VALUE, value.data(), nullptr), 0);
            return;
        }
    }
    FAIL() << "No option " << name;
}

} // namespace

/// Stands in front of SANE's own, to learn the handle: a device cannot be opened twice.
extern "C" SANE_Status sane_open(SANE_String_Const name, SANE_Handle* handle)
{
    // RTLD_NEXT finds the definition that comes after this one in the search order. Calling
    // sane_open by name here would only call this function again.
    const SANE_Status status = reinterpret_cast<decltype(&sane_open)>(::dlsym(RTLD_NEXT, "sane_open"))(name, handle);
    if (status == SANE_STATUS_GOOD) {
        openScanner = *handle;
        openScannerName = name;
    }
    return status;
}

namespace qpx::imaging {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace user = forms::user;

const std::string feeder = "scan-source \"Automatic Document Feeder\"";
const std::string initialisationFailed = "Error Initializing Twain";
const std::string softwareFailed =
    "There was an error with your scanner software.  Please check your scanner device and settings.";

class Scanning : public ::testing::Test {
protected:
    Scanning()
    {
        test::installTestScanners(feeder);
        // The file is decoded inside the event because the next sheet goes to the same path. The
        // page is stored before afterPage runs, so there pages.size() is the number of sheets
        // received so far, the current one included.
        control->QPXAcquirePageEvent.connect([this] {
            QImageReader file(QString::fromStdString(test::profilePath("drive_c/page.tif")), "tiff");
            EXPECT_EQ(file.imageCount(), 1);
            pages.push_back(file.read());
            afterPage();
        });
    }

    // Pages are cleared so that counts apply to one scan. The handler always reads
    // drive_c/page.tif, so a path that works has to be the default one.
    void scan(const Variant& showUI = Null(), const Variant& path = "c:\\page.tif")
    {
        pages.clear();
        control->ScanNowEnhanced(showUI, 0, 0, path, 0);
    }

    test::Stage stage;
    std::shared_ptr<QPXImagingCTL> control = stage.embed<QPXImagingCTL>();
    std::vector<QImage> pages;
    std::function<void()> afterPage = [] {};
};

TEST_F(Scanning, TheFileHoldsJustThatSheetAtEachEvent)
{
    // The option set during one event colours the next sheet: after the first, size 1 is odd and
    // makes sheet 1 white; after the second, size 2 makes sheet 2 black.
    afterPage = [&] { setScannerOption("test-picture", pages.size() % 2 ? "Solid white" : "Solid black"); };
    scan();

    ASSERT_THAT(pages, SizeIs(10));
    // Sheet 0 was scanned before any option was set, so its colour is not checked.
    for (std::size_t sheet = 1; sheet < pages.size(); ++sheet)
        EXPECT_EQ(pages[sheet].pixelColor(5, 5), sheet % 2 ? Qt::white : Qt::black) << sheet;
    EXPECT_THAT(stage.dialogs, IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(test::profilePath("drive_c/page.tif")));
}

TEST_F(Scanning, AFaultInTheMiddleIsReportedAndTheNextScanIsGood)
{
    for (const char* fault : {"SANE_STATUS_JAMMED", "SANE_STATUS_IO_ERROR"}) {
        // The fault is set once the third page has arrived, so it strikes the fourth sheet. The
        // test does not put the option back; the next scan has to deliver all ten sheets
        // regardless.
        afterPage = [&] {
            if (pages.size() == 3)
                setScannerOption("read-return-value", fault);
        };
        scan();
        EXPECT_THAT(pages, SizeIs(3));
        EXPECT_THAT(stage.takeMessages(), ElementsAre(softwareFailed));

        afterPage = [] {};
        scan();
        EXPECT_THAT(pages, SizeIs(10));
        EXPECT_THAT(stage.takeMessages(), IsEmpty());
    }
}

// A bad path fails before the event, so no page is seen. A handler that throws has already stored
// its page, hence one page, and the single message shows that no further sheet was handed over.
TEST_F(Scanning, APageThatCannotBeSavedOrTakenStopsTheFeederWithOneMessage)
{
    for (const Variant& path : {Variant(), Variant("c:\\no such folder\\page.tif")}) {
        scan(false, path);
        EXPECT_THAT(pages, IsEmpty());
        EXPECT_THAT(stage.takeMessages(), ElementsAre("Path not found"));
    }

    afterPage = [] { throw Error(1, "page", "The upload failed"); };
    scan();
    EXPECT_THAT(pages, SizeIs(1));
    EXPECT_THAT(stage.takeMessages(), ElementsAre("The upload failed"));
}

TEST_F(Scanning, WithoutAScannerEachOperationHasItsOwnMessages)
{
    test::removeAllScanners();
    scan();
    EXPECT_THAT(stage.takeMessages(), ElementsAre(initialisationFailed, softwareFailed));
    control->ScanNow();
    EXPECT_THAT(stage.takeMessages(), ElementsAre(initialisationFailed));
    control->SelectScanner();
    // SelectScanner's message differs from the scan's by its trailing space, which is part of the
    // expected text.
    EXPECT_THAT(stage.takeMessages(), ElementsAre(softwareFailed + " "));
}

// After the cancelled form, ScanNow works the settings form and ScanNowEnhanced repeats the scan
// without it. Although the second call passes 75, its page equals the first, so the settings from
// the form win. ScanNow does not go through scan(), so both pages stay in the list.
TEST_F(Scanning, TheChosenScannerAndItsSettingsServeLaterScans)
{
    stage.onForm = [](const forms::Dialog&) {
        user::choose("lstSources", user::read("lstSources").items->at(1));
        user::click("cmdSelect");
    };
    control->SelectScanner();

    stage.onForm = [](const forms::Dialog&) { user::click("cmdCancel"); };
    scan(true);
    EXPECT_THAT(pages, IsEmpty());

    stage.onForm = [](const forms::Dialog&) {
        user::choose("cmbPaperSource", "Flatbed");
        user::choose("cmbMode", "Lineart");
        user::choose("cmbResolution", "200");
        user::click("cmdScan");
    };
    control->ScanNow();
    control->ScanNowEnhanced(false, 1, 75, "c:\\page.tif", true);

    EXPECT_EQ(openScannerName, "test:1");
    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_EQ(pages[0].depth(), 1);
    EXPECT_EQ(pages[0].width(), 400);
    EXPECT_EQ(pages[1], pages[0]);
    EXPECT_THAT(stage.takeMessages(), IsEmpty());
}

TEST_F(Scanning, AHandlerThatScansAgainFindsTheScannerBusy)
{
    // The control is called directly because scan() would clear the page already received. The
    // refused inner scan ends the outer one too: one page, one message.
    afterPage = [&] { control->ScanNowEnhanced(false, 0, 0, "c:\\page.tif", 0); };
    scan();
    EXPECT_THAT(pages, SizeIs(1));
    EXPECT_THAT(stage.takeMessages(), ElementsAre(softwareFailed));
}

TEST_F(Scanning, DeleteTempFileRemovesAReadOnlyFileAndNothingElse)
{
    const auto file = test::profilePath("drive_c/temp/old.tif");
    test::writeProfileFile("drive_c/temp/old.tif", "x");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The first two names differ only in case, and at least one call meets a file that is already
    // gone. The folder and the empty path must be left alone without an error.
    for (const char* path : {"c:\\TEMP\\old.tif", "c:\\temp\\old.tif", "c:\\temp", ""})
        control->DeleteTempFile(path);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.parent_path()));
}

TEST(ImagingPage, ScansAndPrintsWhatItScanned)
{
    test::installTestScanners(feeder);
    test::installFilePrinters({"Front Desk"});
    ASSERT_TRUE(test::pagePasses("imaging/scan_and_print.js"));
    ASSERT_THAT(test::spooledJobs(), SizeIs(1));
    EXPECT_THAT(test::readPdf(test::spooledJobs()[0].pdf), SizeIs(3));
}

} // namespace
} // namespace qpx::imaging
