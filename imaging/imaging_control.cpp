/*
 * Sets up the imaging control, describes it to automation hosts and lays out its page image. The
 * constructor installs a scanner through the same setter that hosts use, and that setter connects
 * the scanner's pages to takePage. placePage fits the current picture into the control, and runs
 * again on each resize.
 */
#include "imaging/imaging_control.h"

#include "imaging/printer_selector.h"
#include "platform/automation/describe.h"

#include <algorithm>

namespace qpx::imaging {
namespace {

constexpr forms::Size designSize{4800, 6000};
constexpr forms::Color background = forms::rgb(237, 237, 237);

} // namespace

QPXImagingCTL::QPXImagingCTL() : UserControl(designSize, forms::Stretch::Both)
{
    // Goes through the setter, since assigning scanner_ directly would leave PageAcquired
    // unconnected. It must come before the next line, which uses scanner_. A scanner that a host
    // sets later does not get RaiseErrors from here.
    setRasterTwain2(std::make_shared<imagekit::Scanner>());
    scanner_->RaiseErrors = true;
    setBackColor(background);
    LEAD1.setBackColor(background);
    setAsDefaultRequested = false;
}

const TypeInfo& QPXImagingCTL::type() const
{
    using Self = QPXImagingCTL;
    // Built once, on the first call. The two accessors of a property carry the same number, so a
    // change to one must be made to the other.
    static const auto info = describe<Self>(progId, "{CABC5CA9-A4FB-446F-A43F-31DE3B78DF2F}")
                                 .get("RasterTwain2", 0x4003001A, &Self::RasterTwain2)
                                 .set("RasterTwain2", 0x4003001A, &Self::setRasterTwain2, {byRef("RasterTwain2")})
                                 .let("PreprocessSet", 0x6803000F, &Self::setPreprocessSet, {byRef("sValue")})
                                 .get("PreprocessSet", 0x6803000F, &Self::PreprocessSet)
                                 .let("FitToPageDefault", 0x6803000E, &Self::setFitToPageDefault, {byRef("sValue")})
                                 .get("FitToPageDefault", 0x6803000E, &Self::FitToPageDefault)
                                 .method("ScanNowEnhanced", 0x60030010, &Self::ScanNowEnhanced,
                                         {byRef("ShowUI"), byRef("ResolutionType"), byRef("Resolution"),
                                          byRef("ScratchPath"), byRef("ResolutionOverride")})
                                 .method("ScanNow", 0x60030013, &Self::ScanNow)
                                 .method("SelectScanner", 0x60030014, &Self::SelectScanner)
                                 .method("DeleteTempFile", 0x60030016, &Self::DeleteTempFile, {byRef("sToPath")})
                                 .method("PrintPages", 0x60030018, &Self::PrintPages, {byRef("oImgList")})
                                 .method("PrintSetup", 0x6003001B, &Self::PrintSetup)
                                 .event("QPXAcquirePageEvent", 1, &Self::QPXAcquirePageEvent)
                                 .event("QPXFitToPageEvent", 2, &Self::QPXFitToPageEvent);
    return info;
}

void QPXImagingCTL::setRasterTwain2(std::shared_ptr<imagekit::Scanner> scanner)
{
    // The old connection ends before the old scanner is let go, so its pages no longer reach this
    // control. A null scanner is accepted and leaves nothing connected.
    scannedPages_ = {};
    scanner_ = std::move(scanner);
    if (scanner_)
        scannedPages_ = scanner_->PageAcquired.connect([this](imagekit::BitmapHandle bitmap) { takePage(bitmap); });
}

void QPXImagingCTL::resized()
{
    placePage();
}

/// The page is as large as the control allows, in its own proportions, and stands in the middle.
void QPXImagingCTL::placePage()
{
    // Without a picture, the box fills the whole control.
    forms::Size size = bounds().size();
    if (const auto& page = LEAD1.picture()) {
        // The smaller ratio makes both sides fit, and small pages are enlarged too. In a control
        // of 4800 by 6000, a page of 1700 by 2200 pixels has the ratios 2.82 and 2.73; the second
        // gives a width of 4636 and a left margin of 82.
        const double scale = std::min(1.0 * width() / page->pixelWidth(), 1.0 * height() / page->pixelHeight());
        size = {toLong(page->pixelWidth() * scale), toLong(page->pixelHeight() * scale)};
    }
    LEAD1.setBounds({(width() - size.width) / 2, (height() - size.height) / 2, size.width, size.height});
}

} // namespace qpx::imaging
