#pragma once

#include <string>

namespace qpx::forms {

/// A font as a plain value. FontObject is the one that pages see.
struct Font {
    std::string name = "MS Sans Serif";
    /// In points.
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

/// The size itself, or the invalid-property-value error unless it lies above 0 and within 2160 points.
double checkedFontSize(double points);

/// The installed family that stands in for a Windows face: the Liberation face of like width. Any other name stays.
std::string installedFamily(const std::string& face);

} // namespace qpx::forms
