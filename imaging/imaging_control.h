#pragma once

#include "platform/forms/displays.h"
#include "platform/forms/user_control.h"
#include "platform/imagekit/scanner.h"

namespace qpx::imaging {

class PrinterSelector;

/// Scans pages into a file for its host, and prints lists of page images. It shows the page that it scanned last.
class QPXImagingCTL : public forms::UserControl {
public:
    static constexpr auto progId = "QPXImaging.QPXImagingCTL";

    QPXImagingCTL();

    const TypeInfo& type() const override;

    const std::shared_ptr<imagekit::Scanner>& RasterTwain2() const { return scanner_; }
    void setRasterTwain2(std::shared_ptr<imagekit::Scanner> scanner);
    std::string PreprocessSet() const { return toString(preprocessSet_); }
    void setPreprocessSet(const std::string& value) { preprocessSet_ = value; }
    std::string FitToPageDefault() const { return toString(fitToPageDefault_); }
    void setFitToPageDefault(const std::string& value) { fitToPageDefault_ = value; }

    // scanning.cpp
    /// The three arguments about the resolution are not used: the scanner's own settings hold.
    void ScanNowEnhanced(const Variant& showUI, const Variant& resolutionType, const Variant& resolution,
                         const Variant& scratchPath, const Variant& resolutionOverride);
    /// Scans, with the scanner's dialog, to the path that ScanNowEnhanced was last given.
    void ScanNow();
    void SelectScanner();
    void DeleteTempFile(const Variant& path);

    // printing.cpp
    /// The list answers `Count` and `Item(i)` from 0, and each item has a `Bitmap`.
    void PrintPages(const Variant& imageList);
    void PrintSetup();

    /// A page has been saved. The host reads the file now, since the next page replaces it.
    Event<> QPXAcquirePageEvent;
    /// The user has made a new choice the FitToPageDefault.
    Event<> QPXFitToPageEvent;

protected:
    void resized() override;

private:
    void takePage(imagekit::BitmapHandle bitmap);
    void placePage();

    void adoptFitToPageDefault(const PrinterSelector& dialog);

    std::shared_ptr<imagekit::Scanner> scanner_;
    ScopedConnection scannedPages_;
    Variant preprocessSet_ = false;
    Variant fitToPageDefault_;
    Variant scratchPath_;
    forms::PictureBox& LEAD1 = add<forms::PictureBox>("LEAD1", {});
};

} // namespace qpx::imaging
