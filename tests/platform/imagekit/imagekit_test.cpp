/*
 * Tests Scanner against simulated scanners, and Raster against small files written into the test's
 * profile. The helper scanned installs a scanner with the given settings, runs one session and
 * returns the page as read back from a TIFF, so the tests judge what a user's file would hold.
 * Raster gives out handles that imageOf turns into images, and the tests check when a handle stops
 * being valid.
 */
#include "platform/imagekit/scanner.h"
#include "tests/support/automation.h"
#include "tests/support/profile.h"
#include "tests/support/scanner.h"

#include <QBuffer>
#include <QImage>

namespace qpx::imagekit {
namespace {

/// Scans the flatbed into a file, and reads that back.
QImage scanned(const std::string& settings)
{
    test::installTestScanners(settings);
    const std::string file = test::profilePath("page.tif");
    Scanner scanner;
    // With errors raised, a failed step throws here. Otherwise its Result, which this function
    // does not look at, would be lost.
    scanner.RaiseErrors = scanner.RaiseEvents = true;
    // Connected before Acquire, because the page is handed over through this event.
    scanner.PageAcquired.connect([&](BitmapHandle page) { imageOf(page).saveAsTiff(file); });
    scanner.StartSession();
    scanner.Acquire(false);
    return QImage(QString::fromStdString(file), "tiff");
}

TEST(Scanner, EveryKindOfFrameGivesAFileOfTheRightDepthSizeAndShade)
{
    // Gray of 16 bits comes out with 8. Colour gives 32, since QImage keeps such pixels in four
    // bytes, whatever the depth of the scan.
    const struct {
        const char* settings;
        int depth;
    } cases[] = {
        {"depth 1", 1},
        {"depth 8", 8},
        {"depth 16", 8},
        {"mode Color", 32},
        {"mode Color\ndepth 16", 32},
        {"mode Color\nthree-pass true", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const QImage page = scanned(std::string("test-picture \"Grid\"\n") + c.settings);
        EXPECT_EQ(page.size(), QSize(200, 100));
        EXPECT_EQ(page.depth(), c.depth);
        // 3937 dots per metre are 100 dots per inch.
        EXPECT_EQ(page.dotsPerMeterY(), 3937);
        // The grid's squares have sides of 10 mm.
        EXPECT_EQ(page.pixelColor(20, 20), Qt::white);
        // At that resolution 10 mm are about 39 pixels, so 20 lies in the first square and 60 in
        // the second, and the shades alternate across and down.
        EXPECT_EQ(page.pixelColor(60, 20), Qt::black);
        EXPECT_EQ(page.pixelColor(60, 60), Qt::white);
    }
}

TEST(Scanner, ThreePassesPaddedLinesAndUnknownLengthsGiveTheSamePicture)
{
    const QImage onePass = scanned("mode Color");
    // In a picture that is all gray, passes taken in the wrong order would go unnoticed.
    ASSERT_FALSE(onePass.allGray());
    EXPECT_EQ(scanned("mode Color\nthree-pass true\nthree-pass-order GBR"), onePass);
    // The scanner drops 7 of the 200 pixels in a line, and the 193 that remain must equal the left
    // part of the full picture.
    EXPECT_EQ(scanned("mode Color\nppl-loss 7"), onePass.copy(0, 0, 193, 100));
    EXPECT_EQ(scanned("hand-scanner true").size(), QSize(433, 669));
}

TEST(Scanner, AFailureIsReturnedOrRaisedAsTheSwitchSays)
{
    test::installTestScanners("read-status-code \"SANE_STATUS_NO_DOCS\"");
    Scanner scanner;
    // Without a session there is nothing to scan from, and the switch is still off, so the failure
    // comes back as a value.
    EXPECT_EQ(scanner.Acquire(false), Result::NoSession);
    EXPECT_EQ(scanner.StartSession(), Result::Success);
    EXPECT_EQ(scanner.Acquire(false), Result::NoPaper);
    // The same failure is now thrown, within the same session.
    scanner.RaiseErrors = true;
    EXPECT_ERROR(Result::NoPaper, scanner.Acquire(false));
}

TEST(Raster, AHandleNeverStandsForAnotherImage)
{
    // The two pictures are 1 and 2 pixels wide, so the width tells which of them a handle stands
    // for.
    test::writeProfileFile("drive_c/one.pbm", "P1 1 1 1\n");
    test::writeProfileFile("drive_c/two.pbm", "P1 2 1 1 0\n");
    test::writeProfileFile("drive_c/damaged.png", "\x89PNG\r\n\x1a\n and no more");

    Raster raster;
    raster.Load("c:\\one.pbm");
    const BitmapHandle first = raster.Bitmap();
    // The capitals differ from the file's name on purpose: a path on the drive is found whatever
    // its case.
    raster.Load("c:\\TWO.pbm");
    const BitmapHandle second = raster.Bitmap();
    EXPECT_EQ(imageOf(second).width(), 2);
    EXPECT_ERROR(ErrorCode::InvalidPicture, imageOf(first));

    EXPECT_ERROR(ErrorCode::InvalidPicture, raster.Load("c:\\damaged.png"));
    EXPECT_ERROR(ErrorCode::FileNotFound, raster.Load("c:\\missing.png"));
    // A failed load leaves an empty image instead of the previous one, and the handle to the
    // previous one ends as well.
    EXPECT_TRUE(imageOf(raster.Bitmap()).empty());
    EXPECT_ERROR(ErrorCode::InvalidPicture, imageOf(second));
}

TEST(Raster, DrawsNoFileThatAnSvgNames)
{
    test::writeProfileFile("secret.pbm", "P1 1 1 1\n");
    // The file named here exists and is valid, so a refusal cannot come from its being missing.
    const std::string image = "<image href='" + test::profilePath("secret.pbm").string() + "' width='2' height='2'/>";
    test::writeProfileFile("drive_c/drawn.svg", "<svg width='2' height='2'><rect width='2' height='2'/></svg>");
    test::writeProfileFile("drive_c/naming.svg", "<svg width='2' height='2'>" + image + "</svg>");

    Raster raster;
    raster.Load("c:\\drawn.svg");
    // The same size without a reference does load, which leaves the reference as the reason for
    // the refusal.
    EXPECT_EQ(imageOf(raster.Bitmap()).width(), 2);
    EXPECT_ERROR(ErrorCode::InvalidPicture, raster.Load("c:\\naming.svg"));
}

TEST(Raster, AFileThatHasLostItsEndIsRefused)
{
    using namespace std::string_literals;
    // The GIF is written out by hand because Qt reads that format but does not write it. The s
    // suffix keeps the zero bytes, the first of which would otherwise end the text.
    std::vector<std::string> files{"GIF87a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s};
    const QImage page = scanned("mode Color");
    for (const char* format : {"jpeg", "bmp", "png", "tiff"}) {
        QBuffer file;
        ASSERT_TRUE(page.save(&file, format));
        files.push_back(file.data().toStdString());
    }

    Raster raster;
    for (const std::string& file : files) {
        SCOPED_TRACE(::testing::PrintToString(file.substr(0, 4)));
        test::writeProfileFile("drive_c/whole", file);
        // Keeps nine tenths of the bytes, rounded down: 1005 would become 904. The whole file is
        // loaded first, to show that the cut alone causes the refusal.
        test::writeProfileFile("drive_c/part", file.substr(0, file.size() * 9 / 10));
        EXPECT_NO_THROW(raster.Load("c:\\whole"));
        EXPECT_ERROR(ErrorCode::InvalidPicture, raster.Load("c:\\part"));
    }
}

} // namespace
} // namespace qpx::imagekit
