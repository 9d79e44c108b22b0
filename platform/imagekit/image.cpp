/*
 * Loads, changes and saves page images on top of QImage. The pixels behind an Image are shared and
 * const, so combine() and resize() build a new QImage and assign a whole new Image to themselves.
 * That leaves other copies as they were and also drops the cached picture, which would otherwise
 * show the old pixels. Palette work goes through nearestEntry(), which turns a colour into a pixel
 * value.
 */
#include "platform/imagekit/image.h"

#include "platform/forms/picture.h"
#include "platform/forms/qt/conversions.h"
#include "platform/imagekit/cut_off.h"
#include "platform/imagekit/qt/pixels.h"
#include "platform/system/files.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <array>

namespace qpx::imagekit {
namespace {

/// Qt's own limit refuses a colour page of Letter size at 600 dots to the inch.
constexpr int largestImageMegabytes = 1024;
constexpr int tiffLzwCompression = 1;
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

// Qt reports a failed allocation as a null image; this turns it into an error before the image is
// used.
QImage allocated(QImage image)
{
    if (image.isNull())
        throw Error(ErrorCode::OutOfMemory);
    return image;
}

QList<QRgb> colorTableOf(const QImage& image)
{
    // Qt keeps no table for this format, so the 256 greys that its values stand for are listed
    // here.
    if (image.format() != QImage::Format_Grayscale8)
        return image.colorTable();
    QList<QRgb> greys;
    for (int level = 0; level < static_cast<int>(Image::largestPalette); ++level)
        greys.push_back(qRgb(level, level, level));
    return greys;
}

// The distance is the sum of the differences in red, green and blue; on a tie the earlier entry
// wins. With black and white, a grey of 100 is 300 from black and 465 from white, so it becomes
// black. The result fits a uchar because tables hold at most 256 entries.
uchar nearestEntry(const QList<QRgb>& table, QRgb wanted)
{
    const auto distance = [wanted](QRgb color) {
        return std::abs(qRed(color) - qRed(wanted)) + std::abs(qGreen(color) - qGreen(wanted)) +
               std::abs(qBlue(color) - qBlue(wanted));
    };
    return static_cast<uchar>(std::ranges::min_element(table, {}, distance) - table.begin());
}

/// Qt prints a black-and-white page at one bit per pixel only if black comes first, and otherwise at 24.
QImage withBlackFirst(QImage image)
{
    // Flipping the bits and swapping the table cancel out, so the page looks the same.
    if (image.depth() == 1 && image.colorTable() == QList{white, black}) {
        image.invertPixels();
        image.setColorTable({black, white});
    }
    return image;
}

} // namespace

Image::Image() : Image(Pixels()) {}

Image::Image(Pixels pixels) : pixels_(std::make_shared<Pixels>(std::move(pixels))) {}

Image Image::load(std::string_view path)
{
    const std::string content = system::readFile(system::nativePath(path));
    // Checked on the raw bytes, before Qt decodes them.
    if (isCutOff(content) || forms::mayReferOutside(content))
        throw Error(ErrorCode::InvalidPicture);
    QBuffer file;
    // The buffer borrows the bytes of `content` without a copy, so `content` must outlive the
    // reading.
    file.setData(QByteArray::fromRawData(content.data(), std::ssize(content)));

    // The limit holds for the whole process, so it is raised for this one read and then put back.
    const int ordinaryLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(largestImageMegabytes);
    QImage image = QImageReader(&file).read();
    QImageReader::setAllocationLimit(ordinaryLimit);

    if (image.isNull())
        throw Error(ErrorCode::InvalidPicture);
    return Image({std::move(image)});
}

void Image::saveAsTiff(std::string_view path) const
{
    QBuffer file;
    QImageWriter writer(&file, "tiff");
    writer.setCompression(tiffLzwCompression);
    // The file is encoded in memory first, so a failure here leaves a file already at the path
    // untouched.
    if (!writer.write(pixels_->image))
        throw Error(ErrorCode::InvalidPicture, writer.errorString().toStdString());
    system::replaceFile(system::nativePath(path), std::string_view(file.data().begin(), file.data().end()));
}

bool Image::empty() const
{
    return pixels_->image.isNull();
}

int Image::width() const
{
    return pixels_->image.width();
}

int Image::height() const
{
    return pixels_->image.height();
}

int Image::bitsPerPixel() const
{
    const int depth = pixels_->image.depth();
    // Qt may hold colour at 32 bits per pixel, which is reported as 24.
    return depth > 8 ? 24 : depth;
}

Resolution Image::resolution() const
{
    const QImage& image = pixels_->image;
    return {qRound(image.dotsPerMeterX() / inchesPerMetre), qRound(image.dotsPerMeterY() / inchesPerMetre)};
}

std::vector<forms::Color> Image::palette() const
{
    std::vector<forms::Color> colors;
    for (const QRgb color : colorTableOf(pixels_->image))
        colors.push_back(forms::rgb(qRed(color), qGreen(color), qBlue(color)));
    return colors;
}

Image Image::filled(forms::Color color, const std::vector<forms::Color>& palette) const
{
    if (empty() || palette.empty() || palette.size() > largestPalette)
        throw Error(ErrorCode::InvalidCall);

    QList<QRgb> table;
    for (const forms::Color entry : palette)
        table.push_back(forms::toQColor(entry).rgb());

    // One or two colours fit in one bit per pixel; from three on, each pixel takes a byte.
    QImage sheet = allocated({width(), height(), table.size() > 2 ? QImage::Format_Indexed8 : QImage::Format_Mono});
    sheet.setColorTable(table);
    // For these formats fill() takes a pixel value, that is, an index into the table, and not a
    // colour.
    sheet.fill(nearestEntry(table, forms::toQColor(color).rgb()));
    setResolution(sheet, resolution());
    return Image({std::move(sheet)});
}

void Image::combine(const Image& source)
{
    QImage target = pixels_->image;
    const QList<QRgb> table = target.colorTable();
    // This image needs a colour table of its own. A greyscale source is accepted, because the
    // conversion below gives it one.
    if (table.empty() || source.bitsPerPixel() > 8 || source.pixels_->image.size() != target.size())
        throw Error(ErrorCode::InvalidCall);

    const QImage from = allocated(source.pixels_->image.convertToFormat(QImage::Format_Indexed8));
    // Matching each source value once, at most 256 of them, spares a search of the palette for
    // every pixel.
    std::array<uchar, largestPalette> entryFor{};
    for (int value = 0; value < from.colorCount(); ++value) {
        // Where the source is transparent the paper shows.
        entryFor[value] = nearestEntry(table, qAlpha(from.color(value)) == 0 ? white : from.color(value));
    }

    const bool oneBit = target.depth() == 1;
    // Qt also has a one-bit format with the lowest bit leftmost. The loop below relies on the
    // highest bit being leftmost.
    if (oneBit)
        target.convertTo(QImage::Format_Mono);
    // The one-bit branch only sets bits, so the old ones must be cleared first.
    target.fill(0);
    for (int y = 0, width = from.width(); y < from.height(); ++y) {
        const uchar* values = from.constScanLine(y);
        uchar* row = target.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Pixel 10 lies in byte 1, and its value is shifted left by 7 - 2 = 5.
            if (oneBit)
                row[x / 8] |= entryFor[values[x]] << (7 - x % 8);
            else
                row[x] = entryFor[values[x]];
        }
    }
    *this = Image({std::move(target)});
}

void Image::resize(int width, int height)
{
    if (empty() || width < 1 || height < 1)
        throw Error(ErrorCode::InvalidCall);

    // Repeating pixels keeps a black-and-white page black and white.
    const auto mode = bitsPerPixel() == 1 ? Qt::FastTransformation : Qt::SmoothTransformation;
    QImage resized = allocated(pixels_->image.scaled(width, height, Qt::IgnoreAspectRatio, mode));
    // Worked out while this image still has its old size: 1700 pixels at 200 dots to the inch,
    // resized to 850, become 100 dots to the inch, and the width stays 8.5 inches.
    const auto [horizontal, vertical] = resolution();
    setResolution(resized,
                  {qRound(1.0 * horizontal * width / this->width()), qRound(1.0 * vertical * height / this->height())});
    *this = Image({std::move(resized)});
}

const forms::PicturePtr& Image::toPicture() const
{
    // Made at the first call and then kept. Copies taken afterwards carry it along, while a copy
    // taken earlier makes its own. The reference points into this image, so it must not outlive
    // it.
    if (!picture_)
        picture_ = forms::toPicture(withBlackFirst(pixels_->image));
    return picture_;
}

} // namespace qpx::imagekit
