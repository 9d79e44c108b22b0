/*
 * Gives Image its QImage, and converts resolutions to the dots per metre that Qt stores.
 */
#pragma once

#include "platform/imagekit/image.h"

#include <QImage>

namespace qpx::imagekit {

struct Image::Pixels {
    QImage image;
};

constexpr double inchesPerMetre = 1000 / 25.4;

// 300 dots to the inch are stored as 11811 per metre, which Image::resolution() rounds back to
// 300.
inline void setResolution(QImage& image, Resolution resolution)
{
    image.setDotsPerMeterX(qRound(resolution.horizontal * inchesPerMetre));
    image.setDotsPerMeterY(qRound(resolution.vertical * inchesPerMetre));
}

} // namespace qpx::imagekit
