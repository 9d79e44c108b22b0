#pragma once

#include "platform/imagekit/image.h"

#include <sane/sane.h>

#include <span>

namespace qpx::imagekit::sane {

/// One pass of the scanner over a sheet: all of a page, or its red, green or blue.
struct Frame {
    SANE_Parameters parameters{};
    std::vector<SANE_Byte> data;
};

/// The page that these frames make, with 1, 8 or 24 bits per pixel. Frames that make none are a scanner failure.
Image assemble(std::span<const Frame> frames, int dotsPerInch);

} // namespace qpx::imagekit::sane
