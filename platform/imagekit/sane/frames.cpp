/*
 * Builds one page from the frames that a scanner sent. A frame may hold grey, black and white, all
 * three colours, or a single colour that shares the page with the others. assemble() first checks
 * that the frames are readable and agree in format and width, and then copies them line by line
 * into one QImage. The copying relies on those checks and makes none itself.
 */
#include "platform/imagekit/sane/frames.h"

#include "platform/imagekit/qt/pixels.h"
#include "platform/imagekit/sane/session.h"

#include <algorithm>
#include <bit>

namespace qpx::imagekit::sane {
namespace {

constexpr int colourChannels = 3;

int samplesPerLine(const SANE_Parameters& frame)
{
    return frame.pixels_per_line * (frame.format == SANE_FRAME_RGB ? colourChannels : 1);
}

bool isReadable(const SANE_Parameters& frame)
{
    const bool knownDepth =
        frame.depth == 8 || frame.depth == 16 || (frame.depth == 1 && frame.format == SANE_FRAME_GRAY);
    // The formats up to SANE_FRAME_BLUE are grey, RGB and the single colours. The last test makes
    // sure that a line holds its samples: 100 RGB pixels of 8 bits need 2400 bits, so at least 300
    // bytes. It also implies that bytes_per_line is above 0, which lineCount() needs for its
    // division.
    return knownDepth && frame.format <= SANE_FRAME_BLUE && frame.pixels_per_line > 0 &&
           std::int64_t{samplesPerLine(frame)} * frame.depth <= std::int64_t{frame.bytes_per_line} * 8;
}

/// Counted from the data: a feeder or a hand scanner does not know beforehand how long its sheet is.
int lineCount(const Frame& frame)
{
    // An incomplete last line is left out by the division.
    return static_cast<int>(frame.data.size() / frame.parameters.bytes_per_line);
}

QImage::Format formatOf(const SANE_Parameters& frame)
{
    // A single-colour frame gets the format of the full-colour page that it is a part of.
    if (frame.format != SANE_FRAME_GRAY)
        return QImage::Format_RGB888;
    return frame.depth == 1 ? QImage::Format_Mono : QImage::Format_Grayscale8;
}

void copyLine(const SANE_Parameters& frame, const SANE_Byte* from, uchar* to)
{
    const int samples = samplesPerLine(frame);
    if (frame.depth == 1) {
        // Eight pixels share a byte, rounded up: 10 pixels take 2 bytes.
        std::copy_n(from, (samples + 7) / 8, to);
        return;
    }

    // Of a 16-bit sample, which comes in the machine's byte order, the high byte is kept.
    const int sampleSize = frame.depth / 8;
    // On a little-endian machine the high byte comes second, so reading starts one byte later. For
    // 8-bit samples this adds 0.
    if (std::endian::native == std::endian::little)
        from += sampleSize - 1;
    const bool oneColour = frame.format >= SANE_FRAME_RED;
    // Red, green and blue start at bytes 0, 1 and 2 and advance by 3, so sample 2 of a green frame
    // lands in byte 7. The other formats fill consecutive bytes.
    if (oneColour)
        to += frame.format - SANE_FRAME_RED;
    const int step = oneColour ? colourChannels : 1;
    for (int sample = 0; sample < samples; ++sample)
        to[sample * step] = from[sample * sampleSize];
}

} // namespace

// There must be at least one frame, because the first one sets the format and width for the rest.
Image assemble(std::span<const Frame> frames, int dotsPerInch)
{
    const SANE_Parameters& first = frames.front().parameters;
    const auto fits = [&](const Frame& frame) {
        // The order matters: lineCount() may divide only after isReadable() has passed the frame.
        return isReadable(frame.parameters) && formatOf(frame.parameters) == formatOf(first) &&
               frame.parameters.pixels_per_line == first.pixels_per_line && lineCount(frame) > 0;
    };
    if (!std::ranges::all_of(frames, fits))
        throw failure(Result::ScannerFailure, "The scanner sent an image that cannot be read");

    // The shortest frame sets the height, so no copy reads past the end of a frame. Frames of
    // 1000, 998 and 1000 lines give 998.
    QImage page(first.pixels_per_line, lineCount(*std::ranges::min_element(frames, {}, lineCount)), formatOf(first));
    if (page.isNull())
        throw failure(Result::ScannerFailure, "The page is too large");
    // In SANE's one-bit frames a 1 is black, so white comes first in the table.
    if (first.depth == 1)
        page.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    page.fill(0);
    setResolution(page, {dotsPerInch, dotsPerInch});

    for (const auto& [parameters, data] : frames) {
        for (int y = 0; y < page.height(); ++y)
            copyLine(parameters, data.data() + std::ptrdiff_t{y} * parameters.bytes_per_line, page.scanLine(y));
    }
    return Image({std::move(page)});
}

} // namespace qpx::imagekit::sane
