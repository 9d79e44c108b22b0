#pragma once

#include <string_view>

// Private to the kit.

namespace qpx::imagekit {

/// Whether a JPEG, BMP or GIF file has lost its end. Qt's readers of these three fill in what is missing and report
/// success, so half a page would pass for a whole one.
bool isCutOff(std::string_view file);

} // namespace qpx::imagekit
