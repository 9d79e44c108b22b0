#pragma once

#include <cstdint>

namespace qpx::forms {

/// A twentieth of a point: the unit of forms, grids and reports.
using Twips = std::int32_t;

constexpr Twips twipsPerInch = 1440;
constexpr Twips twipsPerPoint = 20;
/// A pixel is always a 96th of an inch. A denser screen draws each with several of its own.
constexpr int pixelsPerInch = 96;
constexpr Twips twipsPerPixel = twipsPerInch / pixelsPerInch;

/// Rounds to the nearest pixel.
constexpr int toPixels(Twips length)
{
    const std::int64_t half = length < 0 ? -twipsPerPixel / 2 : twipsPerPixel / 2;
    return static_cast<int>((length + half) / twipsPerPixel);
}

constexpr Twips toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

struct Point {
    Twips x = 0;
    Twips y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    Twips width = 0;
    Twips height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Rect movedBy(Twips dx, Twips dy) const { return {left + dx, top + dy, width, height}; }
    constexpr bool contains(Point point) const
    {
        return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace qpx::forms
