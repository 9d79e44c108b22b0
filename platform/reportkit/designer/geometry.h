#pragma once

#include "platform/reportkit/text/rich_text.h"

#include <array>

// The arithmetic of laying out by hand, in twips.

namespace qpx::reportkit::designer {

/// No section or control can be dragged beyond 22 inches, so every place fits a 16-bit number.
constexpr Twips longestLength = 22 * forms::twipsPerInch;

struct Grid {
    static constexpr Twips step = 90;

    /// The nearest place that the grid allows, from 0 up to the longest length.
    Twips nearest(Twips place) const;
    /// Where an edge comes to lie when it is pulled this far. One that is hardly pulled stays, even if off the grid.
    Twips pulled(Twips edge, Twips distance) const;

    bool shown = true;
    bool snaps = true;
};

/// Where along one side of a control a handle sits.
enum class Anchor { Start, Middle, End };

struct Handle {
    std::string_view name;
    Anchor across = Anchor::Middle;
    Anchor down = Anchor::Middle;

    Point on(const Rect& bounds) const;
};

/// The two that a line has come first.
inline constexpr std::array allHandles{
    Handle{"BottomRight", Anchor::End, Anchor::End}, Handle{"TopLeft", Anchor::Start, Anchor::Start},
    Handle{"TopRight", Anchor::End, Anchor::Start},  Handle{"BottomLeft", Anchor::Start, Anchor::End},
    Handle{"Right", Anchor::End, Anchor::Middle},    Handle{"Bottom", Anchor::Middle, Anchor::End},
    Handle{"Left", Anchor::Start, Anchor::Middle},   Handle{"Top", Anchor::Middle, Anchor::Start},
};

/// The bounds after a handle was pulled. An edge stops `smallest` short of the opposite one.
Rect stretched(const Rect& bounds, const Handle& handle, Point pull, const Grid& grid, Twips smallest);

Rect spanning(Point corner, Point opposite);
Rect inflated(const Rect& rect, Twips margin);
/// Touching counts, so that a line without height overlaps what it runs through.
bool overlap(const Rect& first, const Rect& second);
bool encloses(const Rect& outer, const Rect& inner);
/// From the line that joins the top left corner to the bottom right.
double distanceFromDiagonal(const Rect& bounds, Point point);

} // namespace qpx::reportkit::designer
