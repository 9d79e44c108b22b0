#pragma once

#include "platform/imagekit/image.h"
#include "platform/imagekit/result.h"
#include "platform/printing/printer.h"

namespace qpx::imagekit {

/// Draws the image on the printer's page, from its top left corner. A size of 0 by 0 makes it as large as the page
/// allows, in its own proportions.
Result render(const Image& image, printing::Printer& printer, printing::DeviceSize size);

} // namespace qpx::imagekit
