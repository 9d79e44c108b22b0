/*
 * Settles the size of an image on the page, then hands its picture to the printer. Problems with
 * the image or the size come back as a Result, before anything is painted.
 */
#include "platform/imagekit/render.h"

#include <algorithm>

namespace qpx::imagekit {
namespace {

printing::DeviceSize fitted(const Image& image, printing::DeviceSize page)
{
    // The smaller ratio wins, so that both sides fit: 1000 by 2000 on a page of 4000 by 6000 gives
    // min(4, 3) = 3, hence 3000 by 6000. The image must not be empty, or this divides by zero.
    const double scale = std::min(1.0 * page.width / image.width(), 1.0 * page.height / image.height());
    return {toLong(image.width() * scale), toLong(image.height() * scale)};
}

} // namespace

Result render(const Image& image, printing::Printer& printer, printing::DeviceSize size)
{
    if (image.empty())
        return Result::NoImage;
    if (size == printing::DeviceSize{})
        size = fitted(image, printer.deviceSize());
    // Checked after fitting, since a very thin image can shrink to nothing on one side. It also
    // refuses a request with just one side of 0.
    if (size.width < 1 || size.height < 1)
        return Result::InvalidSize;
    printer.paintOnDevice(image.toPicture(), size);
    return Result::Success;
}

} // namespace qpx::imagekit
