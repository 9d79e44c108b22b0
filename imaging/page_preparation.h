#pragma once

#include "platform/imagekit/image.h"
#include "platform/printing/printer.h"

// What happens to a page image on its way to the printer.

namespace qpx::imaging {

/// The indexes of the pages to print, from `first` to `last`. There are none if `last` is the lower.
struct PageRange {
    std::int32_t first = 0;
    std::int32_t last = -1;
};

/// From two page numbers as the user typed them. One that is empty or names no page leaves its end open.
PageRange pageRange(const std::string& from, const std::string& to, std::int32_t pageCount);

/// The largest size within the print box of 8 by 10 inches that has the page's proportions.
printing::DeviceSize sizeInPrintBox(const imagekit::Image& page);

/// Doubles the height of a page that was scanned with half as many lines to the inch as dots, as a fax is.
void FitToPageAdjust(imagekit::Image& page);

/// Renumbers a palette that begins with white so that it begins with black and white, as printer drivers expect. The
/// page looks as it did.
void PreprocessPage(imagekit::Image& page);

} // namespace qpx::imaging
